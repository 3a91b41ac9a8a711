#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

namespace platform {

/// A file being written in a temporary folder. It is open from creation until `close`
/// or destruction; appends after a failure or after closing report false.
class FileWriter {
public:
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    ~FileWriter();

    const std::filesystem::path& path() const { return path_; }
    bool append(std::span<const std::uint8_t> bytes);
    /// Flushes the file to disk and closes it. True when every byte got there.
    bool close();

private:
    friend class TemporaryFolder;
    FileWriter(std::filesystem::path path, int fd);

    std::filesystem::path path_;
    int fd_;
    bool failed_ = false;
};

/// A new folder of its own under the system's temporary folder, private to the user
/// (0700). The folder stays on disk after this object is gone, because a program started
/// from it may still be reading it; `removeAll` deletes it.
class TemporaryFolder {
public:
    /// Nothing when no folder can be made.
    static std::unique_ptr<TemporaryFolder> create();

    const std::filesystem::path& path() const { return path_; }

    /// Creates the file, or empties it, for writing (0600). Nothing when it cannot, or
    /// when the name is not a plain file name (see `isPlainFileName`).
    std::unique_ptr<FileWriter> createFile(std::string_view name);
    bool removeFile(std::string_view name);
    bool removeAll();

private:
    explicit TemporaryFolder(std::filesystem::path path) : path_(std::move(path)) {}
    std::filesystem::path path_;
};

/// A name of a file inside one folder: not empty, not "." or "..", no '/' and no NUL.
bool isPlainFileName(std::string_view name);

}  // namespace platform
