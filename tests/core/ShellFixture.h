#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/DX_CoreMobile.h"
#include "core/DX_MVC.h"
#include "elements/DX_PanelView.h"
#include "engine/base/RG_Root.h"
#include "engine/elements/RG_Confirmation.h"
#include "engine/managers/RG_ScreenManager.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "screens/DX_MainAreaViews.h"
#include "support/ClientHarness.h"

namespace shell_test {

/// A working-area view that stands in for the real ones: a plain panel that counts its
/// attachments.
class StandInView : public DX_PanelView {
public:
    explicit StandInView(platform::Point location)
        : DX_PanelView(location, location), back_(480, 240, 0x223344) {
        addChild(back_);
    }
    void addListeners() override { listening = true; }
    void removeListeners() override { listening = false; }
    void applyTheme() override { ++themed; }
    bool listening = false;
    int themed = 0;

private:
    platform::Quad back_;
};

/// The practice settings of a desktop build, whose version check waits at its first URL.
inline RG_BuildSettings desktopSettings() {
    RG_BuildSettings settings = testing_support::practiceSettings();
    settings.isMobile = false;
    settings.desktopUpdateUrl1 = "http://127.0.0.1:8477/versi-1.txt";
    settings.desktopUpdateUrl2 = "http://127.0.0.1:8477/versi-2.txt";
    return settings;
}

/// The whole client with its application root on the harness's doubles. A restart keeps
/// what the store "a" wrote to disk and what the keyring holds.
class Shell : public testing::Test {
protected:
    Shell() {
        setMainAreaViewFactory([](const std::string&, platform::Point location) {
            return std::make_unique<StandInView>(location);
        });
    }
    ~Shell() override {
        client.reset();
        setMainAreaViewFactory({});
        RG_Root::IS_DEVELOPER = true;
    }

    void start(RG_BuildSettings settings = testing_support::practiceSettings()) {
        client = std::make_unique<testing_support::ClientHarness>(
            [this] {
                auto* stores = static_cast<testing_support::MemoryStores*>(RG_Root::platform->stores);
                for (const auto& [key, value] : diskA) {
                    stores->store("a").set(key, value);
                }
                static_cast<testing_support::ManualCredentialStore*>(RG_Root::platform->credentials)->secret =
                    keyring;
                return std::make_unique<DX_CoreMobile>();
            },
            std::move(settings));
    }
    void restart() {
        diskA = client->stores.store("a").onDisk;
        keyring = client->credentials.secret;
        client.reset();
        start();
    }
    /// The update-properties file arrives with these versions; the screens build and the
    /// first one shows.
    void propertiesArrive(const std::string& current = "1.0.0", const std::string& latest = "1.0.0",
                          bool developer = false, const std::string& changelog = "Perbaikan\\nKecepatan") {
        RG_Root::IS_DEVELOPER = developer;
        DX_ControllerGuest& guest = RG_Root::MVC->controllerGuest;
        guest.setServerURLArr({{"127.0.0.1", "8477", "practice"}});
        guest.setCurrentVersion(current);
        guest.setLatestVersion(latest);
        guest.setDescriptionWindows(changelog);
        client->step(1500);
    }

    DX_MVC& mvc() { return *RG_Root::MVC; }
    std::string screen() const { return RG_Root::screenManager->currentAlias(); }
    const RG_Confirmation& question() const { return *RG_Root::confirmation; }
    testing_support::MemoryStore& storeA() { return client->stores.store("a"); }

    /// Typed characters arrive as key presses without a key code.
    void type(const std::string& text) {
        for (char c : text) {
            platform::KeyPress key;
            key.charCode = static_cast<unsigned char>(c);
            client->stage().keyDown(key);
        }
    }

    std::map<std::string, platform::StoreValue, std::less<>> diskA;
    std::optional<std::string> keyring;
    std::unique_ptr<testing_support::ClientHarness> client;
};

}  // namespace shell_test
