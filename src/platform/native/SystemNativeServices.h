#pragma once

#include <functional>
#include <string>

#include "platform/native/NativeServices.h"

namespace platform {

/// The native services of a Linux desktop.
class SystemNativeServices final : public NativeServices {
public:
    /// `exitApplication` is how the program stops its frame loop; `version` is the
    /// version the build was given; `browser` is the program that opens an address
    /// (looked up in PATH, given the address as its one argument).
    SystemNativeServices(std::function<void()> exitApplication, std::string version,
                         std::string browser = "xdg-open");

    void exit() override;
    std::string applicationVersion() const override { return version_; }
    std::unique_ptr<TemporaryFolder> createTemporaryFolder() override { return TemporaryFolder::create(); }
    bool launch(const std::filesystem::path& file, const std::vector<std::string>& arguments) override;
    bool openUrl(std::string_view url) override;

private:
    std::function<void()> exitApplication_;
    std::string version_;
    std::string browser_;
};

}  // namespace platform
