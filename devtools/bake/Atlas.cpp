/*
 * Lays pictures out on one texture page and writes it as a PNG, with an XML file that tells where
 * each picture stands. writeAtlas pads the sizes, lets pack choose a page, copies the pictures in
 * and asks opaqueArea for a fully opaque rectangle within each. Entries, sizes and positions share
 * one index until the placements are sorted by name at the end.
 */
#include "Atlas.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <stdexcept>

namespace bake {
namespace {

// Tries one page size. On failure `positions` is left untouched, so pack can hand the same vector
// to each try.
bool tryPack(const std::vector<std::pair<int, int>>& sizes, int width, int height,
             std::vector<std::pair<int, int>>& positions) {
    // With as many nodes as the page is wide, stb_rect_pack can place at any texel and need not
    // round widths up.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), static_cast<int>(nodes.size()));
    stbrp_setup_heuristic(&context, STBRP_HEURISTIC_Skyline_BL_sortHeight);
    std::vector<stbrp_rect> rects(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        rects[i].id = static_cast<int>(i);
        rects[i].w = sizes[i].first;
        rects[i].h = sizes[i].second;
    }
    if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) {
        return false;
    }
    positions.assign(sizes.size(), {0, 0});
    for (const stbrp_rect& rect : rects) {
        // The id carries the index into `sizes`, so the positions match the input whatever order
        // the rectangles come back in.
        positions[static_cast<std::size_t>(rect.id)] = {rect.x, rect.y};
    }
    return true;
}

bool opaqueRun(const Image& image, int x0, int y0, int dx, int dy, int length) {
    for (int i = 0; i < length; ++i) {
        if (image.at(x0 + i * dx, y0 + i * dy)[3] != 255) {
            return false;
        }
    }
    return true;
}

// The opaque run through the centre along one axis, then grown along the other axis for as
// long as each further line is opaque over the whole run.
Placement growFromCentre(const Image& image, bool rowFirst) {
    const int along = rowFirst ? image.width : image.height;
    const int across = rowFirst ? image.height : image.width;
    const int centre = across / 2;
    auto opaque = [&](int a, int c) {
        return rowFirst ? image.at(a, c)[3] == 255 : image.at(c, a)[3] == 255;
    };
    // The run is half-open and starts from the centre pixel, which opaqueArea has already found
    // opaque. On an axis of 10 with pixels 2 to 7 opaque, start goes from 5 down to 2 and end up
    // to 8, a length of 6.
    int start = along / 2;
    int end = start;
    while (start > 0 && opaque(start - 1, centre)) {
        --start;
    }
    while (end < along && opaque(end, centre)) {
        ++end;
    }
    auto lineOpaque = [&](int c) {
        return rowFirst ? opaqueRun(image, start, c, 1, 0, end - start)
                        : opaqueRun(image, c, start, 0, 1, end - start);
    };
    int first = centre;
    // The centre line needs no test, since the run was measured on it.
    int last = centre + 1;
    while (first > 0 && lineOpaque(first - 1)) {
        --first;
    }
    while (last < across && lineOpaque(last)) {
        ++last;
    }
    Placement area;
    if (rowFirst) {
        area.opaqueX = start;
        area.opaqueY = first;
        area.opaqueWidth = end - start;
        area.opaqueHeight = last - first;
    } else {
        area.opaqueX = first;
        area.opaqueY = start;
        area.opaqueWidth = last - first;
        area.opaqueHeight = end - start;
    }
    return area;
}

}  // namespace

// Grows a rectangle around the centre pixel both ways and keeps the larger, rows first on a tie.
// Where the centre row is 20 wide but the body around it only 4 wide and 10 tall, rows give 20 by
// 1 and columns 4 by 10, so columns win.
Placement opaqueArea(const Image& image) {
    if (image.width <= 0 || image.height <= 0 || image.at(image.width / 2, image.height / 2)[3] != 255) {
        return {};
    }
    Placement byRows = growFromCentre(image, true);
    Placement byColumns = growFromCentre(image, false);
    auto area = [](const Placement& p) {
        return static_cast<long long>(p.opaqueWidth) * p.opaqueHeight;
    };
    return area(byRows) >= area(byColumns) ? byRows : byColumns;
}

