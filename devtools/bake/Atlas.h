#pragma once

#include <string>
#include <vector>

#include "Image.h"

namespace bake {

/// One picture that goes into an atlas under its texture name.
struct AtlasEntry {
    std::string name;
    Image image;
};

/// Where an entry landed on the page, in texels.
struct Placement {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    /// A rectangle of the entry, in its own texels, where every texel is fully opaque; empty
    /// when its centre is not. The client leaves out what such a rectangle hides.
    int opaqueX = 0;
    int opaqueY = 0;
    int opaqueWidth = 0;
    int opaqueHeight = 0;
};

/// A large rectangle of fully opaque texels around the image's centre, as a Placement's
/// opaque area; all zero when the centre texel is not opaque.
Placement opaqueArea(const Image& image);

inline constexpr int kMaxPageSize = 2048;
inline constexpr int kEntryPadding = 2;  ///< Texels of bled colour around every entry.

/// Packs the entries onto the smallest page that holds them (at most 2048 by 2048), bleeds their
/// edge colours into the padding, and writes `<base>.png` with its descriptor `<base>.xml`.
/// Throws std::runtime_error when the entries do not fit or two share a name.
std::vector<Placement> writeAtlas(std::vector<AtlasEntry> entries, const std::string& base);

/// Packs rectangles of the given sizes (padding included by the caller) into a page of at most
/// `maxWidth` by `maxHeight`; answers the page size and the positions, or an empty page size when
/// they cannot fit.
struct Packing {
    int width = 0;
    int height = 0;
    std::vector<std::pair<int, int>> positions;
};
Packing pack(const std::vector<std::pair<int, int>>& sizes, int maxWidth, int maxHeight);

}  // namespace bake
