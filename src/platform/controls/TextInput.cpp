/*
 * Edits and draws a single line of text kept as UTF-32, so that every index counts characters. Key
 * and touch handlers change the text, caret_ and anchor_; changed() then marks the layout stale,
 * restarts the blink and tells listeners. draw() and indexAt() both go through layout() and
 * scrollFor(), so a touch is measured against the same pen positions as the drawing. A non-null
 * blinkClock_ stands for the focus: it is set on FocusIn, cleared on FocusOut, and decides whether
 * selection and caret may show. Code that alters text_ must set stale_ and keep both indices
 * within the text before the next layout is read.
 */
#include "platform/controls/TextInput.h"

#include <algorithm>
#include <cmath>

#include "platform/codec/Utf.h"
#include "platform/controls/TextEntryHost.h"
#include "platform/display/Stage.h"
#include "platform/text/Font.h"
#include "platform/text/Utf8.h"

namespace platform {

namespace {

constexpr float kPadding = 2;  ///< Points between the box's sides and the text.
constexpr float kCaretWidth = 1;
constexpr std::uint32_t kSelectionColor = 0x99C8FF;

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    // One byte per character is exact for ASCII; other characters need more, and the string then
    // grows as it is appended to.
    out.reserve(text.size());
    for (char32_t c : text) {
        appendUtf8(out, c);
    }
    return out;
}

void addRect(FrameBuilder& builder, const RenderState& state, Rect r, std::uint32_t rgb) {
    std::uint32_t c = vertexColor(rgb, 1);
    const Vertex corners[4] = {{r.x, r.y, 0, 0, c},
                               {r.right(), r.y, 0, 0, c},
                               {r.x, r.bottom(), 0, 0, c},
                               {r.right(), r.bottom(), 0, 0, c}};
    builder.addQuad(state, 0, corners);
}

/// The device rectangle that `local` covers under `m` (its axis-aligned hull).
Rect deviceRect(const Matrix& m, const Rect& local) {
    // All four corners are needed because a rotation can make any of them the extreme one: a 10 by
    // 20 box turned by 90 degrees gives a hull 20 wide and 10 high.
    const Point p[4] = {m.apply({local.x, local.y}), m.apply({local.right(), local.y}),
                        m.apply({local.x, local.bottom()}), m.apply({local.right(), local.bottom()})};
    float left = p[0].x, top = p[0].y, right = p[0].x, bottom = p[0].y;
    for (const Point& q : p) {
        left = std::min(left, q.x);
        top = std::min(top, q.y);
        right = std::max(right, q.x);
        bottom = std::max(bottom, q.y);
    }
    return {left, top, right - left, bottom - top};
}

}  // namespace

TextInput::TextInput(float width, float height, TextFormat format)
    : format_(std::move(format)), width_(width), height_(height) {
    addEventListener(DisplayEvent::KeyDown, this, &TextInput::onKey);
    addEventListener(DisplayEvent::Touch, this, &TextInput::onTouch);
    addEventListener(DisplayEvent::FocusIn, this, &TextInput::onFocusIn);
    addEventListener(DisplayEvent::FocusOut, this, &TextInput::onFocusOut);
    addEventListener(DisplayEvent::RemovedFromStage, this, &TextInput::onRemovedFromStage);
}

TextInput::~TextInput() {
    // A clock is still set when the input dies while focused. It must then be taken off the
    // animator, which would otherwise go on advancing a destroyed object, and the host's text
    // entry is closed as onFocusOut() would do.
    if (blinkClock_ != nullptr) {
        blinkClock_->remove(*this);
        if (TextEntryHost* host = textEntryHost()) {
            host->setTextEntryActive(false, {});
        }
    }
}

std::string TextInput::text() const {
    return encodeUtf8(text_);
}

void TextInput::setText(std::string_view utf8) {
    text_ = decodeUtf8(utf8);
    // The old indices could lie beyond a shorter text, so both go to the new end, which also drops
    // any selection. No Change event is sent from here.
    caret_ = anchor_ = static_cast<int>(text_.size());
    stale_ = true;
}

