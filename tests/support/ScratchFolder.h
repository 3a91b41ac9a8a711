#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

/// A fresh folder under the system's temporary folder, removed with everything in it
/// when the object goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    /// The whole content of a file, or the empty text when it cannot be read.
    static std::string read(const std::filesystem::path& file);
    static void write(const std::filesystem::path& file, const std::string& content);

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
