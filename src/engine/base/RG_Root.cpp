// Interface only: the implementation comes with the engine.
#include "engine/base/RG_Root.h"

// No theme is current until the theme manager exists, so there are no sound managers yet.
RG_SoundManager* RG_Root::SFX() {
    return nullptr;
}
RG_SoundManager* RG_Root::BGM() {
    return nullptr;
}

void RG_Root::removeBackground() {}
