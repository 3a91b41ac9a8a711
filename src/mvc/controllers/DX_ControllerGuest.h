#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "mvc/models/DX_ModelGuest.h"
#include "platform/net/HttpRequest.h"

namespace platform {
class Event;
struct HttpError;
class TemporaryFolder;
}  // namespace platform

/// The player before login: the login form, the version check at start and the update.
class DX_ControllerGuest {
public:
    /// The installer's file name, the same for both sites.
    static constexpr const char* INSTALLER_NAME = "Quellan77.exe";

    explicit DX_ControllerGuest(DX_ModelGuest& model);
    ~DX_ControllerGuest();
    DX_ControllerGuest(const DX_ControllerGuest&) = delete;
    DX_ControllerGuest& operator=(const DX_ControllerGuest&) = delete;

    DX_ModelGuest& model() const { return model_; }

    /// Sends the login, or says that the ID or the password is missing.
    void submit(platform::Event* event = nullptr);
    /// Registration is not offered by this client; the control only leaves a trace.
    void register_(platform::Event* event = nullptr);
    void getForgotPasswordFormData(platform::Event* event = nullptr);
    /// After a successful login the form keeps these fixed words, not the player's.
    void resetLoginData();
    void checkCurrentVersion();
    /// Fetches the update-properties URL at `updateURLIdx` and moves the index on at once,
    /// so that each URL is tried at most once in a check.
    void checkLatestVersion();
    /// Mobile: opens the URL in the browser and exits. Desktop: downloads the installer and
    /// starts it once its digest matches, trying the next URL after any failure.
    void downloadUpdate(const std::string& url);
    void addLoginAttemptCounter(std::uint32_t count);

    void setUsername(std::string value) { model_.username.set(std::move(value)); }
    void setPassword(std::string value) { model_.password.set(std::move(value)); }
    void setImageCaptcha(std::string value) { model_.imageCaptcha.set(std::move(value)); }
    void setTextCaptcha(std::string value) { model_.textCaptcha.set(std::move(value)); }
    void setClientType(std::string value) { model_.clientType.set(std::move(value)); }
    void setForceUpdate(bool value) { model_.forceUpdate.set(value); }
    void setCurrentVersion(std::string value) { model_.currentVersion.set(std::move(value)); }
    void setLatestVersion(std::string value) { model_.latestVersion.set(std::move(value)); }
    void setDescriptionWindows(std::string value) { model_.descriptionWindows.set(std::move(value)); }
    void setUpdateURLArr(std::vector<std::string> value) { model_.updateURLArr.set(std::move(value)); }
    void setUpdateURLIdx(std::int32_t value) { model_.updateURLIdx.set(value); }
    void setFileURLArr(std::vector<std::string> value) { model_.fileURLArr.set(std::move(value)); }
    void setFileURLIdx(std::int32_t value) { model_.fileURLIdx.set(value); }
    void setServerURLArr(std::vector<DX_ServerEntry> value) { model_.serverURLArr.set(std::move(value)); }
    void setPercentDone(double value) { model_.percentDone.set(value); }
    void setInstallerDigest(std::string value) { model_.installerDigest.set(std::move(value)); }

    /// Percent of `total` that `loaded` is, cut toward zero to two decimals; 0 without a total.
    static double percentOf(std::int64_t loaded, std::int64_t total);

private:
    void checkNextUpdateURL(const platform::HttpError& error);
    void checkLatestVersionComplete(const std::string& body);
    void versionCheckFailed(const std::string& logLine);

    void onDownloadProgress(std::int64_t loaded, std::int64_t total);
    void onDownloadComplete();
    void onDownloadFailure(const std::string& why);
    void closeStreams();
    void installUpdate();
    void showUpdateServerFailure();

    void closeGame();

    DX_ModelGuest& model_;
    std::string KEY_A;
    platform::HttpRequest loader;     ///< The fetch of one update-properties URL.
    platform::HttpRequest urlStream;  ///< The installer download.
    std::unique_ptr<platform::TemporaryFolder> updateFolder;
    std::filesystem::path updateFile;
};
