#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "engine/interfaces/IListenable.h"
#include "engine/interfaces/IUpdateable.h"
#include "platform/display/DisplayObject.h"

namespace platform {
class Timeline;
}

/// A display element with a model, a controller and a pair of show and hide timelines.
/// Views are created once and shown and hidden many times; each owns the children it
/// builds in its constructor.
class RG_View : public platform::Sprite, public IUpdateable, public IListenable {
public:
    explicit RG_View(std::any model = {}, std::any controller = {});
    ~RG_View() override;

    /// Made on first use: a paused timeline whose start runs `onShowStartHandler` and whose
    /// completion runs `onShowCompleteHandler`. Dialogs build a new one at every read.
    virtual std::shared_ptr<platform::Timeline> showTimeline();
    /// The same with the two hide handlers.
    virtual std::shared_ptr<platform::Timeline> hideTimeline();

    /// Whether the show or the hide timeline holds anything active, at any depth.
    bool isAnimating() const;

    /// `x` and `y` are ignored here. With `animate` the show timeline plays from its start;
    /// without, it jumps to its end (no callbacks of its own) and the two show handlers run.
    virtual void show(float x = 0, float y = 0, bool animate = false);
    /// As `show`, with the hide timeline and handlers. A view without a parent is left alone.
    /// Hiding does not take the view out of its parent.
    virtual void hide(bool animate = false);

    /// Back to the first state; the base has none.
    virtual void reset() {}

    void addListeners() override;
    void removeListeners() override;
    void update(std::uint32_t elapsed) override;

protected:
    virtual void onShowStartHandler();
    virtual void onShowCompleteHandler();
    virtual void onHideStartHandler();
    virtual void onHideCompleteHandler();

    std::any pModel;
    std::any pController;
    std::shared_ptr<platform::Timeline> pShowTimeline;
    std::shared_ptr<platform::Timeline> pHideTimeline;
};