// The result has exactly as many characters as text_, masked or not. Caret and selection indices
// into text_ can therefore be used directly on the pen positions that layout() computes from this
// string.
std::u32string TextInput::shown() const {
    if (!masked_) {
        return text_;
    }
    Glyph probe;
    Font* f = font();
    bool hasMask =
        f != nullptr && f->glyph(kMaskCharacter, format_.size, 1, format_.bold, format_.italic, probe);
    return std::u32string(text_.size(), hasMask ? kMaskCharacter : U'*');
}

std::string TextInput::displayText() const {
    return encodeUtf8(shown());
}

void TextInput::setFormat(const TextFormat& format) {
    format_ = format;
    stale_ = true;
}

void TextInput::setMaxChars(int count) {
    // A negative count becomes 0 and so lifts the limit. Text already longer than the new limit
    // stays; insert() applies the limit to what comes later.
    maxChars_ = std::max(0, count);
}

void TextInput::setRestrict(std::string_view pattern) {
    allowed_ = CharacterSet(decodeUtf8(pattern));
}

void TextInput::setDisplayAsPassword(bool masked) {
    masked_ = masked;
    stale_ = true;
}

bool TextInput::hasFocus() {
    Stage* s = stage();
    return s != nullptr && s->focus() == this;
}

void TextInput::setFocus() {
    if (Stage* s = stage()) {
        s->setFocus(this);
    }
}

void TextInput::setSelection(int anchor, int caret) {
    int size = static_cast<int>(text_.size());
    // Each end is clamped by itself and their order is kept, so the anchor may lie after the
    // caret; selectionBegin() and selectionEnd() sort them out.
    anchor_ = std::clamp(anchor, 0, size);
    caret_ = std::clamp(caret, 0, size);
    restartBlink();
}

void TextInput::selectAll() {
    setSelection(0, static_cast<int>(text_.size()));
}

void TextInput::setWidth(float w) {
    // The given width includes the object's scale while width_ does not: 200 at a scale of 2
    // stores 100. The zero test avoids a division by zero. The layout need not go stale, since
    // alignment and scrolling are worked out from width_ on each use.
    width_ = std::max(0.0f, scaleX() != 0 ? w / scaleX() : w);
}

void TextInput::setHeight(float h) {
    height_ = std::max(0.0f, scaleY() != 0 ? h / scaleY() : h);
}

DisplayObject* TextInput::hitTest(Point local) {
    if (!visible() || !touchable() || !focusable_) {
        return nullptr;
    }
    return localBounds().contains(local) ? this : nullptr;
}

bool TextInput::insert(std::u32string_view typed) {
    // The selection goes first, so its characters no longer count against the limit. It stays
    // erased even if nothing typed is accepted, and the result then still reports a change.
    bool erased = eraseSelection();
    std::u32string taken;
    for (char32_t c : typed) {
        // A one-line field takes no line breaks or other control characters.
        if (c < 0x20 || c == 0x7F || !allowed_.contains(c)) {
            continue;
        }
        // Characters refused by the filter above were skipped without using up room. With a limit
        // of 5 and "abcd" in the field, pasting "xyz" takes "x" (4 + 0 is below 5) and stops at
        // "y" (4 + 1 is not).
        if (maxChars_ > 0 && text_.size() + taken.size() >= static_cast<std::size_t>(maxChars_)) {
            break;
        }
        taken += c;
    }
    if (taken.empty()) {
        return erased;
    }
    text_.insert(static_cast<std::size_t>(caret_), taken);
    caret_ = anchor_ = caret_ + static_cast<int>(taken.size());
    return true;
}

// Removes the characters between anchor and caret and leaves both at the start of the gap. The
// result tells callers whether the text changed, and so whether changed() is due.
bool TextInput::eraseSelection() {
    if (anchor_ == caret_) {
        return false;
    }
    int begin = selectionBegin();
    text_.erase(static_cast<std::size_t>(begin), static_cast<std::size_t>(selectionEnd() - begin));
    caret_ = anchor_ = begin;
    return true;
}

