#pragma once

#include <cstdint>
#include <string>

#include "platform/text/TextField.h"

/// Sets the font, size, colour and alignments of a dialog's, banner's or tooltip's text and
/// lets it shrink to fit its box, as every one of their text-format operations does.
void formatShrinkingText(platform::TextField& field, const std::string& font, float size,
                         std::uint32_t colour, platform::HorizontalAlign horizontal,
                         platform::VerticalAlign vertical);
