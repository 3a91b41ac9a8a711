/*
 * Serves glyphs from font files through FreeType, keeping each one rasterised on shared 512-pixel
 * pages. A request is turned into a style, a whole pixel size and a character; the first such
 * request draws the glyph, finds it a place on a page and marks that page dirty, and later ones
 * read the cache. Dirty pages are uploaded before a glyph's texture is cut from them. Measures are
 * kept in device pixels and scaled to points only when a glyph is handed out.
 */
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

#include "platform/text/SystemFont.h"

namespace platform {

namespace {

constexpr int kPageSize = 512;
constexpr int kPadding = 1;  // keeps filtering from reaching a neighbour
constexpr int kLargestPixelSize = 256;

enum Style { Regular, Bold, Italic, StyleCount };

// Keyed by pixels rather than points, so 12 points at scale 2 and 24 points at scale 1 share one
// 24-pixel raster.
struct Key {
    int style;
    int pixelSize;
    char32_t c;
    friend bool operator<(const Key& a, const Key& b) {
        return std::tie(a.style, a.pixelSize, a.c) < std::tie(b.style, b.pixelSize, b.c);
    }
};

/// A glyph as rasterised, in device pixels.
struct Raster {
    // False also records a character that the face lacks or cannot draw, so it is not looked up
    // again.
    bool present = false;
    float advance = 0;
    int left = 0;  ///< From the pen to the bitmap's left edge.
    int top = 0;   ///< From the baseline up to the bitmap's top edge.
    int width = 0;
    int height = 0;
    // Stays -1 for a glyph without a bitmap on a page; its advance still counts.
    int page = -1;
    int x = 0;  ///< On the page.
    int y = 0;
};

// Filled in shelves: glyphs go side by side from left to right, and a new shelf starts below the
// tallest glyph of the one before.
struct Page {
    Bitmap pixels;
    Texture texture;
    bool dirty = false;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};

}  // namespace

struct SystemFont::State {
    Painter& painter;
    SystemFontFaces files;  ///< FreeType reads the faces from these bytes for as long as they are open.
    FT_Library library = nullptr;
    FT_Face faces[StyleCount] = {nullptr, nullptr, nullptr};
    std::map<Key, Raster> glyphs;
    std::vector<Page> pages;

    explicit State(Painter& p) : painter(p) {}
    ~State() {
        // Faces go before the library, because closing the library also releases the faces it
        // still has. Both checks are needed when the constructor throws halfway.
        for (FT_Face face : faces) {
            if (face != nullptr) {
                FT_Done_Face(face);
            }
        }
        if (library != nullptr) {
            FT_Done_FreeType(library);
        }
    }

    FT_Face open(std::span<const std::uint8_t> bytes) const {
        FT_Face face = nullptr;
        if (bytes.empty() ||
            FT_New_Memory_Face(library, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face) != 0) {
            return nullptr;
        }
        return face;
    }

    // There is no face for bold and italic together: bold wins where its face was opened, then
    // italic, then regular. The face chosen is therefore never null once construction has
    // succeeded.
    int styleOf(bool bold, bool italic) const {
        if (bold && faces[Bold] != nullptr) {
            return Bold;
        }
        if (italic && faces[Italic] != nullptr) {
            return Italic;
        }
        return Regular;
    }

    static int pixelSizeOf(float size, float pixelScale) {
        return std::clamp(static_cast<int>(std::lround(size * pixelScale)), 1, kLargestPixelSize);
    }

    /// Finds room on a page for a bitmap of this size, opening a new page when all are full.
    int place(int w, int h, int& x, int& y) {
        // Refusing what no empty page could hold is what lets the loop below end: a new page is
        // sure to have room.
        if (w + 2 * kPadding > kPageSize || h + 2 * kPadding > kPageSize) {
            return -1;
        }
        for (std::size_t i = 0;; ++i) {
            if (i == pages.size()) {
                Page page;
                page.pixels = {kPageSize, kPageSize,
                               std::vector<std::uint8_t>(std::size_t{kPageSize} * kPageSize * 4, 255)};
                // White everywhere, so that filtering never darkens an edge; coverage is the alpha.
                for (std::size_t p = 3; p < page.pixels.rgba.size(); p += 4) {
                    page.pixels.rgba[p] = 0;
                }
                pages.push_back(std::move(page));
            }
            Page& page = pages[i];
            if (page.shelfX + w + 2 * kPadding > kPageSize) {
                // The shelf is closed even if this glyph then fails to fit below it and goes to a
                // later page.
                page.shelfY += page.shelfHeight + kPadding;
                page.shelfX = 0;
                page.shelfHeight = 0;
            }
            if (page.shelfY + h + 2 * kPadding <= kPageSize) {
                x = page.shelfX + kPadding;
                y = page.shelfY + kPadding;
                // Only one padding is added, since neighbours share it: a glyph 10 wide sits at x
                // = 1 and the next one at x = 12, with column 11 blank between them.
                page.shelfX += w + kPadding;
                page.shelfHeight = std::max(page.shelfHeight, h);
                return static_cast<int>(i);
            }
        }
    }

