/*
 * Turns HTML or plain text into a flat list of rectangles that can be painted later without the
 * layout library. For HTML, litehtml does the parsing and placing and calls back into a container,
 * which measures text while the page is rendered and appends pieces, words and textures while it
 * is drawn. Both phases must add up glyph advances in the same way, or text would leave the boxes
 * reserved for it. Addresses the caller gave no picture for are recorded as refused instead of
 * being fetched. Plain text skips litehtml and goes through the text layout, filling the same
 * result type.
 */
#include "platform/controls/html/PageLayout.h"

#include <litehtml.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

#include "platform/text/Font.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

namespace platform::html {

namespace {

// Packs alpha into the top byte, then red, green and blue: opaque red becomes 0xFFFF0000. The
// casts come before the shifts because a byte would be promoted to signed int, where an alpha of
// 128 or more reaches the sign bit.
std::uint32_t argbOf(const litehtml::web_color& c) {
    return (static_cast<std::uint32_t>(c.alpha) << 24) | (static_cast<std::uint32_t>(c.red) << 16) |
           (static_cast<std::uint32_t>(c.green) << 8) | c.blue;
}

Rect rectOf(const litehtml::position& p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.width),
            static_cast<float>(p.height)};
}

/// Whether `html` holds a <br> tag at `at` (any case, with or without attributes or a slash),
/// and where the tag ends.
std::size_t lineBreakEnd(std::string_view html, std::size_t at) {
    // A tag needs at least four characters, so a trailing "<br" without more text is no match, and
    // the reads up to at + 3 stay within the view.
    if (at + 3 >= html.size() || html[at] != '<' ||
        std::tolower(static_cast<unsigned char>(html[at + 1])) != 'b' ||
        std::tolower(static_cast<unsigned char>(html[at + 2])) != 'r') {
        return std::string_view::npos;
    }
    const char after = html[at + 3];
    // The character after the name must end it, which keeps tags such as <broken> from counting as
    // breaks.
    if (after != '>' && after != '/' && std::isspace(static_cast<unsigned char>(after)) == 0) {
        return std::string_view::npos;
    }
    // The search starts at the character just checked, since that may already be the closing
    // bracket: "<br>" at 0 finds it at 3 and returns 4. An unclosed tag gives npos, the same as no
    // tag.
    const std::size_t close = html.find('>', at + 3);
    return close == std::string_view::npos ? close : close + 1;
}

/// The layout lets a line that holds nothing but its break collapse to no height, where a
/// page means an empty line: each break that directly follows another gets a non-breaking
/// space to stand on.
std::string withEmptyLines(std::string_view html) {
    std::string out;
    out.reserve(html.size());
    std::size_t i = 0;
    while (i < html.size()) {
        const std::size_t end = lineBreakEnd(html, i);
        if (end == std::string_view::npos) {
            // Whatever is not a break is copied byte by byte, so multi-byte characters pass
            // through unchanged.
            out += html[i++];
            continue;
        }
        out.append(html.substr(i, end - i));
        i = end;
        // This only looks ahead: i stays behind the tag, so later turns still copy the white
        // space. "a<br> <br>b" becomes "a<br>&nbsp; <br>b", while a single break gains nothing.
        std::size_t next = i;
        while (next < html.size() && std::isspace(static_cast<unsigned char>(html[next])) != 0) {
            ++next;
        }
        if (lineBreakEnd(html, next) != std::string_view::npos) {
            out += "&nbsp;";
        }
    }
    return out;
}

/// The page's view of the device: measures and draws text with a font of the registry,
/// fills boxes and borders, shows pictures it was given and fetches nothing at all.
class Container final : public litehtml::document_container {
public:
    // The style, the pictures and the output page are held by reference and must outlive the
    // container. The font may be null when the style names one that is not found; text then
    // measures as zero and is not drawn.
    Container(const PageStyle& style, float width, const std::map<std::string, Texture, std::less<>>& images,
              LaidOutPage& out)
        : style_(style), width_(width), images_(images), out_(out), font_(findFont(style.fontName)) {}

