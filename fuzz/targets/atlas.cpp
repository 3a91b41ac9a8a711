// Texture atlas descriptors of the baked pages.
#include <stdexcept>

#include "FuzzTarget.h"
#include "platform/display/Texture.h"
#include "support/StubPainter.h"

FUZZ_TARGET(atlas) {
    support::StubPainter painter;
    const platform::Texture page = platform::Texture::fromColor(painter, 512, 256, 0xFFFFFFFF, 2);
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
    } catch (const std::invalid_argument&) {
        // A descriptor that is not one is refused by throwing, as documented.
    }
}
