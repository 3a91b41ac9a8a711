#include <cstdio>
#include <exception>
#include <memory>

#include "VarnoMobileOstrel.h"
#include "core/DX_CoreMobile.h"
#include "engine/base/RG_BuildSettings.h"
#include "engine/base/RG_Platform.h"
#include "engine/base/RG_Root.h"
#include "platform/audio/sdl/SdlAudio.h"
#include "platform/base/Clock.h"
#include "platform/base/MainThreadQueue.h"
#include "platform/controls/TextEntryHost.h"
#include "platform/controls/sdl/WindowTextEntry.h"
#include "platform/display/DisplayObject.h"
#include "platform/native/SystemNativeServices.h"
#include "platform/net/curl/CurlHttpClient.h"
#include "platform/storage/FileStores.h"
#include "platform/storage/secret/SecretCredentialStore.h"
#include "platform/window/FrameLoop.h"
#include "platform/window/Window.h"

namespace {
// Text inputs reach the window's clipboard and keyboard only while the window lives.
struct TextEntryOnWindow {
    explicit TextEntryOnWindow(platform::Window& window) : entry(window) {
        platform::setTextEntryHost(&entry);
    }
    ~TextEntryOnWindow() { platform::setTextEntryHost(nullptr); }
    platform::WindowTextEntry entry;
};
}  // namespace

int main() {
    try {
        RG_Root::settings = varnoBuildSettings();
        const RG_BuildSettings& settings = RG_Root::settings;

        platform::MainThreadQueue queue;
        platform::SystemClock clock;
        platform::SystemWallClock wallClock;
        platform::SeededRandom random;
        platform::WindowOptions windowOptions;
        windowOptions.icon = VarnoMobileOstrel::Icon();
        auto window = platform::Window::open(windowOptions);
        TextEntryOnWindow textEntry(*window);
        platform::FrameLoop loop(*window, queue, clock);
        platform::CurlHttpClient http(queue);
        platform::FileStores stores(platform::FileStores::defaultFolder());
        platform::SecretCredentialStore credentials(queue, settings.siteName);
        platform::SystemNativeServices native([&loop] { loop.stop(); }, settings.version);
        platform::SdlAudio audio(queue);

        RG_Platform outside;
        outside.window = window.get();
        outside.clock = &clock;
        outside.wallClock = &wallClock;
        outside.random = &random;
        outside.http = &http;
        outside.stores = &stores;
        outside.credentials = &credentials;
        outside.native = &native;
        outside.audio = &audio;

        VarnoMobileOstrel program(outside, [] { return std::make_unique<DX_CoreMobile>(); });
        loop.run([&program](std::int64_t nowMs) { program.main().displayFrame(nowMs); });
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "varno: %s\n", error.what());
        return 1;
    }
}
