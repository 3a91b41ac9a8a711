/*
 * Creates private folders and replaces files through a temporary file and a rename. The folder
 * must exist before a file in it is replaced, so makePrivateFolder comes first. Failed system
 * calls come back as false.
 */
#include "platform/storage/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace platform {

namespace {

constexpr mode_t kPrivateFolderMode = 0700;
constexpr mode_t kPrivateFileMode = 0600;

// One write may take only part of the content: if 4 of 10 bytes are taken, the next round offers
// the other 6.
bool writeAll(int fd, std::string_view content) {
    while (!content.empty()) {
        ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace

bool makePrivateFolder(const std::filesystem::path& folder) {
    if (folder.empty()) {
        return false;
    }
    std::filesystem::path partial;
    for (const auto& part : folder) {
        partial /= part;
        // For /a/b this tries /, /a and /a/b in turn. EEXIST also covers a plain file of that
        // name, which the check after the loop refuses.
        if (::mkdir(partial.c_str(), kPrivateFolderMode) != 0 && errno != EEXIST) {
            return false;
        }
    }
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return false;
    }
    if ((info.st_mode & 0777) != kPrivateFolderMode && ::chmod(folder.c_str(), kPrivateFolderMode) != 0) {
        return false;
    }
    return true;
}

bool replaceFileAtomically(const std::filesystem::path& target, std::string_view content) {
    std::filesystem::path folder = target.parent_path();
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    // mkostemp writes the chosen name over the X characters, so it needs a writable,
    // null-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');

    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bool written = ::fchmod(fd, kPrivateFileMode) == 0 && writeAll(fd, content) && ::fsync(fd) == 0;
    // The close comes first in the expression so that the descriptor is released even after a
    // failed write.
    written = (::close(fd) == 0) && written;
    if (!written || ::rename(name.data(), target.c_str()) != 0) {
        ::unlink(name.data());
        return false;
    }
    // The rename is only durable once the folder's entry is on disk too.
    return syncFolder(folder);
}

}  // namespace platform