Packing pack(const std::vector<std::pair<int, int>>& sizes, int maxWidth, int maxHeight) {
    long long area = 0;
    int widest = 1;
    int tallest = 1;
    for (const auto& [w, h] : sizes) {
        area += static_cast<long long>(w) * h;
        widest = std::max(widest, w);
        tallest = std::max(tallest, h);
    }
    // Every page of whole steps of 64 texels that could hold them, the smallest first and the
    // more square of two alike: pages of a fixed shape leave half of a page empty where two
    // pictures of the stage's size would stand one above the other.
    constexpr int kStep = 64;
    std::vector<std::pair<int, int>> candidates;
    for (int width = kStep; width <= maxWidth; width += kStep) {
        for (int height = kStep; height <= maxHeight; height += kStep) {
            // The area is only a lower bound, and the packer may still refuse the page. Two
            // pictures of 100 by 100 need 20000 texels: 128 by 128 is skipped, 128 by 192 is tried
            // and fails, and a page of 128 by 256 texels holds them.
            if (width >= widest && height >= tallest && static_cast<long long>(width) * height >= area) {
                candidates.emplace_back(width, height);
            }
        }
    }
    std::sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        const long long areaA = static_cast<long long>(a.first) * a.second;
        const long long areaB = static_cast<long long>(b.first) * b.second;
        if (areaA != areaB) {
            return areaA < areaB;
        }
        return std::abs(a.first - a.second) < std::abs(b.first - b.second);
    });
    Packing result;
    for (const auto& [width, height] : candidates) {
        if (tryPack(sizes, width, height, result.positions)) {
            result.width = width;
            result.height = height;
            return result;
        }
    }
    // No candidate took all the pictures; writeAtlas knows this by a width of 0.
    return {};
}

std::vector<Placement> writeAtlas(std::vector<AtlasEntry> entries, const std::string& base) {
    std::set<std::string> names;
    std::vector<std::pair<int, int>> sizes;
    for (const AtlasEntry& entry : entries) {
        // Checked before a file is written, as the XML tells its entries apart by name.
        if (!names.insert(entry.name).second) {
            throw std::runtime_error(base + ": two textures are named " + entry.name);
        }
        // The padding goes on both sides of a picture, so neighbours stand at least twice
        // kEntryPadding apart.
        sizes.emplace_back(entry.image.width + 2 * kEntryPadding, entry.image.height + 2 * kEntryPadding);
    }
    const Packing packing = pack(sizes, kMaxPageSize, kMaxPageSize);
    if (packing.width == 0) {
        throw std::runtime_error(base + ": the textures do not fit on one 2048 by 2048 page");
    }
    Image page(packing.width, packing.height);
    std::vector<Placement> placements;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Steps over the padding, so that the position recorded is that of the picture itself.
        const int x = packing.positions[i].first + kEntryPadding;
        const int y = packing.positions[i].second + kEntryPadding;
        page.blit(entries[i].image, x, y);
        // opaqueArea fills in only the opaque fields, measured from the picture's own corner and
        // not the page's. The other fields are set below.
        Placement placement = opaqueArea(entries[i].image);
        placement.name = entries[i].name;
        placement.x = x;
        placement.y = y;
        placement.width = entries[i].image.width;
        placement.height = entries[i].image.height;
        placements.push_back(std::move(placement));
    }
    // Has to come after the last blit and before the page is written, or the PNG would lack its
    // effect.
    bleedColour(page, kEntryPadding + 1);
    // The XML names the image without its directory: a base of out/ui gives ui.png. Without a
    // slash, npos + 1 wraps to 0 and the whole base is kept.
    const std::string file = base.substr(base.find_last_of('/') + 1) + ".png";
    writePng(page, base + ".png");

    // Makes the XML's order independent of the order of the entries. From here on, a placement's
    // index no longer matches its entry's.
    std::sort(placements.begin(), placements.end(),
              [](const Placement& a, const Placement& b) { return a.name < b.name; });
    std::ofstream xml(base + ".xml");
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"" << file << "\">\n";
    for (const Placement& p : placements) {
        xml << "  <SubTexture name=\"" << p.name << "\" x=\"" << p.x << "\" y=\"" << p.y << "\" width=\""
            << p.width << "\" height=\"" << p.height << "\"";
        // A picture without an opaque area gets no opaque attributes at all.
        if (p.opaqueWidth > 0 && p.opaqueHeight > 0) {
            xml << " opaqueX=\"" << p.opaqueX << "\" opaqueY=\"" << p.opaqueY << "\" opaqueWidth=\""
                << p.opaqueWidth << "\" opaqueHeight=\"" << p.opaqueHeight << "\"";
        }
        xml << "/>\n";
    }
    xml << "</TextureAtlas>\n";
    // A stream stays failed once it has failed, so this one test covers the opening and the writes
    // above.
    if (!xml) {
        throw std::runtime_error("cannot write " + base + ".xml");
    }
    return placements;
}

}  // namespace bake
