#pragma once

#include <cstdint>
#include <string>

#include "platform/locale/NumberFormatter.h"
#include "platform/text/TextField.h"

/// A text field that shows a whole number with its digits grouped by "." (1.234.567).
/// The text given at construction stays until the first number is set, so owners can pass
/// a placeholder that sizes the field.
class DX_NumberText : public platform::TextField {
public:
    DX_NumberText(float width, float height, std::string text, std::string fontName = "Verdana",
                  float fontSize = 12, std::uint32_t color = 0x000000, bool bold = false);

    std::int32_t number() const { return number_; }
    void setNumber(std::int32_t value);
    /// Cut toward zero; a value outside the 32-bit range is held at its edge.
    void setNumber(double value);

    /// The field's position (x, y), read as a point of its own coordinates, in stage points.
    platform::Point getMiddlePoint() const;

private:
    std::int32_t number_ = 0;
    platform::NumberFormatter formatter_;
};
