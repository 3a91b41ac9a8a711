#pragma once

#include <string>

#include "platform/controls/TextInput.h"

/// A form's text input with a placeholder shown in the field itself, in grey italics, until
/// the player focuses it; leaving it empty puts the placeholder back. A password field is
/// masked only while it holds what the player typed.
class DX_FormField : public platform::TextInput {
public:
    static constexpr std::uint32_t PLACEHOLDER_COLOUR = 0xBBBBBB;
    static constexpr std::uint32_t TYPED_COLOUR = 0x000000;
    static constexpr float FONT_SIZE = 16;

    DX_FormField(float width, float height, std::string placeholder, bool password = false);

    const std::string& placeholder() const { return placeholder_; }
    bool showsPlaceholder() const { return showsPlaceholder_; }
    /// The text to hand over: empty while the field shows its placeholder, or holds exactly
    /// the placeholder's words.
    std::string value() const;

    void showPlaceholder();
    /// Shows `text` in the typed look, masked when this is a password field.
    void showTyped(const std::string& text);

    /// Focus in: the placeholder makes room for typing. Focus out: an empty field shows
    /// its placeholder again.
    void focusIn();
    void focusOut();

private:
    void typedLook();

    std::string placeholder_;
    bool password_;
    bool showsPlaceholder_ = true;
};
