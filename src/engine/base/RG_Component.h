#pragma once

#include <optional>
#include <vector>

#include "engine/base/RG_View.h"
#include "platform/base/Geometry.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

/// The look of a component at one end of its show or hide: the properties a tween takes
/// it to, and the ease of the tween that ends there.
struct RG_TweenVars {
    std::vector<platform::PropertyValue> properties;
    platform::Ease ease = platform::Tween::DefaultEase;
};

/// A view that moves between a hidden and a shown location, both in its parent's coordinates.
class RG_Component : public RG_View {
public:
    explicit RG_Component(std::optional<platform::Point> hidden = std::nullopt,
                          std::optional<platform::Point> shown = std::nullopt, std::any model = {},
                          std::any controller = {});

    const std::optional<platform::Point>& defaultLocationHidden() const { return hidden_; }
    const std::optional<platform::Point>& defaultLocationShown() const { return shown_; }
    void setDefaultLocationHidden(std::optional<platform::Point> p) { hidden_ = p; }
    void setDefaultLocationShown(std::optional<platform::Point> p) { shown_ = p; }

    /// To the hidden or the shown location; subclasses also set the matching alpha.
    virtual void setToHiddenPosition();
    virtual void setToShownPosition();
    /// Takes the component out of its parent.
    void removeFromScreen();

    /// The panels' usual look: scale 0.75 and alpha 0 hidden (back-in), 1 and 1 shown (back-out).
    static RG_TweenVars popHidden();
    static RG_TweenVars popShown();

protected:
    /// Appends one tween to each timeline: the show from the hidden look at the hidden
    /// location to the shown look at the shown location, the hide back. The sets are copied.
    /// Throws when either location is missing.
    void initTimeline(double showSeconds, double hideSeconds, RG_TweenVars hidden, RG_TweenVars shown);

private:
    std::optional<platform::Point> hidden_;
    std::optional<platform::Point> shown_;
};