    // Handles are positions in faces_ counted from one. The family name the page asks for is
    // ignored: every face uses the style's font and differs only in size, weight, slant and
    // decoration.
    litehtml::uint_ptr create_font(const litehtml::tchar_t*, int size, int weight,
                                   litehtml::font_style italic, unsigned int decoration,
                                   litehtml::font_metrics* fm) override {
        Face face{static_cast<float>(size), weight >= 600, italic == litehtml::fontStyleItalic, decoration};
        // Without a font the line height is estimated from the size, so lines keep their height.
        // Size 16 gives 19.2, hence height 20, ascent 15, descent 5 and x-height 8.
        float lineHeight = font_ ? font_->lineHeight(face.size) : face.size * 1.2f;
        if (fm != nullptr) {
            fm->height = static_cast<int>(std::ceil(lineHeight));
            fm->ascent = static_cast<int>(std::lround(lineHeight * 0.8f));
            // Taken as the remainder, not rounded by itself, so that ascent and descent add up to
            // exactly the height.
            fm->descent = fm->height - fm->ascent;
            fm->x_height = static_cast<int>(std::lround(face.size * 0.5f));
            // Spaces need drawing only when a line runs under or through them; otherwise the
            // decoration would break between words.
            fm->draw_spaces = (decoration & (litehtml::font_decoration_underline |
                                             litehtml::font_decoration_linethrough)) != 0;
        }
        faces_.push_back(face);
        return faces_.size();  // 0 stays "no font"
    }
    // Faces stay until the container goes, because removing one would shift the handles of those
    // after it.
    void delete_font(litehtml::uint_ptr) override {}

    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override {
        const Face* face = faceOf(hFont);
        if (face == nullptr || !font_) {
            return 0;
        }
        float pen = 0;
        char32_t previous = 0;
        std::u32string chars = decodeUtf8(text);
        // The whole run is handed to the font before its glyphs are asked for one by one below.
        font_->prepare(chars, face->size, style_.pixelScale, face->bold, face->italic);
        for (char32_t c : chars) {
            Glyph g;
            // A character without a glyph adds no width and leaves previous alone, so kerning
            // applies between the neighbours that are actually shown. draw_text skips it in the
            // same way.
            if (font_->glyph(c, face->size, style_.pixelScale, face->bold, face->italic, g)) {
                pen += g.advance + (previous != 0 ? font_->kerning(previous, c, face->size) : 0);
                previous = c;
            }
        }
        // Rounded once at the end, so fractions do not pile up: three advances of 5.4 give 16,
        // where rounding each would give 15.
        return static_cast<int>(std::lround(pen));
    }

    // Walks the run with the same advances and kerning as text_width, adding a textured piece per
    // visible glyph. Without a face or font it returns early, so the text is not listed among the
    // words either.
    void draw_text(litehtml::uint_ptr, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                   litehtml::web_color color, const litehtml::position& pos) override {
        const Face* face = faceOf(hFont);
        if (face == nullptr || !font_) {
            return;
        }
        std::u32string chars = decodeUtf8(text);
        std::uint32_t argb = argbOf(color);
        float pen = static_cast<float>(pos.x);
        char32_t previous = 0;
        for (char32_t c : chars) {
            Glyph g;
            if (!font_->glyph(c, face->size, style_.pixelScale, face->bold, face->italic, g)) {
                continue;
            }
            pen += previous != 0 ? font_->kerning(previous, c, face->size) : 0;
            // A glyph with no picture, such as a space, only moves the pen.
            if (!g.box.empty() && g.texture.valid()) {
                addTextured({pen + g.box.x, static_cast<float>(pos.y) + g.box.y, g.box.width, g.box.height},
                            g.texture, argb);
            }
            pen += g.advance;
            previous = c;
        }
        float lineHeight = font_->lineHeight(face->size);
        float width = pen - static_cast<float>(pos.x);
        // Decorations are fills one point high, as wide as the pen has travelled. With a line
        // height of 20 the underline lies 17 below the top and the strike-through 10.
        if ((face->decoration & litehtml::font_decoration_underline) != 0) {
            fill({static_cast<float>(pos.x), static_cast<float>(pos.y) + lineHeight * 0.85f, width, 1}, argb);
        }
        if ((face->decoration & litehtml::font_decoration_linethrough) != 0) {
            fill({static_cast<float>(pos.x), static_cast<float>(pos.y) + lineHeight * 0.5f, width, 1}, argb);
        }
        std::string word(text);
        // Runs of mere white space are left out of the words. List numbers do get in, as they are
        // drawn through this method too.
        if (word.find_first_not_of(" \t\n\r") != std::string::npos) {
            out_.words.push_back(std::move(word));
        }
    }

    // Multiplying first keeps the integer division useful: 10 pt gives 13 px, whereas 4 / 3 alone
    // would be 1.
    int pt_to_px(int pt) const override { return pt * 4 / 3; }
    int get_default_font_size() const override { return static_cast<int>(std::lround(style_.fontSize)); }
    const litehtml::tchar_t* get_default_font_name() const override { return style_.fontName.c_str(); }

