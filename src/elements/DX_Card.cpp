#include "elements/DX_Card.h"

#include "engine/base/RG_Root.h"
#include "managers/DX_ThemeManager.h"
#include "platform/display/AssetManager.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"

namespace {

// Until the theme gives it a card, the picture is plain black at the card's size.
platform::Texture blackCard(platform::Rect bounds) {
    if (RG_Root::assets == nullptr) {
        return {};
    }
    return platform::Texture::fromColor(RG_Root::assets->painter(), bounds.width, bounds.height, 0xFF000000);
}

}  // namespace

DX_Card::DX_Card(platform::Rect bounds, std::int32_t face, std::int32_t rank)
    : pCardBounds(bounds), pImage(blackCard(bounds), {0, 0, bounds.width, bounds.height}) {
    // The picture keeps the card's size whatever the size of the textures drawn into it.
    pImage.setSize(bounds.width, bounds.height);
    pImage.setPivot(static_cast<float>(static_cast<int>(bounds.width / 2)),
                    static_cast<float>(static_cast<int>(bounds.height / 2)));
    setTouchable(false);
    addChild(pImage);
    setCard(face, rank);
}

std::string DX_Card::textureName(std::int32_t face, std::int32_t rank) {
    return "IMG_Card_" + std::to_string(face) + "_" + std::to_string(rank);
}

void DX_Card::setCard(std::int32_t face, std::int32_t rank) {
    pFace = face;
    pRank = rank;
    fetchTexture();
}

void DX_Card::setCardBounds(platform::Rect bounds) {
    pCardBounds = bounds;
    fetchTexture();
}

void DX_Card::setKicker(bool kicker) { pImage.setColor(kicker ? KICKER : PLAIN); }

std::shared_ptr<platform::Timeline> DX_Card::generateFlipTimeline(std::int32_t face, std::int32_t rank,
                                                                  double seconds) {
    pFace = face;
    pRank = rank;
    auto flip = platform::Timeline::create(true);
    auto narrow = platform::Tween::to(pImage, seconds / 2, {{platform::Property::ScaleX, 0}}, platform::Ease::SineIn);
    narrow->tie(life()).onComplete([this] { fetchTexture(); });
    flip->add(narrow);
    flip->add(platform::Tween::to(pImage, seconds / 2, {{platform::Property::ScaleX, 1}}, platform::Ease::SineOut));
    flip->play();
    return flip;
}

void DX_Card::hide() { pImage.setY(HIDDEN_OFFSET); }

void DX_Card::applyTheme() { fetchTexture(); }

void DX_Card::fetchTexture() {
    // A card the theme has no picture of shows the back.
    platform::Texture texture = currentThemeTexture(textureName(pFace, pRank));
    if (!texture.valid()) {
        texture = currentThemeTexture(textureName(0, 0));
    }
    if (!texture.valid()) {
        return;
    }
    // The whole texture is the stretching centre, so it fills the card's size exactly.
    pImage.setGrid({0, 0, texture.width(), texture.height()});
    pImage.setTexture(std::move(texture));
}
