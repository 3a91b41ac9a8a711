#include "tools/DX_SimpleEncryption.h"

#include <chrono>
#include <string>
#include <utility>

#include "core/DX_MVC.h"
#include "engine/base/RG_Platform.h"
#include "engine/base/RG_Root.h"
#include "network/DX_Request.h"
#include "network/DX_Webservice.h"
#include "platform/base/Clock.h"
#include "platform/net/HttpClient.h"

DX_SimpleEncryption::DX_SimpleEncryption()
    : DX_SimpleEncryption(RG_Root::settings.secretKeyForSimpleEncryption, RG_Root::settings.checksumSeed) {}

DX_SimpleEncryption::DX_SimpleEncryption(const std::string& sharedKey, std::int32_t checksumSeed)
    : cipher_(sharedKey, checksumSeed) {}

std::string DX_SimpleEncryption::timeUrl() {
    if (DX_Webservice::SERVER_ADDRESS.empty()) {
        return {};
    }
    return std::string(RG_Root::USE_SSL ? "https://" : "http://") + DX_Webservice::SERVER_FULLADDRESS() +
           std::string(TIME_PATH);
}

void DX_SimpleEncryption::createPassword() {
    const RG_Platform* world = RG_Root::platform;
    std::int64_t now = world != nullptr && world->wallClock != nullptr
                           ? world->wallClock->epochMilliseconds()
                           : std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    _r = clientToken(now);
    simplePassword_ = passwordForToken(_r);
    std::string url = timeUrl();
    if (url.empty() || world == nullptr || world->http == nullptr) {
        dispatchEventWith(DONE);
        return;
    }
    fetch_ = RG_Root::platform->http->get(
        platform::HttpGet{url, platform::kDefaultIdleTimeoutMs},
        [this](std::string body) {
            if (isServerToken(body)) {
                _r = std::move(body);
                simplePassword_ = passwordForToken(_r);
            }
            dispatchEventWith(DONE);
        },
        [this](const platform::HttpError&) { dispatchEventWith(DONE); });
}

void DX_SimpleEncryption::createPingPassword() {
    if (RG_Root::MVC == nullptr || RG_Root::MVC->modelUser.token().empty()) {
        return;
    }
    std::string url = timeUrl();
    if (url.empty() || RG_Root::platform == nullptr || RG_Root::platform->http == nullptr) {
        return;
    }
    fetch_ = RG_Root::platform->http->get(
        platform::HttpGet{url, platform::kDefaultIdleTimeoutMs},
        [this](const std::string& body) {
            pingPassword_ = passwordForToken(body);
            const std::string& token = RG_Root::MVC->modelUser.token();
            RG_Root::request->userUpdateLastActivity(body, encrypt(token, pingPassword_));
            dispatchEventWith(SIMPLE_PASS_CREATED);
        },
        [](const platform::HttpError&) {});
}
