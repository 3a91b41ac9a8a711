#pragma once

#include <cstdint>
#include <span>

namespace platform {

/// Lets the pages that lie wholly inside `bytes` leave memory, when the bytes are part of the
/// program's own file and never written (the files it carries inside it): they stay readable,
/// and come back from the file when next read. Other bytes are left as they are.
void releaseProgramPages(std::span<const std::uint8_t> bytes);

}  // namespace platform