    const Raster& rasterise(const Key& key) {
        auto found = glyphs.find(key);
        if (found != glyphs.end()) {
            return found->second;
        }
        Raster raster;
        FT_Face face = faces[key.style];
        // Index 0 is FreeType's mark for a character that the face does not have.
        FT_UInt index = FT_Get_Char_Index(face, key.c);
        if (index != 0 && FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(key.pixelSize)) == 0 &&
            FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
            FT_GlyphSlot slot = face->glyph;
            const FT_Bitmap& bitmap = slot->bitmap;
            raster.present = true;
            // FreeType gives the advance in 64ths of a pixel, so 640 is 10 pixels.
            raster.advance = static_cast<float>(slot->advance.x) / 64.0f;
            raster.left = slot->bitmap_left;
            raster.top = slot->bitmap_top;
            raster.width = static_cast<int>(bitmap.width);
            raster.height = static_cast<int>(bitmap.rows);
            if (raster.width > 0 && raster.height > 0 && bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
                // May add a page and so move the others in memory; the reference to the page is
                // taken only afterwards.
                raster.page = place(raster.width, raster.height, raster.x, raster.y);
                if (raster.page >= 0) {
                    Page& page = pages[static_cast<std::size_t>(raster.page)];
                    for (int row = 0; row < raster.height; ++row) {
                        for (int col = 0; col < raster.width; ++col) {
                            std::size_t at =
                                (static_cast<std::size_t>(raster.y + row) * kPageSize + raster.x + col) * 4;
                            // Only the alpha is written, leaving the colour white. Source rows are
                            // `pitch` bytes apart, which can be more than the width.
                            page.pixels.rgba[at + 3] = bitmap.buffer[row * bitmap.pitch + col];
                        }
                    }
                    page.dirty = true;
                }
            }
        }
        // Map entries stay where they are as others are added, so the returned reference outlives
        // later calls.
        return glyphs.emplace(key, raster).first->second;
    }

    void upload() {
        for (Page& page : pages) {
            if (page.dirty) {
                // Glyphs are only ever added to a page, so text laid out before finds its own
                // where they were. Where the painter cannot replace the pixels, that text
                // keeps the texture it was made with.
                if (!page.texture.valid() || !painter.updateTexture(page.texture.id(), page.pixels)) {
                    page.texture = Texture::fromBitmap(painter, page.pixels, 1, true);
                }
                page.dirty = false;
            }
        }
    }

    // Taken from the regular face for every style, so bold and italic text stands on the same
    // baseline.
    float ascender(float size) const {
        FT_Face face = faces[Regular];
        return static_cast<float>(face->ascender) * size / static_cast<float>(face->units_per_EM);
    }
};

SystemFont::SystemFont(Painter& painter, SystemFontFaces faces) : state_(std::make_unique<State>(painter)) {
    state_->files = faces;
    if (FT_Init_FreeType(&state_->library) != 0) {
        throw std::runtime_error("The font library could not start.");
    }
    state_->faces[Regular] = state_->open(state_->files.regular);
    // The regular face is required, and must be scalable because ascender and line height are
    // worked out from its design units. Bold and italic may be missing and are then replaced by
    // styleOf().
    if (state_->faces[Regular] == nullptr || !FT_IS_SCALABLE(state_->faces[Regular])) {
        throw std::invalid_argument("unreadable font file");
    }
    state_->faces[Bold] = state_->open(state_->files.bold);
    state_->faces[Italic] = state_->open(state_->files.italic);
}

SystemFont::~SystemFont() = default;

// Rasterises the whole text before uploading, so a page that gains many glyphs is sent once rather
// than once for each glyph.
void SystemFont::prepare(std::u32string_view text, float size, float pixelScale, bool bold, bool italic) {
    int style = state_->styleOf(bold, italic);
    int pixelSize = State::pixelSizeOf(size, pixelScale > 0 ? pixelScale : 1);
    for (char32_t c : text) {
        state_->rasterise({style, pixelSize, c});
    }
    state_->upload();
}

bool SystemFont::glyph(char32_t c, float size, float pixelScale, bool bold, bool italic, Glyph& out) {
    int pixelSize = State::pixelSizeOf(size, pixelScale > 0 ? pixelScale : 1);
    const Raster& r = state_->rasterise({state_->styleOf(bold, italic), pixelSize, c});
    if (!r.present) {
        return false;
    }
    // Does nothing after prepare(), but a glyph asked for on its own may have just been drawn, and
    // its page needs a texture before one can be cut from it.
    state_->upload();
    // Drawn for a whole number of pixels; scaled back to the size asked for, so that a
    // size that rounds keeps its layout.
    float toPoints = size / static_cast<float>(pixelSize);
    out.advance = r.advance * toPoints;
    // The box is measured from the pen and from the top of the line, with y downwards; FreeType's
    // `top` counts up from the baseline, hence the subtraction.
    out.box = {static_cast<float>(r.left) * toPoints,
               state_->ascender(size) - static_cast<float>(r.top) * toPoints,
               static_cast<float>(r.width) * toPoints, static_cast<float>(r.height) * toPoints};
    out.texture = Texture{};
    if (r.page >= 0) {
        out.texture = state_->pages[static_cast<std::size_t>(r.page)].texture.subTexture(
            {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
             static_cast<float>(r.height)});
    }
    return true;
}

float SystemFont::lineHeight(float size) const {
    FT_Face face = state_->faces[Regular];
    // Not rounded to pixels: a height of 2400 on an em of 2000 gives 12 points at size 10.
    return static_cast<float>(face->height) * size / static_cast<float>(face->units_per_EM);
}

std::vector<Bitmap> SystemFont::pages() const {
    std::vector<Bitmap> out;
    for (const Page& page : state_->pages) {
        out.push_back(page.pixels);
    }
    return out;
}

}  // namespace platform