// Clamps the target, so callers may pass caret_ - 1 at the start or caret_ + 1 at the end. Leaving
// the anchor in place is what makes or extends a selection.
void TextInput::moveCaret(int to, bool extend) {
    caret_ = std::clamp(to, 0, static_cast<int>(text_.size()));
    if (!extend) {
        anchor_ = caret_;
    }
    restartBlink();
}

void TextInput::changed() {
    // Set before the event goes out, so that a listener which causes a new measurement gets the
    // edited text and not the cached one.
    stale_ = true;
    restartBlink();
    dispatchEventWith(std::string(TextInputEvent::Change));
}

void TextInput::onKey(Event& event) {
    const KeyPress* key = keyOf(event);
    if (key == nullptr) {
        return;
    }
    const int end = static_cast<int>(text_.size());
    TextEntryHost* host = textEntryHost();
    // A press with a character but no key code is typed text. It is dealt with here and never
    // reaches the shortcuts or editing keys below.
    if (key->keyCode == 0 && key->charCode != 0) {
        if (insert(std::u32string(1, static_cast<char32_t>(key->charCode)))) {
            changed();
        }
        return;
    }
    if (key->ctrl) {
        switch (key->keyCode) {
            case 'A':
                selectAll();
                return;
            case 'C':
            case 'X':
                // A masked field gives nothing away, not even to the clipboard.
                if (masked_ || anchor_ == caret_ || host == nullptr) {
                    return;
                }
                // The copy is taken before the erase below, which removes the range and collapses
                // the selection.
                host->setClipboardText(encodeUtf8(std::u32string_view(text_).substr(
                    static_cast<std::size_t>(selectionBegin()),
                    static_cast<std::size_t>(selectionEnd() - selectionBegin()))));
                if (key->keyCode == 'X' && eraseSelection()) {
                    changed();
                }
                return;
            case 'V':
                if (host != nullptr && insert(decodeUtf8(host->clipboardText()))) {
                    changed();
                }
                return;
            default:
                // Other keys held with Ctrl go on to the switch below, so Ctrl+Left moves the
                // caret just as Left does.
                break;
        }
    }
    switch (key->keyCode) {
        case Key::Backspace:
            // With nothing selected, the character before the caret is made the selection and
            // erased like any other: from caret 3 the anchor becomes 2, and 2 to 3 is removed. At
            // the start nothing gets selected, so no Change is sent.
            if (anchor_ == caret_ && caret_ > 0) {
                anchor_ = caret_ - 1;
            }
            if (eraseSelection()) {
                changed();
            }
            break;
        case Key::Delete:
            if (anchor_ == caret_ && caret_ < end) {
                anchor_ = caret_ + 1;
            }
            if (eraseSelection()) {
                changed();
            }
            break;
        case Key::Left:
            // Without Shift, an existing selection collapses to its near edge instead of moving by
            // one: with 2 to 5 selected, Left goes to 2 and Right to 5.
            moveCaret(!key->shift && anchor_ != caret_ ? selectionBegin() : caret_ - 1, key->shift);
            break;
        case Key::Right:
            moveCaret(!key->shift && anchor_ != caret_ ? selectionEnd() : caret_ + 1, key->shift);
            break;
        case Key::Home:
        case Key::Up:
            moveCaret(0, key->shift);
            break;
        case Key::End:
        case Key::Down:
            moveCaret(end, key->shift);
            break;
        case Key::Enter:
            dispatchEventWith(std::string(TextInputEvent::Enter), false, *key);
            break;
        case Key::Tab:
            dispatchEventWith(std::string(TextInputEvent::Tab), false, *key);
            break;
        default:
            break;
    }
}

void TextInput::onTouch(Event& event) {
    const Touch* touch = touchOf(event);
    if (touch == nullptr || touch->target != this || !focusable_) {
        return;
    }
    float x = touch->location(*this).x;
    switch (touch->phase) {
        case TouchPhase::Began:
            setFocus();
            // Not extending puts the anchor at the touched character, and the Moved phase then
            // extends from there, so a drag selects.
            moveCaret(indexAt(x), false);
            break;
        case TouchPhase::Moved:
            moveCaret(indexAt(x), true);
            break;
        default:
            break;
    }
}

