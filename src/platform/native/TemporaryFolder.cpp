#include "platform/native/TemporaryFolder.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

namespace platform {

FileWriter::FileWriter(std::filesystem::path path, int fd) : path_(std::move(path)), fd_(fd) {}

FileWriter::~FileWriter() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool FileWriter::append(std::span<const std::uint8_t> bytes) {
    if (fd_ < 0 || failed_) {
        return false;
    }
    while (!bytes.empty()) {
        ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            failed_ = true;
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

bool FileWriter::close() {
    if (fd_ < 0) {
        return false;
    }
    bool synced = ::fsync(fd_) == 0;
    bool closed = ::close(fd_) == 0;
    fd_ = -1;
    return synced && closed && !failed_;
}

std::unique_ptr<TemporaryFolder> TemporaryFolder::create() {
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) {
        base = "/tmp";
    }
    std::string pattern = (base / "varno-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkdtemp makes the folder 0700 and never reuses an existing one.
    if (::mkdtemp(name.data()) == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<TemporaryFolder>(new TemporaryFolder(name.data()));
}

std::unique_ptr<FileWriter> TemporaryFolder::createFile(std::string_view name) {
    if (!isPlainFileName(name)) {
        return nullptr;
    }
    std::filesystem::path file = path_ / name;
    // O_NOFOLLOW: a link planted in the folder must not redirect the write.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return nullptr;
    }
    return std::unique_ptr<FileWriter>(new FileWriter(std::move(file), fd));
}

bool TemporaryFolder::removeFile(std::string_view name) {
    return isPlainFileName(name) && ::unlink((path_ / name).c_str()) == 0;
}

bool TemporaryFolder::removeAll() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
    return !error;
}

bool isPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

}  // namespace platform
