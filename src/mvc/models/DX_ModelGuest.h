#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "mvc/models/Model.h"

/// A game server named by the update-properties file. The first one is the game server.
struct DX_ServerEntry {
    std::string ip;
    std::string port;
    std::string name;

    friend bool operator==(const DX_ServerEntry&, const DX_ServerEntry&) = default;
};

/// The player before login: the login form, the captcha, and the state of the version check
/// and of the update download.
class DX_ModelGuest : public Model {
public:
    /// Builds the list of update-properties URLs from the build's site and flags.
    DX_ModelGuest();

    Property<std::string> username{*this, "username"};
    Property<std::string> password{*this, "password"};
    Property<std::uint32_t> loginAttemptCounter{*this, "loginAttemptCounter"};
    Property<std::string> imageCaptcha{*this, "imageCaptcha"};
    Property<std::string> textCaptcha{*this, "textCaptcha"};
    Property<std::string> clientType{*this, "clientType"};  ///< "3" on mobile, "0" on the desktop.
    Property<std::string> confirmPassword{*this, "confirmPassword"};
    Property<std::string> bank{*this, "bank"};
    Property<std::string> accountNumber{*this, "accountNumber"};
    Property<std::string> accountName{*this, "accountName"};
    Property<std::string> email{*this, "email"};
    Property<std::string> currentVersion{*this, "currentVersion"};
    Property<std::string> latestVersion{*this, "latestVersion"};
    Property<bool> forceUpdate{*this, "forceUpdate"};
    /// The changelog; its change starts the application.
    Property<std::string> descriptionWindows{*this, "descriptionWindows"};
    Property<std::vector<DX_ServerEntry>> serverURLArr{*this, "serverURLArr"};
    Property<std::int32_t> serverURLIdx{*this, "serverURLIdx"};
    /// The next update-properties URL to fetch.
    Property<std::int32_t> updateURLIdx{*this, "updateURLIdx"};
    /// Installer URLs, all serving the same installer.
    Property<std::vector<std::string>> fileURLArr{*this, "fileURLArr", "fileURL", {}};
    Property<std::int32_t> fileURLIdx{*this, "fileURLIdx"};
    /// Download progress in percent, cut to two decimals.
    Property<double> percentDone{*this, "percentDone", "percentDone",
                                 std::numeric_limits<double>::quiet_NaN()};
    Property<std::vector<std::string>> updateURLArr{*this, "updateURLArr", "updateURL", {}};
    /// The installer's SHA-256 digest, 64 hexadecimal digits.
    Property<std::string> installerDigest{*this, "installerDigest"};
};
