#pragma once

#include "platform/base/Geometry.h"
#include "platform/display/Painter.h"

/// The part of a drawn frame that shows the stage, `viewport` in the frame's pixels, brought
/// to `width` by `height` pixels: each pixel is the average of the frame pixels it covers, or
/// the nearest one when the stage was drawn smaller. Parts of the viewport outside the frame
/// read as black. Empty when the frame or the size is.
platform::Bitmap stagePicture(const platform::Bitmap& frame, platform::Rect viewport, int width, int height);
