/*
 * Renders a font's glyphs through FreeType into one sheet and describes them in an XML file.
 * `rasterise` turns an outline into a grey-level bitmap, `compose` lays the white fill over the
 * optional border, and `bakeFont` collects the resulting glyphs with their metrics. Kerning is
 * read while the face is still open; after that the work needs only the glyph images. Packing must
 * come before the descriptor, since it supplies the sheet size and each glyph's position.
 */
#include "Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace bake {
namespace {

// Marks that Indonesian texts and typed names commonly hold beyond Latin-1.
constexpr std::uint32_t kExtraCodes[] = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C,
                                         0x201D, 0x2022, 0x2026, 0x20AC};

// One rendered character. The offsets and the advance are known once it is rendered; `x` and `y`,
// its corner on the sheet without the padding, are set after packing.
struct Glyph {
    std::uint32_t code = 0;
    Image image;
    int xoffset = 0;
    int yoffset = 0;
    int xadvance = 0;
    int x = 0;
    int y = 0;
};

// A grey-level bitmap placed by its top-left corner in pen coordinates (y down from the baseline).
struct Coverage {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;

    // Takes pen coordinates and answers 0 outside the bitmap, so `compose` can sample fill and
    // border over their common area although their sizes differ.
    int at(int x, int y) const {
        const int lx = x - left;
        const int ly = y - top;
        if (lx < 0 || ly < 0 || lx >= width || ly >= height) {
            return 0;
        }
        return alpha[static_cast<std::size_t>(ly) * width + lx];
    }
};

// The caller keeps ownership of `glyph`: with the last argument 0 the conversion leaves it alone
// and puts a new bitmap glyph into `copy`, which is released below.
Coverage rasterise(FT_Glyph glyph) {
    FT_Glyph copy = glyph;
    if (FT_Glyph_To_Bitmap(&copy, FT_RENDER_MODE_NORMAL, nullptr, 0) != 0) {
        throw std::runtime_error("cannot rasterise a glyph");
    }
    auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(copy);
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    Coverage coverage;
    coverage.left = bitmapGlyph->left;
    // FreeType counts `top` upwards from the baseline, while y runs down here, so a bitmap
    // reaching 30 texels above the baseline gets top -30.
    coverage.top = -bitmapGlyph->top;
    coverage.width = static_cast<int>(bitmap.width);
    coverage.height = static_cast<int>(bitmap.rows);
    coverage.alpha.resize(static_cast<std::size_t>(coverage.width) * coverage.height);
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            // Rows in the FreeType buffer lie `pitch` bytes apart, which may be more than the
            // width; the copy is packed tightly, as `at` expects.
            coverage.alpha[static_cast<std::size_t>(y) * coverage.width + x] =
                bitmap.buffer[static_cast<std::ptrdiff_t>(y) * bitmap.pitch + x];
        }
    }
    FT_Done_Glyph(copy);
    return coverage;
}

// White fill over an optional dark border: straight alpha, "over" compositing.
Image compose(const Coverage& fill, const Coverage* border, std::uint32_t borderColour, int& left, int& top) {
    const Coverage& frame = border != nullptr ? *border : fill;
    // The image covers both bitmaps, and its top-left corner goes back through `left` and `top` in
    // pen coordinates, from which the caller derives the glyph's offsets.
    left = std::min(frame.left, fill.left);
    top = std::min(frame.top, fill.top);
    const int right = std::max(frame.left + frame.width, fill.left + fill.width);
    const int bottom = std::max(frame.top + frame.height, fill.top + fill.height);
    Image image(right - left, bottom - top);
    const double dark[3] = {static_cast<double>((borderColour >> 16) & 0xFF),
                            static_cast<double>((borderColour >> 8) & 0xFF),
                            static_cast<double>(borderColour & 0xFF)};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const double f = fill.at(x + left, y + top) / 255.0;
            const double s = border != nullptr ? border->at(x + left, y + top) / 255.0 : 0.0;
            // The border shows only where the fill leaves room. With f = 0.5 and s = 1 the alpha
            // is 1, and a border red of 26 gives 255 * 0.5 + 26 * 0.5 = 140.5, stored as 141.
            const double a = f + s * (1 - f);
            std::uint8_t* p = image.at(x, y);
            p[3] = static_cast<std::uint8_t>(a * 255 + 0.5);
            for (int c = 0; c < 3; ++c) {
                // Dividing by the alpha gives straight colour instead of premultiplied. Texels
                // with zero alpha take white, which also avoids a division by zero.
                const double value =
                    border == nullptr || a <= 0 ? 255.0 : (255.0 * f + dark[c] * s * (1 - f)) / a;
                p[c] = static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0) + 0.5);
            }
        }
    }
    return image;
}

}  // namespace

