#pragma once

#include "platform/base/Geometry.h"

/// The menubar's layout: the 30-point bar across the top of the main screen. Positions in
/// the bar's points.
struct DX_ViewMenubarDetails {
    platform::Point defaultLocationHidden{0, 0};
    platform::Point defaultLocationShown{0, 0};
    platform::Rect backgroundBounds{0, 0, 480, 30};
    platform::Rect menuBounds{1, 1, 39, 28};
    /// Each marquee stands at its rectangle's origin and clips to the whole rectangle in its
    /// own points, so the strips show x 44 to 418 of the bar.
    platform::Rect runningTextTopBounds{22, 0, 374, 14};
    platform::Rect runningTextBottomBounds{22, 8, 374, 14};
    platform::Rect pingBounds{421, 1, 56, 28};
    platform::Rect trophyBounds{390.5f, 1, 29.5f, 27};
    int fontSize = 8;
    int offset = 30;  ///< Where the main menu hangs under the bar.
};

/// The main menu's layout: one column of rows under the bar.
struct DX_MenubarMenuDetails {
    platform::Rect bgRect{0, 0, 88, 130};
    platform::Rect buttonRect{0, 0, 88, 26};
    int margin = 26;   ///< From one row to the next.
    int fonsize = 12;  ///< Of the row texts.
    int offset = 26;   ///< The closing area is the stage's height less this.
    int btnOffset = 0;
};

/// A sub-menu's layout: it slides out to `posX` beside the main menu's panel.
struct DX_SubmenuDetails {
    int posX = 88;
    platform::Rect bgRect{0, 0, 132, 78};
    platform::Rect buttonRect{0, 0, 132, 26};
    int fontSize = 12;
    int margin = 26;
    int offset = 0;  ///< The first row's y.
};

/// The history sub-menu has three rows; the option sub-menu four, one fewer on a device
/// that cannot change the theme.
inline DX_SubmenuDetails historySubmenuDetails() {
    return {};
}
inline DX_SubmenuDetails optionSubmenuDetails() {
    DX_SubmenuDetails details;
    details.bgRect = {0, 0, 132, 104};
    return details;
}
