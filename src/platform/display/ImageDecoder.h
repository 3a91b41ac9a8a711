#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/display/Painter.h"

namespace platform {

/// Turns the bytes of a PNG or JPEG file into pixels. The window's image library implements it.
class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    /// Empty when the bytes are not a picture it can read.
    virtual std::optional<Bitmap> decode(std::span<const std::uint8_t> bytes) = 0;
};

}  // namespace platform
