#pragma once

#include "themes/DX_BakedTheme.h"

/// The theme registered as "sport": two background atlases and four spectators.
class DX_SportTheme : public DX_BakedTheme {
public:
    DX_SportTheme();

protected:
    void makeAmbiences() override;
};
