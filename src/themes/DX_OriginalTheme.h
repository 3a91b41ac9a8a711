#pragma once

#include "themes/DX_BakedTheme.h"

/// The theme registered as "original": three background atlases and no decorations.
class DX_OriginalTheme : public DX_BakedTheme {
public:
    DX_OriginalTheme();
};
