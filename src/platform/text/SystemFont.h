#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/display/Painter.h"
#include "platform/text/Font.h"

namespace platform {

/// The font files of a system font: TrueType bytes of each face, which the font reads from
/// where they lie (as the files the program carries inside it), so they must outlive it. A
/// missing bold or italic face falls back to the regular one.
struct SystemFontFaces {
    std::span<const std::uint8_t> regular;
    std::span<const std::uint8_t> bold;
    std::span<const std::uint8_t> italic;
};

/// A TrueType font rasterised for the device: each glyph is drawn at the size it covers on
/// the screen (points times device pixels per point) into glyph pages on the GPU, so text
/// stays crisp at every window size; a new scale after a resize rasterises afresh.
class SystemFont final : public Font {
public:
    /// Throws std::invalid_argument "unreadable font file" when the regular face cannot be read.
    /// The painter must outlive the font.
    SystemFont(Painter& painter, SystemFontFaces faces);
    ~SystemFont() override;

    void prepare(std::u32string_view text, float size, float pixelScale, bool bold, bool italic) override;
    bool glyph(char32_t c, float size, float pixelScale, bool bold, bool italic, Glyph& out) override;
    float lineHeight(float size) const override;

    /// The glyph pages drawn so far, for inspection.
    std::vector<Bitmap> pages() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform
