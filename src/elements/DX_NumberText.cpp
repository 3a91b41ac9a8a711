#include "elements/DX_NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

platform::TextFormat formatOf(std::string fontName, float fontSize, std::uint32_t color, bool bold) {
    platform::TextFormat format;
    format.font = std::move(fontName);
    format.size = fontSize;
    format.color = color;
    format.bold = bold;
    return format;
}

}  // namespace

DX_NumberText::DX_NumberText(float width, float height, std::string text, std::string fontName,
                             float fontSize, std::uint32_t color, bool bold)
    : platform::TextField(width, height, std::move(text),
                          formatOf(std::move(fontName), fontSize, color, bold)),
      formatter_("EN-us", ".") {}

void DX_NumberText::setNumber(std::int32_t value) {
    number_ = value;
    setText(formatter_.format(value));
}

void DX_NumberText::setNumber(double value) {
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(value)) {
        value = 0;
    }
    setNumber(static_cast<std::int32_t>(std::clamp(std::trunc(value), lowest, highest)));
}

platform::Point DX_NumberText::getMiddlePoint() const {
    // The game table reads this point as the field's place; the position is taken as a point
    // of the field's own coordinates, which is where the callers expect it.
    return localToGlobal({x(), y()});
}
