/*
 * Stacks seven sprites under one root in array order, each drawn over those before it.
 */
#include "engine/elements/RG_LayeredSprite.h"

RG_LayeredSprite::RG_LayeredSprite() {
    addChild(root_);
    for (platform::Sprite* layer : {&staticBackground_, &ambientBottom_, &bottom_, &ambientFront_, &middle_,
                                    &front_, &staticForeground_}) {
        root_.addChild(*layer);
    }
}
