// Texture atlas descriptors of the baked pages.
#include "FuzzTarget.h"
#include "platform/display/Texture.h"
#include "support/StubPainter.h"

FUZZ_TARGET(atlas) {
    // Filling a picture this size costs more than the parse, so it is made once.
    static support::StubPainter painter;
    static const platform::Texture page = platform::Texture::fromColor(painter, 512, 256, 0xFFFFFFFF, 2);
    try {
        const platform::TextureAtlas atlas(page, input);
        for (const std::string& name : atlas.names()) {
            const platform::Texture* region = atlas.find(name);
            fuzz::check(region != nullptr, "every listed name is found");
            (void)region->width();
            (void)region->height();
            (void)region->uvAt(1, 1);
        }
        (void)atlas.names("IMG_");
    } catch (const std::exception& refusal) {
        fuzz::checkRefusal(refusal, "invalid texture atlas descriptor");
    }
}
