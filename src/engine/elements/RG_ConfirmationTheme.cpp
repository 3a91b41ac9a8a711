#include "engine/elements/RG_Confirmation.h"

// The theme's textures come with the theme manager; until one is current the dialog keeps
// its plain colours.
void RG_Confirmation::applyTheme() {}
