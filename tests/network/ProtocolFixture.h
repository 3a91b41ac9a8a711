/*
 * Builds a client protocol stack of DX_MVC, DX_Webservice and DX_Request and joins it, through the
 * static pointers of RG_Root, to doubles for HTTP, dialogs, screens, native services, stores and
 * time. A test starts a call on `request`, feeds the reply through answer() and reads the outcome
 * from `mvc`, `dialogs` or `screens`. Replies are nested from inside out: str() and num() make
 * values, entry() pairs them with keys, and soapReply() or compressedReply() wraps the result.
 * Since RG_Root is shared static state, only one fixture can live at a time.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DX_MVC.h"
#include "engine/base/RG_Platform.h"
#include "engine/base/RG_Root.h"
#include "engine/elements/RG_Confirmation.h"
#include "engine/managers/RG_ScreenManager.h"
#include "network/DX_Request.h"
#include "network/DX_Webservice.h"
#include "platform/base/Clock.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Zlib.h"
#include "platform/display/DisplayObject.h"
#include "support/FakeHttp.h"
#include "support/MemoryStores.h"
#include "support/RecordingNativeServices.h"

namespace protocol_test {

/// Where the doubles below would show themselves; nothing draws it.
inline platform::Sprite& offStage() {
    // Built on first use and shared by both doubles, so it exists before their base constructors
    // take a reference to it.
    static platform::Sprite container;
    return container;
}

/// The popUp: remembers every dialog and presses OK on request.
struct Dialogs : RG_Confirmation {
    Dialogs() : RG_Confirmation({0, 0, 256, 160}, {}, {}, {}, {}, offStage(), {0, 0, 480, 270}) {}
    struct Shown {
        std::string title, text, button;
        Callback ok;
        Callback escape;  ///< What Escape, the no answer, runs.
    };
    std::vector<Shown> shown;

    void showConfirmation(const std::string& title, const std::string& text, Callback yes, Callback no, bool,
                          const std::string& yesLabel, const std::string&, std::uint32_t) override {
        // Neither callback runs here. They are kept so that a test can look at the dialog first
        // and then choose an answer.
        shown.push_back({title, text, yesLabel, std::move(yes), std::move(no)});
    }
    /// The text of the one dialog shown; fails when there is not exactly one.
    std::string only() const {
        // The check is not fatal, so a value is still returned: an empty string for no dialog, the
        // latest text for several.
        EXPECT_EQ(shown.size(), 1u);
        return shown.empty() ? std::string() : shown.back().text;
    }
    void pressOK() {
        ASSERT_FALSE(shown.empty());
        // The callback is moved out before it runs. It may show another dialog, and growing
        // `shown` would otherwise destroy the function that is still executing. A dialog without a
        // callback is passed over.
        if (auto ok = std::move(shown.back().ok)) {
            ok();
        }
    }
    void pressEscape() {
        ASSERT_FALSE(shown.empty());
        if (auto escape = std::move(shown.back().escape)) {
            escape();
        }
    }
};

struct Screens : RG_ScreenManager {
    Screens() : RG_ScreenManager(offStage()) {}
    using RG_ScreenManager::changeScreen;
    std::string current = "screen_login";
    std::vector<std::string> changes;
    // Builds no screen; the alias is recorded and becomes the current one at once.
    void changeScreen(const std::string& alias, int) override {
        changes.push_back(alias);
        current = alias;
    }
    void goToDefaultScreen(int) override { changeScreen("screen_login", 0); }
    std::string currentAlias() const override { return current; }
};

struct FixedWallClock : platform::WallClock {
    // Stands still unless a test assigns it, so values derived from the time are repeatable.
    std::int64_t now = 1798310000000;
    std::int64_t epochMilliseconds() const override { return now; }
};

/// Wraps a result the way the server does: under "return" of a SOAP envelope.
inline std::string soapReply(const std::string& result) {
    // The result is inserted unescaped, so it must already be well-formed XML or plain Base64.
    return "<?xml version=\"1.0\"?><S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body>"
           "<ns2:reply xmlns:ns2=\"http://ws.varno.example/\"><return>" +
           result + "</return></ns2:reply></S:Body></S:Envelope>";
}

/// A compressed reply: the payload document as Base64 of zlib.
inline std::string compressedReply(const std::string& payload) {
    return soapReply(platform::base64Encode(platform::zlibDeflate(payload)));
}

/// An entry of the wire vocabulary with a string key.
inline std::string entry(const std::string& key, const std::string& value) {
    // The value must be a complete element, such as the output of str() or num(); neither part is
    // escaped.
    return "<entry><string>" + key + "</string>" + value + "</entry>";
}
inline std::string str(const std::string& text) {
    return "<string>" + text + "</string>";
}
inline std::string num(long long value) {
    return "<int>" + std::to_string(value) + "</int>";
}

/// A whole client protocol stack over the hand-driven HTTP double, with the practice
/// settings and the game server at 127.0.0.1:8477.
class ProtocolTest : public testing::Test {
protected:
    // Settings and doubles come first, then MVC, webservice and request, each published in RG_Root
    // before the next is constructed, so a constructor can look up what was made before it.
    ProtocolTest() {
        RG_Root::settings.secretKeyForSimpleEncryption = "Latihan8";
        RG_Root::settings.checksumSeed = 19088743;
        RG_Root::settings.serviceNamespace = "http://ws.varno.example/";
        RG_Root::settings.version = "1.0.0";
        RG_Root::SITECODE = "MORNAPRACTICE001";
        RG_Root::USE_SSL = false;
        world.http = &http;
        world.native = &native;
        world.wallClock = &clock;
        RG_Root::platform = &world;
        RG_Root::popUp = &dialogs;
        RG_Root::screenManager = &screens;
        RG_Root::SO = &stores.store("M77");
        mvc = std::make_unique<DX_MVC>();
        RG_Root::MVC = mvc.get();
        webservice = std::make_unique<DX_Webservice>();
        RG_Root::webservice = webservice.get();
        request = std::make_unique<DX_Request>();
        RG_Root::request = request.get();
        mvc->controllerGuest.setServerURLArr({{"127.0.0.1", "8477", "latihan"}});
    }
    ~ProtocolTest() override {
        // Takes the stack down in reverse. Each global is cleared before its object is deleted, so
        // nothing reached from a destructor finds a half-destroyed object through RG_Root.
        RG_Root::request = nullptr;
        request.reset();
        RG_Root::webservice = nullptr;
        webservice.reset();
        RG_Root::MVC = nullptr;
        mvc.reset();
        RG_Root::platform = nullptr;
        RG_Root::popUp = nullptr;
        RG_Root::screenManager = nullptr;
        RG_Root::SO = nullptr;
        // These strings are static and outlive the webservice; left alone, they would carry one
        // test's server into the next.
        DX_Webservice::SERVER_ADDRESS.clear();
        DX_Webservice::SERVER_PORT.clear();
    }

    /// Answers the one pending POST.
    void answer(const std::string& reply) {
        testing_support::FakeHttp::Call* call = http.nextPending();
        // A failure leaves only this function; the calling test goes on.
        ASSERT_NE(call, nullptr);
        call->answer(reply);
    }

    // The doubles are declared before the stack that points to them, so they are destroyed after
    // it.
    testing_support::FakeHttp http;
    testing_support::RecordingNativeServices native;
    testing_support::MemoryStores stores;
    FixedWallClock clock;
    RG_Platform world;
    Dialogs dialogs;
    Screens screens;
    std::unique_ptr<DX_MVC> mvc;
    std::unique_ptr<DX_Webservice> webservice;
    std::unique_ptr<DX_Request> request;
};

}  // namespace protocol_test
