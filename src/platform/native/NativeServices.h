#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/native/TemporaryFolder.h"

namespace platform {

/// What the client asks of the operating system besides its window.
class NativeServices {
public:
    virtual ~NativeServices() = default;

    /// Ends the application: the frame loop stops after the current frame.
    virtual void exit() = 0;

    /// The application's own version number as text, such as "1.0.0".
    virtual std::string applicationVersion() const = 0;

    /// A new private folder for downloads; nothing when none can be made.
    virtual std::unique_ptr<TemporaryFolder> createTemporaryFolder() = 0;

    /// Starts the file as a program of its own, without a shell, and does not wait for
    /// it; the file is made executable by its owner first. The arguments follow the
    /// program's name. False when it could not be started.
    virtual bool launch(const std::filesystem::path& file, const std::vector<std::string>& arguments) = 0;

    /// Opens an http or https address in the system's browser. Any other address, or one
    /// holding white space or control characters, is refused (false), as is a failure
    /// to start the browser.
    virtual bool openUrl(std::string_view url) = 0;
};

/// True for "http://" or "https://" (in any letter case) followed by a host and no white
/// space or control character anywhere.
bool isBrowsableUrl(std::string_view url);

}  // namespace platform
