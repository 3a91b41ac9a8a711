// BMFont descriptors of the baked fonts.
#include "FuzzTarget.h"
#include "platform/text/BitmapFont.h"
#include "support/StubPainter.h"

FUZZ_TARGET(bitmap_font) {
    // Filling a picture this size costs more than the parse, so it is made once.
    static support::StubPainter painter;
    static const platform::Texture sheet = platform::Texture::fromColor(painter, 256, 128, 0xFFFFFFFF, 2);
    try {
        platform::BitmapFont font(sheet, input);
        (void)font.lineHeight(12);
        platform::Glyph glyph;
        for (char32_t c = 0; c < 300; ++c) {
            (void)font.glyph(c, 12, 2, false, false, glyph);
            (void)font.kerning(c, c + 1, 12);
        }
        (void)font.glyph(0x20AC, 60, 1, true, true, glyph);
    } catch (const std::exception& refusal) {
        fuzz::checkRefusal(refusal, "invalid bitmap font descriptor");
    }
}
