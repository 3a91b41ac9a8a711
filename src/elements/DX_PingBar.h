#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/interfaces/IThemeable.h"
#include "engine/interfaces/IUpdateable.h"
#include "platform/display/DisplayObject.h"
#include "platform/text/TextField.h"

/// The round-trip time of the last server call, in milliseconds and coloured by band. The
/// request facade calls `start` and `stop` around every call; the last ping bar built shows
/// them. Every minute it sends the activity ping through its cipher object, when it has one:
/// `activityPing` is that object's `createPingPassword` (the menubar gives none).
class DX_PingBar : public platform::Sprite, public IUpdateable, public IThemeable {
public:
    static constexpr std::uint32_t PING_PERIOD = 60000;  ///< ms.

    DX_PingBar(float width, float height, const std::string& text, const std::string& fontName = "Verdana",
               float fontSize = 12, std::uint32_t colour = 0x000000, bool bold = false,
               std::function<void()> activityPing = {});
    ~DX_PingBar() override;

    /// Notes the clock at the start of a call.
    static void start();
    /// Shows the time since `start`; with no ping bar built, nothing changes.
    static void stop();
    /// The colour and text for a round trip of `ms`.
    struct Band {
        std::uint32_t colour;
        std::string text;
    };
    static Band bandFor(std::int64_t ms);

    void applyTheme() override;
    void update(std::uint32_t elapsed) override;

    const platform::TextField& text() const { return text_; }

private:
    static inline platform::TextField* pingText = nullptr;
    static inline std::int64_t oldTime = 0;

    platform::TextField text_;
    std::function<void()> activityPing_;
    std::uint32_t elapsed_ = 0;
};
