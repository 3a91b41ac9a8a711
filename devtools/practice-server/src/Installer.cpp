/*
 * Builds a shell script that echoes one line and exits, then fills it with comment lines to 256
 * KiB at most.
 */
#include "Installer.h"

namespace practice {

std::string practiceInstaller() {
    constexpr size_t kSize = 256 * 1024;
    std::string script =
        "#!/bin/sh\n"
        "# The practice server's stand-in for an installer: it installs nothing.\n"
        "echo 'varno practice installer: nothing was installed.'\n"
        "exit 0\n";
    // Two, 61 and one characters: 64 bytes.
    const std::string padding = "# " + std::string(61, '-') + "\n";
    while (script.size() + padding.size() <= kSize) script += padding;
    return script;
}

}  // namespace practice
