#pragma once

#include <memory>

#include "platform/display/ImageDecoder.h"

namespace platform {

/// The decoder of PNG and JPEG files that the program uses. Safe on any thread.
std::unique_ptr<ImageDecoder> makeImageDecoder();

}  // namespace platform
