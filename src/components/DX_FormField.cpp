/*
 * Switches one text input between its placeholder look and its typed look, on focus changes and on
 * calls that set the text. The placeholder is real text in the field, so value() and focusIn()
 * recognise it by comparing words, not by the flag.
 */
#include "components/DX_FormField.h"

namespace {

platform::TextFormat fieldFormat(bool placeholder) {
    platform::TextFormat format;
    format.font = "Verdana";
    format.size = DX_FormField::FONT_SIZE;
    format.italic = placeholder;
    format.color = placeholder ? DX_FormField::PLACEHOLDER_COLOUR : DX_FormField::TYPED_COLOUR;
    format.horizontal = platform::HorizontalAlign::Left;
    return format;
}

}  // namespace

DX_FormField::DX_FormField(float width, float height, std::string placeholder, bool password)
    : platform::TextInput(width, height, fieldFormat(true)),
      placeholder_(std::move(placeholder)),
      password_(password) {
    setBackgroundColor(0xFFFFFF);
    showPlaceholder();
}

std::string DX_FormField::value() const {
    const std::string shown = text();
    return shown == placeholder_ ? std::string() : shown;
}

void DX_FormField::showPlaceholder() {
    showsPlaceholder_ = true;
    // Without this, a password field would show its placeholder masked.
    setDisplayAsPassword(false);
    setFormat(fieldFormat(true));
    setText(placeholder_);
}

void DX_FormField::typedLook() {
    showsPlaceholder_ = false;
    setFormat(fieldFormat(false));
    setDisplayAsPassword(password_);
}

void DX_FormField::showTyped(const std::string& text) {
    typedLook();
    setText(text);
}

void DX_FormField::focusIn() {
    // Typed text that equals the placeholder word for word is cleared here too.
    if (text() == placeholder_) {
        setText("");
    }
    typedLook();
}

void DX_FormField::focusOut() {
    if (text().empty()) {
        showPlaceholder();
    }
}
