#pragma once

#include <string>
#include <vector>

namespace platform {

/// Starts a program as a process of its own, never through a shell: `arguments` go to
/// it one by one as given, after the program's name. The child gets its own session (so
/// a signal to the client's terminal does not reach it), the standard input is
/// /dev/null, and signal dispositions are back to their defaults. The caller does not
/// wait: a background thread collects the child's exit status so it leaves no zombie.
/// With `searchPath` a program name without '/' is looked up in PATH. False when the
/// process could not be started.
bool spawnDetached(const std::string& program, const std::vector<std::string>& arguments, bool searchPath);

}  // namespace platform
