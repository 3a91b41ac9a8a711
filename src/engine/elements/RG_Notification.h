#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/RG_View.h"
#include "platform/base/Geometry.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/text/TextField.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform {
class Animation;
}

/// One notice of the banner. An empty description and an invalid icon are left out.
struct RG_NotificationDescriptor {
    std::string title;
    std::string desc;
    platform::Texture icon;
};

/// The banner that shows queued notices one at a time: each slides in, holds, slides out,
/// and the next follows at once. `RG_Root::notification` is the client's. The banner takes
/// no touches, so whatever lies under it stays playable while it shows.
class RG_Notification : public RG_View {
public:
    /// Where the banner stands at one end of its slide, and the ease that brings it there.
    struct Properties {
        std::vector<platform::PropertyValue> values;
        platform::Ease ease = platform::Tween::DefaultEase;
    };

    /// Without a background texture the box is plain red, without an icon texture the icon
    /// plain white. `container` must outlive the banner.
    RG_Notification(platform::Rect notificationBounds, platform::Rect titleBounds,
                    platform::Rect descriptionBounds, platform::Rect iconBounds, platform::Sprite& container,
                    platform::Texture background = {}, platform::Texture icon = {});
    ~RG_Notification() override;

    /// The client's banner on `container`: 128 by 32 points, centred on x 240, sliding
    /// down from y -100 in 0.75 s, holding 1.5 s and sliding back up in 0.75 s.
    static std::unique_ptr<RG_Notification> makeBanner(platform::Sprite& container);

    void setLayout(platform::Rect notification, platform::Rect title, platform::Rect description,
                   platform::Rect icon);
    const platform::Rect& notificationBounds() const { return notificationBounds_; }
    const platform::Rect& titleBounds() const { return titleBounds_; }
    const platform::Rect& descriptionBounds() const { return descriptionBounds_; }
    const platform::Rect& iconBounds() const { return iconBounds_; }
    /// Each places its object at the box and stretches it to the box's size.
    void setNotificationBounds(platform::Rect r);
    void setTitleBounds(platform::Rect r);
    void setDescriptionBounds(platform::Rect r);
    void setIconBounds(platform::Rect r);

    /// Replaces the slides: in from `hidden` to `shown` over `showSeconds`, out the other way
    /// over `hideSeconds`, each with the ease of the set it ends in. A shown notice hides
    /// again `holdSeconds` after its slide in.
    void setAnimation(double showSeconds, double hideSeconds, const Properties& hidden,
                      const Properties& shown, double holdSeconds = 0);

    /// The texts shrink their font to fit their boxes; a given box replaces the text's box.
    void setTitleTextFormat(const std::string& font = "verdana", float size = 15, std::uint32_t colour = 0,
                            platform::HorizontalAlign horizontal = platform::HorizontalAlign::Left,
                            platform::VerticalAlign vertical = platform::VerticalAlign::Center,
                            std::optional<platform::Rect> bounds = std::nullopt);
    void setDescriptionTextFormat(const std::string& font = "verdana", float size = 12,
                                  std::uint32_t colour = 0,
                                  platform::HorizontalAlign horizontal = platform::HorizontalAlign::Left,
                                  platform::VerticalAlign vertical = platform::VerticalAlign::Center,
                                  std::optional<platform::Rect> bounds = std::nullopt);

    /// Queues a notice and shows it as soon as the banner is free.
    void addNotification(const std::string& title, const std::string& description = {},
                         platform::Texture icon = {});
    /// Shows the next notice, unless one is sliding or holding.
    void start();

    const RG_NotificationDescriptor& currentNotification() const { return current_; }
    /// Fills the banner from the notice and puts it on top of its container.
    void setCurrentNotification(const RG_NotificationDescriptor& notice);

    /// Notices still waiting, the one on show not counted.
    std::size_t queued() const { return queue_.size(); }
    bool holding() const { return holding_; }

    /// For tests: what the player sees.
    const platform::Image& background() const { return background_; }
    const platform::TextField& title() const { return title_; }
    const platform::TextField& description() const { return description_; }
    const platform::Image& icon() const { return icon_; }

protected:
    void onShowCompleteHandler() override;
    void onHideCompleteHandler() override;

private:
    platform::Sprite& container_;
    platform::Image background_;
    platform::TextField title_;
    platform::TextField description_;
    platform::Image icon_;
    platform::Rect notificationBounds_, titleBounds_, descriptionBounds_, iconBounds_;

    std::deque<RG_NotificationDescriptor> queue_;
    RG_NotificationDescriptor current_;
    double holdSeconds_ = 0;
    bool holding_ = false;
    /// The delayed hide of the notice on show; cancelled when the banner goes.
    std::shared_ptr<platform::Animation> holdCall_;
};
