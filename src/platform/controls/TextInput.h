#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/CharacterSet.h"
#include "platform/display/DisplayObject.h"
#include "platform/text/TextLayout.h"
#include "platform/tween/Animator.h"

namespace platform {

class Font;

struct TextInputEvent {
    /// The player changed the text (typing, deleting, cutting, pasting); no data.
    static constexpr std::string_view Change = "change";
    /// Enter or Tab was pressed while the input held the focus; data: KeyPress. The input
    /// itself does nothing more: the view decides where the focus goes.
    static constexpr std::string_view Enter = "enter";
    static constexpr std::string_view Tab = "tab";
};

/// A one-line editable text field. It takes the focus when touched (while focusable), and
/// then takes typed characters, Backspace, Delete, Left and Right (Home and End, or Up and
/// Down, jump to the ends; with Shift they select), Ctrl+A, Ctrl+C, Ctrl+X and Ctrl+V. What the player types
/// or pastes is filtered: characters outside the allowed set are dropped and nothing is
/// taken beyond the maximum length. setText() is not filtered, so that a view can show
/// texts of its own in the field. While focused, a caret blinks on the stage's animator and
/// the device's text entry is active.
///
/// A text shorter than the box stands where the format's horizontal alignment puts it; a
/// longer one scrolls to keep the caret in view. Positions (caret, selection) count
/// characters, not bytes.
class TextInput : public DisplayObject, public Animatable {
public:
    /// The caret shows and hides for this long each, in seconds.
    static constexpr double kBlinkSeconds = 0.5;
    /// What a masked character shows; '*' when the font lacks it.
    static constexpr char32_t kMaskCharacter = U'\u2022';

    /// The format an input starts with unless given one: that of a text field, left-aligned.
    static TextFormat defaultFormat() {
        TextFormat f;
        f.horizontal = HorizontalAlign::Left;
        return f;
    }

    TextInput(float width, float height, TextFormat format = defaultFormat());
    ~TextInput() override;

    /// UTF-8.
    std::string text() const;
    /// Replaces the text and puts the caret at its end.
    void setText(std::string_view utf8);
    /// What the field shows: the text, or a mask character for each of its characters.
    std::string displayText() const;

    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format);

    /// Characters at most; 0 for no limit.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int count);
    /// See CharacterSet for the pattern; empty allows every character.
    void setRestrict(std::string_view pattern);

    bool displayAsPassword() const { return masked_; }
    void setDisplayAsPassword(bool masked);

    /// An unfocusable field ignores touches and does not take the focus when touched.
    bool focusable() const { return focusable_; }
    void setFocusable(bool focusable) { focusable_ = focusable; }
    bool hasFocus();
    /// Takes the focus on its stage; does nothing off the stage.
    void setFocus();

    /// A fill behind the text (0xRRGGBB), or none.
    void setBackgroundColor(std::optional<std::uint32_t> rgb) { background_ = rgb; }

    int caretIndex() const { return caret_; }
    int selectionBegin() const { return std::min(anchor_, caret_); }
    int selectionEnd() const { return std::max(anchor_, caret_); }
    /// Selects from `anchor` to `caret` (clamped to the text); equal values place the caret.
    void setSelection(int anchor, int caret);
    void selectAll();
    bool caretVisible() const { return blinkOn_; }

    void setWidth(float w) override;
    void setHeight(float h) override;
    Rect localBounds() const override { return {0, 0, width_, height_}; }
    DisplayObject* hitTest(Point local) override;

    void advanceTime(double seconds) override;

protected:
    void draw(FrameBuilder& builder, const RenderState& state) const override;
    // The caret blinks and the text scrolls with the input's own time and typing.
    bool drawsAnewEachFrame() const override { return true; }

private:
    struct Layout {
        std::vector<PlacedGlyph> glyphs;
        std::vector<float> caretX;  ///< The pen before each character, and after the last.
        float lineHeight = 0;
        float pixelScale = 0;
    };
    void onKey(Event& event);
    void onTouch(Event& event);
    void onFocusIn(Event& event);
    void onFocusOut(Event& event);
    void onRemovedFromStage(Event& event);

    /// Replaces the selection with what `typed` holds of allowed characters, up to the limit.
    bool insert(std::u32string_view typed);
    bool eraseSelection();
    void moveCaret(int to, bool extend);
    void restartBlink();
    void changed();
    std::u32string shown() const;
    Font* font() const;
    const Layout& layout(float pixelScale) const;
    int indexAt(float x) const;
    float scrollFor(const Layout& layout) const;

    std::u32string text_;
    TextFormat format_;
    float width_;
    float height_;
    int maxChars_ = 0;
    CharacterSet allowed_;
    bool masked_ = false;
    bool focusable_ = true;
    std::optional<std::uint32_t> background_;
    int caret_ = 0;
    int anchor_ = 0;
    bool blinkOn_ = false;
    double blinkTime_ = 0;
    Animator* blinkClock_ = nullptr;
    mutable Layout layout_;
    mutable bool stale_ = true;
    mutable float scrollX_ = 0;
};

}  // namespace platform
