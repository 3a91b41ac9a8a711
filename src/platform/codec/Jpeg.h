#pragma once

#include <optional>
#include <string>

#include "platform/display/Painter.h"

namespace platform {

/// A rectangle of whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The quality that pictures sent to the server use.
inline constexpr int kDefaultJpegQuality = 80;

/// Encodes a rectangle of a bitmap as a baseline JPEG file in memory, at `quality` from 1 to 100
/// (values outside are clamped). Alpha is dropped. Nothing when the rectangle is empty or does
/// not lie wholly inside the bitmap.
std::optional<std::string> encodeJpeg(const Bitmap& image, PixelRect area, int quality = kDefaultJpegQuality);

}  // namespace platform
