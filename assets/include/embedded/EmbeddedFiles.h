#pragma once

#include <span>
#include <string_view>
#include <vector>

/// The files baked into the program: atlases, fonts, skeletons, sounds, the splash picture and
/// the window icon, by the paths listed in assets/README.md ("original/back0.png",
/// "startup/atlas.xml", "fonts/DejaVuSans.ttf", ...). They live for the whole run.
namespace embedded {

/// The bytes of the file at `path`; an empty span when no such file is embedded.
std::span<const unsigned char> file(std::string_view path);

/// The paths that begin with `prefix`, in byte order; every path for an empty prefix.
std::vector<std::string_view> list(std::string_view prefix);

}  // namespace embedded