AtlasEntry bakeFont(const FontRecipe& font) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        throw std::runtime_error("cannot start FreeType");
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library, font.ttf.c_str(), 0, &face) != 0) {
        FT_Done_FreeType(library);
        throw std::runtime_error("cannot open the font " + font.ttf);
    }
    // A width of 0 tells FreeType to use the height for both directions; condensing is left to the
    // matrix below, where 90 percent becomes 58982 of 65536.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(font.pixelSize));
    // Condensing scales outlines and advances alike (16.16 fixed point).
    FT_Matrix condense{static_cast<FT_Fixed>(0x10000L * font.widthPercent / 100), 0, 0, 0x10000L};
    FT_Set_Transform(face, &condense, nullptr);
    FT_Stroker stroker = nullptr;
    if (font.outline > 0) {
        FT_Stroker_New(library, &stroker);
        // The stroker takes its radius in 1/64 texel, so an outline of 3 is passed as 192.
        FT_Stroker_Set(stroker, font.outline * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    }

    std::vector<std::uint32_t> codes;
    for (std::uint32_t code = 32; code <= 255; ++code) {
        // Leaves out 127 to 159, which are control codes in Latin-1.
        if (code < 127 || code >= 160) {
            codes.push_back(code);
        }
    }
    codes.insert(codes.end(), std::begin(kExtraCodes), std::end(kExtraCodes));

    // Face metrics are in 1/64 texel, hence the shift. The outline adds its width above the
    // ascender and both above and below the line: an outline of 3 raises the ascender by 3 and the
    // line height by 6.
    const int ascender = static_cast<int>(face->size->metrics.ascender >> 6) + font.outline;
    const int lineHeight = static_cast<int>(face->size->metrics.height >> 6) + 2 * font.outline;
    std::vector<Glyph> glyphs;
    for (std::uint32_t code : codes) {
        const FT_UInt index = FT_Get_Char_Index(face, code);
        // Index 0 means that the font lacks the character. It is skipped, so it gets neither a
        // place on the sheet nor a descriptor entry. Embedded bitmaps are refused because the
        // stroker needs outlines.
        if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
            continue;
        }
        FT_Glyph outline = nullptr;
        // Takes a separate copy out of the face's glyph slot, which the next load overwrites; it
        // must be released with FT_Done_Glyph.
        FT_Get_Glyph(face->glyph, &outline);
        Glyph glyph;
        glyph.code = code;
        // Adding 32 rounds the advance to the nearest texel: 1000 / 64 is 15.6 and (1000 + 32) >>
        // 6 gives 16.
        glyph.xadvance = static_cast<int>((face->glyph->advance.x + 32) >> 6) + font.outline;
        const Coverage fill = rasterise(outline);
        int left = 0;
        int top = 0;
        if (stroker != nullptr) {
            FT_Glyph stroked = outline;
            FT_Glyph_Copy(outline, &stroked);
            // Asks for the outer border (inside is false). The true flag frees the copy passed in
            // and puts the stroked glyph in its place, so `outline` survives and a single release
            // of `stroked` is enough.
            FT_Glyph_StrokeBorder(&stroked, stroker, false, true);
            const Coverage border = rasterise(stroked);
            FT_Done_Glyph(stroked);
            glyph.image = compose(fill, &border, font.outlineColour, left, top);
        } else {
            glyph.image = compose(fill, nullptr, 0, left, top);
        }
        FT_Done_Glyph(outline);
        // The outline grows the glyph to the left; the pen moves on by half of it so that
        // outlined words keep the spacing of the clear face.
        glyph.xoffset = left + font.outline / 2;
        // Converts from the baseline to the top of the line: with an ascender of 47 and a top of
        // -38 the image starts 9 texels down.
        glyph.yoffset = ascender + top;
        glyphs.push_back(std::move(glyph));
    }

    // `pairs` and `amounts` run in parallel: the same index in both describes one kerning pair.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;
    std::vector<int> amounts;
    if (FT_HAS_KERNING(face)) {
        for (const Glyph& first : glyphs) {
            for (const Glyph& second : glyphs) {
                FT_Vector kerning{};
                FT_Get_Kerning(face, FT_Get_Char_Index(face, first.code),
                               FT_Get_Char_Index(face, second.code), FT_KERNING_DEFAULT, &kerning);
                // The default mode answers grid-fitted values in 1/64 texel, so the shift is
                // exact: -128 becomes -2. Pairs that come to 0 are left out of the descriptor.
                const int amount = static_cast<int>(kerning.x >> 6);
                if (amount != 0) {
                    pairs.emplace_back(first.code, second.code);
                    amounts.push_back(amount);
                }
            }
        }
    }
    if (stroker != nullptr) {
        FT_Stroker_Done(stroker);
    }
    // The face and the stroker belong to the library and have to go before it. The glyph images
    // hold their own pixels and remain usable.
    FT_Done_Face(face);
    FT_Done_FreeType(library);

    constexpr int kPad = 2;
    std::vector<std::pair<int, int>> sizes;
    for (const Glyph& glyph : glyphs) {
        // Padding is added on both sides, so a glyph of 20 by 30 texels takes up 24 by 34. This
        // keeps neighbours apart when the sheet is filtered.
        sizes.emplace_back(glyph.image.width + 2 * kPad, glyph.image.height + 2 * kPad);
    }
    const Packing packing = pack(sizes, kMaxPageSize / 2, kMaxPageSize);
    if (packing.width == 0) {
        throw std::runtime_error(font.name + ": the glyphs do not fit one sheet");
    }
    Image sheet(packing.width, packing.height);
    if (font.outline == 0) {
        // A clear face is white everywhere, so filtering at glyph edges never darkens it.
        for (std::size_t i = 0; i < sheet.pixels.size(); i += 4) {
            sheet.pixels[i] = sheet.pixels[i + 1] = sheet.pixels[i + 2] = 255;
        }
    }
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        // Relies on `pack` answering the positions in the order of `sizes`. The padding is added
        // back so that the coordinates point at the glyph itself.
        glyphs[i].x = packing.positions[i].first + kPad;
        glyphs[i].y = packing.positions[i].second + kPad;
        sheet.blit(glyphs[i].image, glyphs[i].x, glyphs[i].y);
    }

    std::ofstream fnt(font.descriptor);
    fnt << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<font>\n";
    fnt << "  <info face=\"" << font.name << "\" size=\"" << font.pixelSize
        << "\" bold=\"0\" italic=\"0\" unicode=\"1\" smooth=\"1\" aa=\"1\" outline=\"" << font.outline
        << "\"/>\n";
    fnt << "  <common lineHeight=\"" << lineHeight << "\" base=\"" << ascender << "\" scaleW=\""
        << sheet.width << "\" scaleH=\"" << sheet.height << "\" pages=\"1\"/>\n";
    fnt << "  <pages>\n    <page id=\"0\" file=\"" << font.pageFile << "\"/>\n  </pages>\n";
    fnt << "  <chars count=\"" << glyphs.size() << "\">\n";
    for (const Glyph& g : glyphs) {
        fnt << "    <char id=\"" << g.code << "\" x=\"" << g.x << "\" y=\"" << g.y << "\" width=\""
            << g.image.width << "\" height=\"" << g.image.height << "\" xoffset=\"" << g.xoffset
            << "\" yoffset=\"" << g.yoffset << "\" xadvance=\"" << g.xadvance
            << "\" page=\"0\" chnl=\"15\"/>\n";
    }
    fnt << "  </chars>\n  <kernings count=\"" << pairs.size() << "\">\n";
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        fnt << "    <kerning first=\"" << pairs[i].first << "\" second=\"" << pairs[i].second
            << "\" amount=\"" << amounts[i] << "\"/>\n";
    }
    fnt << "  </kernings>\n</font>\n";
    // Stream errors persist, so this one test also catches a descriptor that could not be opened.
    if (!fnt) {
        throw std::runtime_error("cannot write " + font.descriptor);
    }
    return {font.name, std::move(sheet)};
}

}  // namespace bake
