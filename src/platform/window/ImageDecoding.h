#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "platform/display/ImageDecoder.h"
#include "platform/display/Texture.h"

namespace platform {

/// The decoder of PNG and JPEG files that the program uses. Safe on any thread.
std::unique_ptr<ImageDecoder> makeImageDecoder();

/// A texture of the PNG picture in `bytes`, whose pixels the painter decodes when it needs
/// them and again after a lost context, instead of keeping a decoded copy. The bytes must
/// outlive every copy of the texture, as the program's embedded files do. Empty when the
/// bytes do not begin as a PNG file.
std::optional<Texture> deferredPicture(Painter& painter, std::span<const std::uint8_t> bytes, float scale = 1,
                                       bool smooth = true);

}  // namespace platform