void TextInput::onFocusIn(Event&) {
    Stage* s = stage();
    if (s == nullptr) {
        return;
    }
    // The clock must be stored before restartBlink(), which shows the caret only when there is
    // one. Keeping the pointer also lets onFocusOut() and the destructor unregister without asking
    // for the stage.
    blinkClock_ = &s->animator();
    blinkClock_->add(*this);
    restartBlink();
    if (TextEntryHost* host = textEntryHost()) {
        Rect onStage = bounds(s);
        Point topLeft = s->toDevice({onStage.x, onStage.y});
        Point bottomRight = s->toDevice({onStage.right(), onStage.bottom()});
        host->setTextEntryActive(
            true, {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y});
    }
}

void TextInput::onFocusOut(Event&) {
    if (blinkClock_ != nullptr) {
        blinkClock_->remove(*this);
        blinkClock_ = nullptr;
    }
    blinkOn_ = false;
    if (TextEntryHost* host = textEntryHost()) {
        host->setTextEntryActive(false, {});
    }
}

void TextInput::onRemovedFromStage(Event& event) {
    // The stage forgets the focus of an object that leaves it without a word; say it here.
    if (event.target() == this && hasFocus()) {
        stage()->setFocus(nullptr);
    }
}

// Starts a new visible phase, so the caret stays shown while the player types or moves it. Without
// focus it stays hidden.
void TextInput::restartBlink() {
    blinkTime_ = 0;
    blinkOn_ = blinkClock_ != nullptr;
}

void TextInput::advanceTime(double seconds) {
    blinkTime_ += seconds;
    // A long frame may span several phases, and the remainder is carried over: 1.2 seconds from
    // zero flips the caret twice and leaves 0.2.
    while (blinkTime_ >= kBlinkSeconds) {
        blinkTime_ -= kBlinkSeconds;
        blinkOn_ = !blinkOn_;
    }
}

Font* TextInput::font() const {
    return findFont(format_.font).get();
}

// Returns the cached layout unless the text, format or masking changed or another scale is asked
// for. caretX comes out with one entry more than there are characters on each path, which is why
// callers may index it with any valid caret and call back() on an empty text. The reference is to
// a member that the next rebuild overwrites.
const TextInput::Layout& TextInput::layout(float pixelScale) const {
    if (!stale_ && layout_.pixelScale == pixelScale) {
        return layout_;
    }
    stale_ = false;
    layout_.pixelScale = pixelScale;
    layout_.glyphs.clear();
    layout_.caretX.clear();
    std::u32string text = shown();
    Font* f = font();
    if (f == nullptr) {
        // Without a font the positions are all zero, yet there are as many as usual, so indexing
        // by caret still works.
        layout_.caretX.assign(text.size() + 1, 0);
        layout_.lineHeight = format_.size;
        return layout_;
    }
    f->prepare(text, format_.size, pixelScale, format_.bold, format_.italic);
    layout_.lineHeight = f->lineHeight(format_.size);
    float pen = 0;
    char32_t previous = 0;
    for (char32_t c : text) {
        Glyph glyph;
        layout_.caretX.push_back(pen);
        if (!f->glyph(c, format_.size, pixelScale, format_.bold, format_.italic, glyph)) {
            // A character without a glyph has had its pen position recorded but takes no width,
            // and kerning continues from the last character that had one.
            continue;
        }
        if (format_.kerning && previous != 0) {
            pen += f->kerning(previous, c, format_.size);
        }
        if (!glyph.box.empty() && glyph.texture.valid()) {
            Rect box = glyph.box;
            box.x += pen;
            layout_.glyphs.push_back({c, box, glyph.texture});
        }
        pen += glyph.advance;
        previous = c;
    }
    layout_.caretX.push_back(pen);
    return layout_;
}

