#include "mvc/controllers/DX_ControllerGuest.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <system_error>

#include "engine/base/RG_Logger.h"
#include "engine/base/RG_Platform.h"
#include "engine/base/RG_Root.h"
#include "engine/elements/RG_Confirmation.h"
#include "engine/managers/RG_ScreenManager.h"
#include "engine/tools/RG_DebugTrace.h"
#include "mvc/details/DX_UpdateProperties.h"
#include "network/DX_Request.h"
#include "platform/codec/Digest.h"
#include "platform/native/NativeServices.h"
#include "platform/native/TemporaryFolder.h"
#include "platform/net/HttpClient.h"
#include "tools/DX_Messages.h"
#include "tools/DX_ScreenList.h"

namespace {

// The address sent in place of the player's own; the server looks it up itself.
constexpr const char* EXTERNAL_IP = "0.0.0.0";

// A dialog with one "OK" button that ends the application. The no label is empty so that
// the one button stands on the left, where the dialog puts its yes button. Escape answers
// no, and it ends the application too: the dialog closed any other way would leave a client
// that has nothing to show and nothing to wait for.
void showFatal(const char* text, const std::function<void()>& end) {
    RG_Root::removeBackground();
    if (RG_Root::confirmation) {
        RG_Root::confirmation->showMessage(DX_Messages::POPUP_TITLE_ERROR, text, end, DX_Messages::BUTTON_OK);
    }
}

bool sameDigest(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool urlsLeft(const DX_ModelGuest& model) {
    return model.updateURLIdx() >= 0 &&
           static_cast<std::size_t>(model.updateURLIdx()) < model.updateURLArr().size();
}

}  // namespace

DX_ControllerGuest::DX_ControllerGuest(DX_ModelGuest& model) : model_(model), KEY_A(RG_Root::settings.keyA) {}

DX_ControllerGuest::~DX_ControllerGuest() = default;

void DX_ControllerGuest::submit(platform::Event*) {
    // On the desktop a pending captcha picture is answered on its own screen first; from that
    // screen the login goes out with the answer.
    if (!RG_Root::IS_MOBILE && !model_.imageCaptcha().empty() &&
        RG_Root::screenManager->currentAlias() != DX_ScreenList::SCREEN_CAPTCHA) {
        RG_Root::screenManager->changeScreen(DX_ScreenList::SCREEN_CAPTCHA);
        return;
    }
    if (model_.username().empty() || model_.password().empty()) {
        if (RG_Root::popUp) {
            RG_Root::popUp->showConfirmation(DX_Messages::POPUP_TITLE_ERROR,
                                             DX_Messages::NOTIF_USERNAME_EMAIL_EMPTY, {}, {}, false,
                                             DX_Messages::BUTTON_OK);
        }
        return;
    }
    RG_Root::request->playerLogin(model_.username(), model_.password(), EXTERNAL_IP, model_.textCaptcha(),
                                  model_.clientType(), RG_Root::SITECODE);
}

void DX_ControllerGuest::register_(platform::Event*) {
    rgTrace("registration is not offered by this client");
}

void DX_ControllerGuest::getForgotPasswordFormData(platform::Event*) {
    RG_Root::request->getForgetPasswordFormData();
}

void DX_ControllerGuest::resetLoginData() {
    setUsername("username");
    setPassword("password");
}

void DX_ControllerGuest::checkCurrentVersion() {
    setCurrentVersion(RG_Root::platform->native->applicationVersion());
}

void DX_ControllerGuest::addLoginAttemptCounter(std::uint32_t count) {
    model_.loginAttemptCounter.set(model_.loginAttemptCounter() + count);
}

void DX_ControllerGuest::checkLatestVersion() {
    const std::int32_t index = model_.updateURLIdx();
    const std::vector<std::string>& urls = model_.updateURLArr();
    if (index < 0 || static_cast<std::size_t>(index) >= urls.size()) {
        versionCheckFailed("cannot download latest version XML, error: no update URL left");
        return;
    }
    // Kept on purpose: a server that takes the connection and then sends nothing would hold
    // the player on the splash picture for good, so 30 s without a byte fails this URL and
    // the next one is tried, as after any transport failure.
    loader = RG_Root::platform->http->get(
        {.url = urls[static_cast<std::size_t>(index)], .idleTimeoutMs = platform::kDefaultIdleTimeoutMs},
        [this](const std::string& body) { checkLatestVersionComplete(body); },
        [this](const platform::HttpError& error) { checkNextUpdateURL(error); });
    setUpdateURLIdx(index + 1);
}

void DX_ControllerGuest::checkNextUpdateURL(const platform::HttpError& error) {
    loader = {};
    if (urlsLeft(model_)) {
        checkLatestVersion();
        return;
    }
    versionCheckFailed("cannot download latest version XML, error:" + error.message);
}

void DX_ControllerGuest::checkLatestVersionComplete(const std::string& body) {
    loader = {};
    std::string problem;
    const std::optional<DX_UpdateProperties> properties =
        DX_UpdateProperties::decipher(body, KEY_A, &problem);
    if (!properties) {
        rgTrace("unreadable update-properties file: " + problem);
        if (urlsLeft(model_)) {
            checkLatestVersion();
            return;
        }
        versionCheckFailed("unable to check latest version of the game, game closed");
        return;
    }
    // Each setter announces at once, and the listeners depend on this order: the server-call
    // layer reads USE_SSL on "serverURLArr", and "descriptionWindows" starts the application.
    setLatestVersion(properties->versionNumber);
    setForceUpdate(properties->forceUpdate);
    RG_Root::IS_DEVELOPER = properties->developer || RG_Root::BUAT_RAVOL_TESTING;
    RG_Root::USE_SSL = properties->useSSL;
    setInstallerDigest(properties->installerDigest);
    setFileURLArr(properties->urls);
    setServerURLArr(properties->servers);
    setDescriptionWindows(properties->description);
}

void DX_ControllerGuest::versionCheckFailed(const std::string& logLine) {
    rgLog(logLine);
    showFatal(DX_Messages::ERROR_CONNECT_SERVER, [this] { closeGame(); });
}

double DX_ControllerGuest::percentOf(std::int64_t loaded, std::int64_t total) {
    if (total <= 0 || loaded <= 0) {
        return 0;
    }
    // In whole hundredths, cut rather than rounded, so 100 is shown only when all is loaded.
    const std::int64_t hundredths = std::min(loaded, total) * 10000 / total;
    return static_cast<double>(hundredths) / 100;
}

void DX_ControllerGuest::downloadUpdate(const std::string& url) {
    platform::NativeServices& native = *RG_Root::platform->native;
    if (RG_Root::IS_MOBILE) {
        if (native.openUrl(url)) {
            closeGame();
        } else {
            showUpdateServerFailure();
        }
        return;
    }

    setFileURLIdx(model_.fileURLIdx() + 1);
    closeStreams();
    if (!platform::isHttpUrl(url)) {
        onDownloadFailure("not an http or https URL: " + url);
        return;
    }
    updateFolder = native.createTemporaryFolder();
    if (!updateFolder) {
        onDownloadFailure("no temporary folder for the installer");
        return;
    }
    updateFile = updateFolder->path() / INSTALLER_NAME;
    // The platform writes each chunk to the file as it arrives, so memory stays flat, and
    // removes the file when the transfer or a write fails. A stalled download would leave the
    // player before greyed buttons for good; 30 s without a byte fails it like a dropped one.
    urlStream = RG_Root::platform->http->download(
        {.url = url, .file = updateFile, .idleTimeoutMs = platform::kDefaultIdleTimeoutMs},
        {.onOpen = {},
         .onProgress = [this](std::int64_t loaded, std::int64_t total) { onDownloadProgress(loaded, total); },
         .onComplete = [this] { onDownloadComplete(); },
         .onFailure =
             [this](const platform::HttpError& error) {
                 onDownloadFailure(error.message);
             }});
}

void DX_ControllerGuest::onDownloadProgress(std::int64_t loaded, std::int64_t total) {
    setPercentDone(percentOf(loaded, total));
}

void DX_ControllerGuest::onDownloadFailure(const std::string& why) {
    setPercentDone(0);
    closeStreams();
    const std::vector<std::string>& urls = model_.fileURLArr();
    if (model_.fileURLIdx() >= 0 && static_cast<std::size_t>(model_.fileURLIdx()) < urls.size()) {
        downloadUpdate(urls[static_cast<std::size_t>(model_.fileURLIdx())]);
        return;
    }
    rgLog("url stream error, error:" + why);
    showUpdateServerFailure();
}

void DX_ControllerGuest::onDownloadComplete() {
    urlStream = {};
    const std::optional<std::string> digest = platform::sha256FileHex(updateFile);
    const std::string& expected = model_.installerDigest();
    if (!digest || expected.empty() || !sameDigest(*digest, expected)) {
        onDownloadFailure("the installer's digest does not match");
        return;
    }
    installUpdate();
}

void DX_ControllerGuest::installUpdate() {
    if (!RG_Root::platform->native->launch(updateFile, {})) {
        onDownloadFailure("the installer could not be started");
        return;
    }
    // The installer runs from its folder, so the folder stays on disk.
    updateFolder.reset();
    closeGame();
}

void DX_ControllerGuest::closeStreams() {
    urlStream = {};
    if (updateFolder) {
        updateFolder->removeAll();
        updateFolder.reset();
    }
}

void DX_ControllerGuest::showUpdateServerFailure() {
    showFatal(DX_Messages::ERROR_CONNECT_UPDATE_SERVER, [this] { closeGame(); });
}

void DX_ControllerGuest::closeGame() {
    RG_Root::platform->native->exit();
}
