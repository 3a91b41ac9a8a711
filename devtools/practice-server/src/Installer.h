#pragma once

#include <string>

namespace practice {

/// The installer that the practice server offers with a newer version: a shell script that
/// prints one line and installs nothing, so that whatever starts it comes to no harm. Comment
/// lines make it about a quarter of a megabyte, so that a download's progress moves in steps.
std::string practiceInstaller();

}  // namespace practice
