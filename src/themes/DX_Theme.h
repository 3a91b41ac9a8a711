#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "elements/DX_NumberText.h"
#include "platform/base/Events.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"
#include "themes/DX_Ambience.h"

class DX_Combination;
class RG_SoundManager;

namespace platform {
class Armature;
class AssetManager;
class BitmapFont;
class Timeline;
}  // namespace platform

/// A bitmap font of a theme and the name under which labels select it.
struct DX_ThemeFont {
    std::string name;
    std::shared_ptr<platform::BitmapFont> font;
};

/// A complete skin of the client: its textures, fonts and sounds, and the winning-hand
/// presentation that the game table drives at the end of a round (the dark band, the hand
/// name, the big number, the count-downs and the armatures of the big hands).
///
/// Everything of the presentation stands on the animation layer of the root, so it shakes
/// with the screen: the fader at the bottom, then the armature, the band, and on top the
/// hand name and the big number. Those four objects are made once, here, and reused by
/// every presentation. A concrete theme builds its assets in `load` and releases them in
/// `unload`, any number of times.
class DX_Theme : public platform::EventDispatcher {
public:
    DX_Theme();
    ~DX_Theme() override;

    /// Builds the assets, fonts, decorations and armatures; nothing in the base.
    virtual void load() {}
    /// Stops the armature and takes the fader, band and texts off the display. A concrete
    /// theme calls the base first and then releases what its `load` built.
    virtual void unload();
    /// The armature index (0 to 4) for a winning tag, or -1 when none plays for it.
    virtual int getAnimationIndex(int winningTag) const;

    /// The asset store of the loaded theme; null while unloaded.
    platform::AssetManager* assets() const { return pAssets.get(); }
    platform::Texture background() const;
    platform::Texture foreground() const;
    platform::Texture buttonSmall() const;
    platform::Texture buttonMedium() const;
    platform::Texture menuButton() const { return buttonMedium(); }
    platform::Texture playButton() const { return buttonMedium(); }
    platform::Texture submenuButton() const { return buttonMedium(); }
    platform::Texture buttonBig() const;
    std::vector<platform::Texture> cards() const;
    std::vector<platform::Texture> cameo() const;
    RG_SoundManager* SFX() const { return pSFX.get(); }
    RG_SoundManager* BGM() const { return pBGM.get(); }

    /// Plays the tag's armature over the fader. A tag without an armature changes nothing,
    /// so an armature already playing goes on.
    void playAnimation(int winningTag, std::uint32_t faderColor, float faderAlpha);
    /// Ends the armature: with its exit movement, or at once.
    void stopAnimation(bool immediate = false);

    /// Sets the hand name and the big number and pops them in with the band and a shake.
    /// Neither text is put on the display here.
    void changeWinningText(const std::string& text, int number, std::uint32_t textColor,
                           std::uint32_t numberColor, double popSeconds = 0.2, double popDelay = 0);
    void showWinningHandText(float x, float y);
    void hideWinningHandText();
    /// Hides the name, zeroes and hides the big number and fades the band out.
    void removeWinningText();

    /// The started count-downs; the caller nests them in its own timeline. Seconds throughout.
    std::shared_ptr<platform::Timeline> generateCombinationAnimation(DX_Combination& row,
                                                                     std::uint32_t color = 0xFF0000,
                                                                     int divisor = 300);
    std::shared_ptr<platform::Timeline> generateNumberTextAnimation(DX_NumberText& numberText,
                                                                    std::uint32_t toColor = 0xFF0000,
                                                                    int reduction = 1000);
    std::shared_ptr<platform::Timeline> generateTotalScoreAnimation(int value, int x, int y, double duration,
                                                                    double delay = 0);

    /// The clear font, which every label uses, and the outlined one of the big number.
    DX_ThemeFont font_1;
    DX_ThemeFont font_2;

    /// The presentation's objects, for those who look at them (tests, the window check).
    const platform::Quad& fader() const { return pFader; }
    const platform::Quad& band() const { return pBaseColor; }
    const DX_NumberText& highlight() const { return pHighlight; }
    const DX_NumberText& winningHandName() const { return pWinningHandName; }
    const platform::Armature* currentAnimation() const { return pCurrentAnimation; }
    const std::vector<std::unique_ptr<DX_Ambience>>& ambiences() const { return pAmbiences; }

protected:
    /// A texture of the loaded theme by name; an empty texture when there is none.
    platform::Texture texture(const char* name) const;
    /// The hand name takes the clear font and the big number the outlined one.
    void setPresentationFonts(const std::string& clear, const std::string& outlined);

    std::unique_ptr<platform::AssetManager> pAssets;
    std::vector<std::unique_ptr<DX_Ambience>> pAmbiences;
    std::vector<std::unique_ptr<platform::Armature>> pArmatures;
    std::unique_ptr<RG_SoundManager> pSFX;
    std::unique_ptr<RG_SoundManager> pBGM;

private:
    void onMovementComplete(platform::Event& event);
    void listenForCompletion(bool on);

    platform::Armature* pCurrentAnimation = nullptr;  ///< Into pArmatures; kept after a stop.
    platform::Quad pFader;
    DX_NumberText pHighlight;
    DX_NumberText pWinningHandName;
    platform::Quad pBaseColor;
    std::shared_ptr<platform::Timeline> pBandFade;  ///< The running fade of the band, if any.
    std::shared_ptr<platform::Timeline> pTextPop;   ///< The running pop of name and number, if any.
};
