#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/interfaces/IListenable.h"
#include "engine/interfaces/IThemeable.h"
#include "platform/base/Geometry.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Image.h"

namespace platform {
class Timeline;
}

/// One playing card: a picture taken by name from the current theme, stretched to the card's
/// size. The card's position is the centre of its picture. Callers slide the picture in and
/// out of its slot (its vertical offset) and darken it (its colour); the card itself takes no
/// touch.
class DX_Card : public platform::Sprite, public IThemeable, public IListenable {
public:
    /// "$face" and "$rank" stand for the two codes in decimal.
    static constexpr const char* CARD_NAME = "IMG_Card_$face_$rank";
    /// The vertical offset of a picture put away below its slot.
    static constexpr float HIDDEN_OFFSET = 160;

    explicit DX_Card(platform::Rect bounds, std::int32_t face = 0, std::int32_t rank = 0);

    /// Shows the card at once.
    void setCard(std::int32_t face, std::int32_t rank);
    std::int32_t face() const { return pFace; }
    std::int32_t rank() const { return pRank; }
    /// The back: face 0 and rank 0.
    bool isClosed() const { return pFace == 0 && pRank == 0; }

    const platform::Rect& cardBounds() const { return pCardBounds; }
    /// Stores the bounds and fetches the picture again; the drawn size stays that of construction.
    void setCardBounds(platform::Rect bounds);

    /// The picture, which callers tween.
    platform::NineSlice& image() { return pImage; }
    const platform::NineSlice& image() const { return pImage; }

    /// Darkened (a kicker) or plain.
    void setKicker(bool kicker);

    /// Stores the new codes at once and answers a new timeline that turns the card over: the
    /// picture narrows to its edge, takes the new card there and widens again.
    std::shared_ptr<platform::Timeline> generateFlipTimeline(std::int32_t face, std::int32_t rank,
                                                             double seconds = 0.6);

    /// Puts the picture below its slot at once.
    void hide();

    void applyTheme() override;
    void addListeners() override {}
    void removeListeners() override {}

    /// The texture name of a card ("IMG_Card_3_12").
    static std::string textureName(std::int32_t face, std::int32_t rank);

    static constexpr std::uint32_t PLAIN = 0xFFFFFF;
    static constexpr std::uint32_t KICKER = 0x333333;

private:
    void fetchTexture();

    platform::Rect pCardBounds;
    std::int32_t pRank = 0;
    std::int32_t pFace = 0;
    platform::NineSlice pImage;
};