float TextInput::scrollFor(const Layout& l) const {
    // Keep the caret inside the box, moving the text no further than needed.
    float room = std::max(0.0f, width_ - 2 * kPadding);
    float textWidth = l.caretX.back();
    // A fitting text gets a zero or negative scroll, which pushes it right. With room 100 and text
    // 60 wide, right alignment gives -40 and centering -20.
    if (textWidth <= room) {
        switch (format_.horizontal) {
            case HorizontalAlign::Right:
                return textWidth - room;
            case HorizontalAlign::Center:
                return (textWidth - room) / 2;
            default:
                return 0;
        }
    }
    float caret = l.caretX[static_cast<std::size_t>(caret_)];
    // The first clamp brings the caret into the box, the second leaves no gap past either end of
    // the text. With room 100, text 150, caret at 130 and scroll 0, the first gives 30 and the
    // second, 0 to 50, keeps it.
    scrollX_ = std::clamp(scrollX_, caret - room, caret);
    scrollX_ = std::clamp(scrollX_, 0.0f, textWidth - room);
    return scrollX_;
}

// Finds the caret position nearest to x, using the scale of the last layout so as not to rebuild
// it. On a tie the lower index stays: with positions 0, 10 and 20, a pen at 15 gives 1.
int TextInput::indexAt(float x) const {
    const Layout& l = layout(layout_.pixelScale > 0 ? layout_.pixelScale : 1);
    float penX = x - kPadding + scrollFor(l);
    int best = 0;
    for (std::size_t i = 1; i < l.caretX.size(); ++i) {
        if (std::abs(l.caretX[i] - penX) < std::abs(l.caretX[static_cast<std::size_t>(best)] - penX)) {
            best = static_cast<int>(i);
        }
    }
    return best;
}

void TextInput::draw(FrameBuilder& builder, const RenderState& parentState) const {
    const Rect box = localBounds();
    RenderState state = parentState;
    Rect clip = deviceRect(state.matrix, box);
    state.clip = state.clipped ? clip.intersection(state.clip) : clip;
    state.clipped = true;
    if (state.clip.empty()) {
        return;
    }
    if (background_) {
        addRect(builder, state, box, *background_);
    }
    // Under a uniform scale this length is the scale whatever the rotation: a = 0 and b = 2 gives
    // 2. Zero falls back to 1 so that the layout has a usable scale.
    float pixelScale = std::hypot(state.matrix.a, state.matrix.b);
    const Layout& l = layout(pixelScale > 0 ? pixelScale : 1);
    const float left = kPadding - scrollFor(l);
    const float top = (height_ - l.lineHeight) / 2;
    // Painting order matters from here on: the selection lies over the background and under the
    // glyphs, and the caret, shown only when nothing is selected, comes last.
    if (blinkClock_ != nullptr && anchor_ != caret_) {
        float x0 = l.caretX[static_cast<std::size_t>(selectionBegin())];
        float x1 = l.caretX[static_cast<std::size_t>(selectionEnd())];
        addRect(builder, state, {left + x0, top, x1 - x0, l.lineHeight}, kSelectionColor);
    }
    std::uint32_t color = vertexColor(format_.color, 1);
    for (const PlacedGlyph& g : l.glyphs) {
        const Texture& t = g.texture;
        Rect r{left + g.box.x, top + g.box.y, g.box.width, g.box.height};
        const Vertex corners[4] = {{r.x, r.y, t.u0(), t.v0(), color},
                                   {r.right(), r.y, t.u1(), t.v0(), color},
                                   {r.x, r.bottom(), t.u0(), t.v1(), color},
                                   {r.right(), r.bottom(), t.u1(), t.v1(), color}};
        builder.addQuad(state, t.id(), corners);
    }
    if (blinkOn_ && anchor_ == caret_) {
        float x = left + l.caretX[static_cast<std::size_t>(caret_)];
        addRect(builder, state, {x, top, kCaretWidth, l.lineHeight}, format_.color);
    }
}

}  // namespace platform
