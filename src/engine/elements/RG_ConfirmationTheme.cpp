#include "engine/base/RG_Root.h"
#include "engine/elements/RG_Confirmation.h"
#include "managers/DX_ThemeManager.h"

// Both buttons wear the small button. Until a theme is current the dialog keeps its plain
// colours and the default font.
void RG_Confirmation::applyTheme() {
    if (RG_Root::themeManager == nullptr || RG_Root::themeManager->currentTheme() == nullptr) {
        return;
    }
    const platform::Texture button = currentThemeTexture("IMG_ButtonSmall");
    changeTextures(currentThemeTexture("IMG_Box"), button, button);
    const std::string font = currentThemeFont();
    yesLabel_.setFontName(font);
    noLabel_.setFontName(font);
}
