#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/interfaces/IListenable.h"
#include "engine/interfaces/IUpdateable.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"

/// An item of a marquee: the text it runs.
struct DX_MovingTextItem {
    std::string description;
};

/// One marquee line: a text that runs from the right edge of its clip to the left at
/// `SPEED` points a second, and starts again at the right edge once its right end has
/// passed x 0. With items it runs their texts in turn. A touch held on it stops it.
class DX_MovingText : public platform::Sprite, public IUpdateable, public IListenable {
public:
    static constexpr int SPEED = 20;  ///< Points per second.

    /// `bounds` is the clip, in the marquee's own coordinates.
    DX_MovingText(platform::Rect bounds, float fontSize);

    /// Shows a text given as HTML, as plain text, and forgets the items; the text keeps
    /// its place.
    void setText(const std::string& html);
    /// The records are shared with the owner. The next wrap shows the last one, then the
    /// first, the second and so on.
    void setTextArray(std::vector<std::shared_ptr<DX_MovingTextItem>> items);
    bool isHaveItem() const { return !items_.empty(); }
    /// Ends the visible strip `width` points after its left edge (at most the clip's own
    /// width), so that something standing over the strip's right end hides no text.
    void setVisibleWidth(float width);

    void addListeners() override;
    void removeListeners() override;
    void update(std::uint32_t elapsed) override;

    const platform::TextField& text() const { return text_; }
    bool moving() const { return moving_; }

private:
    void onTouch(platform::Event& event);

    platform::Rect bounds_;
    platform::TextField text_;
    platform::Quad touchCatcher_;
    bool moving_ = true;
    std::vector<std::shared_ptr<DX_MovingTextItem>> items_;
    int lastIndex_ = -1;
    int currentIndex_ = -1;
};
