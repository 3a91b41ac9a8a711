#include "Atlas.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <stdexcept>

namespace bake {
namespace {

bool tryPack(const std::vector<std::pair<int, int>>& sizes, int width, int height,
             std::vector<std::pair<int, int>>& positions) {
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
        positions[static_cast<std::size_t>(rect.id)] = {rect.x, rect.y};
    }
    return true;
}

}  // namespace

Packing pack(const std::vector<std::pair<int, int>>& sizes, int maxWidth, int maxHeight) {
    long long area = 0;
    int widest = 1;
    int tallest = 1;
    for (const auto& [w, h] : sizes) {
        area += static_cast<long long>(w) * h;
        widest = std::max(widest, w);
        tallest = std::max(tallest, h);
    }
    // Candidate pages grow in steps of 64 texels, square-ish first, so small atlases stay small.
    Packing result;
    for (int side = 64; side <= std::max(maxWidth, maxHeight); side += 64) {
        for (int width : {side, std::min(side * 2, maxWidth)}) {
            const int height = std::min(side, maxHeight);
            if (width > maxWidth || width < widest || height < tallest ||
                static_cast<long long>(width) * height < area) {
                continue;
            }
            if (tryPack(sizes, width, height, result.positions)) {
                result.width = width;
                result.height = height;
                return result;
            }
        }
    }
    return {};
}

std::vector<Placement> writeAtlas(std::vector<AtlasEntry> entries, const std::string& base) {
    std::set<std::string> names;
    std::vector<std::pair<int, int>> sizes;
    for (const AtlasEntry& entry : entries) {
        if (!names.insert(entry.name).second) {
            throw std::runtime_error(base + ": two textures are named " + entry.name);
        }
        sizes.emplace_back(entry.image.width + 2 * kEntryPadding, entry.image.height + 2 * kEntryPadding);
    }
    const Packing packing = pack(sizes, kMaxPageSize, kMaxPageSize);
    if (packing.width == 0) {
        throw std::runtime_error(base + ": the textures do not fit on one 2048 by 2048 page");
    }
    Image page(packing.width, packing.height);
    std::vector<Placement> placements;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int x = packing.positions[i].first + kEntryPadding;
        const int y = packing.positions[i].second + kEntryPadding;
        page.blit(entries[i].image, x, y);
        placements.push_back({entries[i].name, x, y, entries[i].image.width, entries[i].image.height});
    }
    bleedColour(page, kEntryPadding + 1);
    const std::string file = base.substr(base.find_last_of('/') + 1) + ".png";
    writePng(page, base + ".png");

    std::sort(placements.begin(), placements.end(),
              [](const Placement& a, const Placement& b) { return a.name < b.name; });
    std::ofstream xml(base + ".xml");
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"" << file << "\">\n";
    for (const Placement& p : placements) {
        xml << "  <SubTexture name=\"" << p.name << "\" x=\"" << p.x << "\" y=\"" << p.y << "\" width=\""
            << p.width << "\" height=\"" << p.height << "\"/>\n";
    }
    xml << "</TextureAtlas>\n";
    if (!xml) {
        throw std::runtime_error("cannot write " + base + ".xml");
    }
    return placements;
}

}  // namespace bake