    void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override {
        if (marker.marker_type == litehtml::list_style_type_decimal) {
            std::string number = std::to_string(marker.index) + ".";
            litehtml::position at = marker.pos;
            // Moves the number left so that its right edge meets that of the marker box. With the
            // box at 20, 6 wide, and a number 14 wide, it starts at 12 and ends at 26.
            at.x -= text_width(number.c_str(), marker.font) - marker.pos.width;
            draw_text(hdc, number.c_str(), marker.font, marker.color, at);
            return;
        }
        // Every other visible marker type becomes a filled rectangle of the marker box, so discs
        // and squares look alike.
        if (marker.marker_type != litehtml::list_style_type_none) {
            fill(rectOf(marker.pos), argbOf(marker.color));
        }
    }

    // Nothing is loaded here; the lookup is made for its side effect of noting an address that has
    // no picture.
    void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t*, bool) override { image(src); }
    void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t*, litehtml::size& sz) override {
        if (const Texture* t = image(src)) {
            sz.width = static_cast<int>(std::lround(t->width()));
            sz.height = static_cast<int>(std::lround(t->height()));
        } else {
            // A picture that was not given has a natural size of zero.
            sz.width = sz.height = 0;
        }
    }

    // The colour goes in before the picture because pieces are painted in order. The picture is
    // placed once at its computed size and is not tiled.
    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& bg) override {
        if (bg.color.alpha > 0) {
            fill(rectOf(bg.clip_box), argbOf(bg.color));
        }
        if (!bg.image.empty()) {
            if (const Texture* t = image(bg.image.c_str())) {
                addTextured(
                    {static_cast<float>(bg.position_x), static_cast<float>(bg.position_y),
                     static_cast<float>(bg.image_size.width), static_cast<float>(bg.image_size.height)},
                    *t, 0xFFFFFFFF);
            }
        }
    }

    // Each visible side is a solid strip inside the box, whatever its line style; corner radii are
    // not used. Left and right come last and so cover the corners. In a box from y 10 to 50, a
    // bottom border of 2 fills 48 to 50.
    void draw_borders(litehtml::uint_ptr, const litehtml::borders& b, const litehtml::position& box,
                      bool) override {
        auto visible = [](const litehtml::border& side) {
            return side.width > 0 && side.style != litehtml::border_style_none &&
                   side.style != litehtml::border_style_hidden && side.color.alpha > 0;
        };
        Rect r = rectOf(box);
        if (visible(b.top)) {
            fill({r.x, r.y, r.width, static_cast<float>(b.top.width)}, argbOf(b.top.color));
        }
        if (visible(b.bottom)) {
            fill({r.x, r.bottom() - static_cast<float>(b.bottom.width), r.width,
                  static_cast<float>(b.bottom.width)},
                 argbOf(b.bottom.color));
        }
        if (visible(b.left)) {
            fill({r.x, r.y, static_cast<float>(b.left.width), r.height}, argbOf(b.left.color));
        }
        if (visible(b.right)) {
            fill({r.right() - static_cast<float>(b.right.width), r.y, static_cast<float>(b.right.width),
                  r.height},
                 argbOf(b.right.color));
        }
    }

    void set_caption(const litehtml::tchar_t*) override {}
    void set_base_url(const litehtml::tchar_t*) override {}
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    // Links are shown, never followed.
    void on_anchor_click(const litehtml::tchar_t*, const litehtml::element::ptr&) override {}
    void set_cursor(const litehtml::tchar_t*) override {}
    // The lambdas take unsigned char because toupper and tolower are undefined for negative
    // values, which bytes above 127 can be as plain char.
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override {
        if (tt == litehtml::text_transform_uppercase) {
            std::transform(text.begin(), text.end(), text.begin(),
                           [](unsigned char c) { return std::toupper(c); });
        } else if (tt == litehtml::text_transform_lowercase) {
            std::transform(text.begin(), text.end(), text.begin(),
                           [](unsigned char c) { return std::tolower(c); });
        }
    }
    // Imported style sheets are refused like unknown pictures: the address is noted and the empty
    // text leaves litehtml no rules to apply.
    void import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring&) override {
        out_.refusedUrls.push_back(url);
        text.clear();
    }
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    // Only a width is known before layout, so the viewport is reported as a square;
    // get_media_features answers the same.
    void get_client_rect(litehtml::position& client) const override {
        client = {0, 0, static_cast<int>(width_), static_cast<int>(width_)};
    }
    std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                      const std::shared_ptr<litehtml::document>&) override {
        // Null tells litehtml to create its own element for the tag.
        return nullptr;
    }
    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = static_cast<int>(width_);
        media.height = media.device_height = static_cast<int>(width_);
        media.color = 8;
        // Agrees with pt_to_px, where 72 points, one inch, make 96 pixels.
        media.resolution = 96;
    }
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override {
        language = "id";
        culture = "ID";
    }

