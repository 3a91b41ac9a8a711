#pragma once

#include <string>
#include <vector>

#include "platform/native/NativeServices.h"

namespace testing_support {

/// Native services that start nothing: they record exits, launches and opened
/// addresses. Temporary folders are real ones, so that downloads can be written and read.
class RecordingNativeServices final : public platform::NativeServices {
public:
    struct Launch {
        std::filesystem::path file;
        std::vector<std::string> arguments;
    };

    void exit() override { ++exits; }
    std::string applicationVersion() const override { return version; }
    std::unique_ptr<platform::TemporaryFolder> createTemporaryFolder() override;
    bool launch(const std::filesystem::path& file, const std::vector<std::string>& arguments) override;
    /// Records and accepts only what the real services would hand to the browser.
    bool openUrl(std::string_view url) override;

    std::string version = "1.0.0";
    int exits = 0;
    std::vector<Launch> launches;
    std::vector<std::string> openedUrls;
    /// Folders made through this object; removed with it.
    std::vector<std::filesystem::path> folders;

    ~RecordingNativeServices() override;
};

}  // namespace testing_support
