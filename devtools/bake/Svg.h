#pragma once

#include <string>

#include "Image.h"

namespace bake {

/// Renders an SVG document at `scale` texels per unit of its own width and height; a drawing
/// 64 by 86 units wide gives 128 by 172 texels at scale 2. `origin` names the document in errors.
/// Throws std::runtime_error when the document cannot be read or has no size.
Image renderSvg(const std::string& document, double scale, const std::string& origin);

/// Renders at an explicit size in texels, stretching the drawing to it.
Image renderSvgToSize(const std::string& document, int width, int height, const std::string& origin);

/// Reads a whole file; throws std::runtime_error when it cannot be read.
std::string readFile(const std::string& path);

}  // namespace bake