private:
    struct Face {
        float size;
        bool bold;
        bool italic;
        unsigned decoration;
    };
    // Zero and handles out of range give null. The pointer goes into a vector, so it must not be
    // kept across a create_font call, which may move the faces.
    const Face* faceOf(litehtml::uint_ptr handle) const {
        return handle >= 1 && handle <= faces_.size() ? &faces_[handle - 1] : nullptr;
    }
    /// The picture given under `src`; any other address is refused, once.
    const Texture* image(const char* src) {
        // A null address counts as an empty one, which can be looked up but is never reported as
        // refused.
        std::string_view name = src != nullptr ? src : "";
        if (auto found = images_.find(name); found != images_.end()) {
            return &found->second;
        }
        if (!name.empty() &&
            std::find(out_.refusedUrls.begin(), out_.refusedUrls.end(), name) == out_.refusedUrls.end()) {
            out_.refusedUrls.emplace_back(name);
        }
        return nullptr;
    }
    void fill(Rect r, std::uint32_t argb) { out_.pieces.push_back({r, 0, 0, 0, 0, 0, argb}); }
    void addTextured(Rect r, const Texture& t, std::uint32_t argb) {
        out_.pieces.push_back({r, t.id(), t.u0(), t.v0(), t.u1(), t.v1(), argb});
        // A piece carries just the texture's id, so the texture itself is stored alongside, one
        // entry for each textured piece.
        out_.textures.push_back(t);
    }

    const PageStyle& style_;
    float width_;
    const std::map<std::string, Texture, std::less<>>& images_;
    LaidOutPage& out_;
    std::shared_ptr<Font> font_;
    std::vector<Face> faces_;
};

}  // namespace

// The container and context are declared before the document and therefore destroyed after it,
// which matters because the document keeps calling the container, even while it is being torn
// down.
LaidOutPage layoutHtml(std::string_view html, float width, const PageStyle& style,
                       const std::map<std::string, Texture, std::less<>>& images) {
    LaidOutPage page;
    Container container(style, width, images, page);
    litehtml::context context;
    // Has to come before the document is created, since styles are applied to the elements at that
    // point.
    context.load_master_stylesheet(kDefaultStyleSheet);
    std::string text = withEmptyLines(html);
    auto document = litehtml::document::createFromUTF8(text.c_str(), &container, &context);
    if (!document) {
        return page;
    }
    // The width is cut to whole points and kept at 1 or more, so a width of 0.4 lays out at 1.
    document->render(std::max(1, static_cast<int>(width)));
    // The size is known only after render. Clipping to the whole document lets every element be
    // drawn, including those far below any visible area.
    litehtml::position clip(0, 0, document->width(), document->height());
    document->draw(0, 0, 0, &clip);
    page.height = static_cast<float>(document->height());
    return page;
}

// Gives an empty page, without words or height, when the font is not found. Glyphs are painted
// opaque black.
LaidOutPage layoutPlainText(std::string_view text, float width, const PageStyle& style) {
    LaidOutPage page;
    std::shared_ptr<Font> font = findFont(style.fontName);
    if (!font) {
        return page;
    }
    TextFormat format;
    format.font = style.fontName;
    format.size = style.fontSize;
    format.horizontal = HorizontalAlign::Left;
    format.vertical = VerticalAlign::Top;
    TextBox box;
    box.width = width;
    // The width is fixed and the height follows the wrapped lines.
    box.autoSize = AutoSize::Vertical;
    TextLayout layout = layoutText(decodeUtf8(text), *font, format, box, style.pixelScale);
    for (const PlacedGlyph& g : layout.glyphs) {
        page.pieces.push_back({g.box, g.texture.id(), g.texture.u0(), g.texture.v0(), g.texture.u1(),
                               g.texture.v1(), 0xFF000000});
        page.textures.push_back(g.texture);
    }
    page.height = layout.height;
    // Words come from the source text, not from the wrapped lines, and are split at spaces and
    // newlines only. In "a  b" the second space yields an empty range, which is skipped.
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(" \n", start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        if (end > start) {
            page.words.emplace_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return page;
}

}  // namespace platform::html
