#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DX_MVC.h"
#include "engine/base/RG_Root.h"
#include "engine/elements/RG_Confirmation.h"
#include "engine/managers/RG_ScreenManager.h"
#include "network/DX_Request.h"
#include "platform/base/Events.h"
#include "platform/display/DisplayObject.h"

/// Where the doubles below would show themselves; nothing draws it.
inline platform::Sprite& offStage() {
    static platform::Sprite container;
    return container;
}

/// A dialog that remembers what it was asked to show and can answer it.
struct FakeDialog : RG_Confirmation {
    FakeDialog() : RG_Confirmation({0, 0, 256, 160}, {}, {}, {}, {}, offStage(), {0, 0, 480, 270}) {}
    struct Shown {
        std::string title;
        std::string text;
        bool showNoButton;
        std::string yesLabel;
        std::string noLabel;
    };
    std::vector<Shown> shown;
    Callback yes;
    Callback no;

    void showConfirmation(const std::string& title, const std::string& text, Callback onYes, Callback onNo,
                          bool noButton, const std::string& yesLabel, const std::string& noLabel,
                          std::uint32_t) override {
        shown.push_back({title, text, noButton, yesLabel, noLabel});
        yes = std::move(onYes);
        no = std::move(onNo);
    }
    void pressYes() {
        if (Callback call = std::move(yes)) {
            call();
        }
    }
    /// The no button, or Escape, which answers no on a dialog without one too.
    void pressNo() {
        if (Callback call = std::move(no)) {
            call();
        }
    }
};

struct FakeScreenManager : RG_ScreenManager {
    FakeScreenManager() : RG_ScreenManager(offStage()) {}
    using RG_ScreenManager::changeScreen;
    std::vector<std::string> changes;
    void changeScreen(const std::string& alias, int) override { changes.push_back(alias); }
};

struct FakeRequest : DX_Request {
    std::vector<std::vector<std::string>> calls;
    void playerLogin(const std::string& username, const std::string& password, const std::string& externalIP,
                     const std::string& captcha, const std::string& clientType,
                     const std::string& siteCode) override {
        calls.push_back({"playerLogin", username, password, externalIP, captcha, clientType, siteCode});
    }
    void requestCreditBalance(const std::string& token) override {
        calls.push_back({"requestCreditBalance", token});
    }
};

/// Records the data of every change event of one model, in order.
struct ChangeLog {
    std::vector<std::string> names;
    std::vector<std::any> data;

    explicit ChangeLog(platform::EventDispatcher& model) {
        model.addListener(Model::CHANGE, {this}, [this](platform::Event& event) {
            names.emplace_back(event.text());
            data.push_back(event.data());
        });
    }
};

/// The practice settings of a mobile test build, a fresh hub in the registry and doubles of
/// the engine services that the controllers call.
class MvcTest : public testing::Test {
protected:
    MvcTest() {
        RG_Root::settings = practiceSettings();
        RG_Root::SITENAME = RG_Root::settings.siteName;
        RG_Root::SITECODE = RG_Root::settings.siteCodeMorna;
        RG_Root::IS_MOBILE = mobile_;
        RG_Root::IS_LIVE = false;
        RG_Root::popUp = &popUp;
        RG_Root::confirmation = &confirmation;
        RG_Root::screenManager = &screens;
        RG_Root::request = &request;
    }
    ~MvcTest() override {
        RG_Root::MVC = nullptr;
        RG_Root::popUp = RG_Root::confirmation = nullptr;
        RG_Root::screenManager = nullptr;
        RG_Root::request = nullptr;
        RG_Root::IS_MOBILE = true;
    }

    /// Builds the hub; a test that needs other settings changes them first.
    DX_MVC& hub() {
        if (!mvc_) {
            mvc_ = std::make_unique<DX_MVC>();
            RG_Root::MVC = mvc_.get();
        }
        return *mvc_;
    }

    static RG_BuildSettings practiceSettings() {
        RG_BuildSettings settings;
        settings.siteName = "morna";
        settings.keyA = "cHJhY3RpY2Uga2V5IG9ubHkgMjAyNg";
        settings.siteCodeMorna = "MORNAPRACTICE001";
        settings.siteCodeQuellan = "QUELLANPRACTICE1";
        settings.testUpdateServer = "127.0.0.1:8477";
        settings.desktopUpdateUrl1 = "http://127.0.0.1:8477/share/one/version.txt?dl=1";
        settings.desktopUpdateUrl2 = "http://127.0.0.1:8477/share/two/version.txt";
        return settings;
    }

    bool mobile_ = true;
    FakeDialog popUp;
    FakeDialog confirmation;
    FakeScreenManager screens;
    FakeRequest request;

private:
    std::unique_ptr<DX_MVC> mvc_;
};
