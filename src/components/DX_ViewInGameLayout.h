#pragma once

#include <cstdint>

#include "platform/base/Geometry.h"

/// Where everything of the game table stands, in the view's own points: 480 by 240, the
/// working area below the menubar (stage y = view y + 30). The left strip holds the player's
/// numbers, the paytable runs across the top of the rest, the cards lie below it, and BET and
/// DEAL stand at the right edge, big enough for a thumb.
namespace table_layout {

inline constexpr float WIDTH = 480;
inline constexpr float HEIGHT = 240;

inline constexpr std::uint32_t RED = 0xFF0000;
inline constexpr std::uint32_t GREEN = 0x00FF00;
inline constexpr std::uint32_t YELLOW = 0xFFFF00;
inline constexpr std::uint32_t WHITE = 0xFFFFFF;
inline constexpr float FONT_SIZE = 12;
inline constexpr float SMALL_FONT_SIZE = 11;

// Left strip: inside the side panel of the table's background (x 12 to 118 in both themes).
inline constexpr float STRIP_X = 16;
inline constexpr float STRIP_WIDTH = 98;
inline constexpr float LINE = 14;
inline constexpr platform::Rect FULL_HOUSE{STRIP_X, 8, STRIP_WIDTH, LINE};
inline constexpr platform::Rect CREDIT_LABEL{STRIP_X, 26, STRIP_WIDTH, 12};
inline constexpr platform::Rect BALANCE{STRIP_X, 38, STRIP_WIDTH, 16};
inline constexpr platform::Rect REFRESH_AREA{STRIP_X, 26, STRIP_WIDTH, 28};
/// The bonus column: upper red, the four greens, lower red, one line apart.
inline constexpr float BONUS_X = STRIP_X;
inline constexpr float BONUS_WIDTH = 50;
inline constexpr float BONUS_TOP = 60;
/// The bets stand beside the bonuses: bet 1 level with the upper red, bet i+1 with green i.
inline constexpr float BETS_WIDTH = 48;
inline constexpr float BETS_X = STRIP_X + STRIP_WIDTH - BETS_WIDTH;
// The bet-size control: down arrow, "BET" over the value, up arrow.
inline constexpr float BET_SIZE_Y = 148;
inline constexpr platform::Rect ARROW_DOWN{STRIP_X, BET_SIZE_Y + 2, 22, 22};
inline constexpr platform::Rect ARROW_UP{STRIP_X + STRIP_WIDTH - 22, BET_SIZE_Y + 2, 22, 22};
inline constexpr platform::Rect BET_SIZE_LABEL{STRIP_X + 24, BET_SIZE_Y, STRIP_WIDTH - 48, 12};
inline constexpr platform::Rect BET_SIZE_VALUE{STRIP_X + 24, BET_SIZE_Y + 12, STRIP_WIDTH - 48, 14};
/// The last line stands level with the extra-bonus row and the hand step.
inline constexpr platform::Rect NICKNAME{STRIP_X, 182, STRIP_WIDTH, 13};
inline constexpr platform::Rect TABLE_NAME{STRIP_X, 196, STRIP_WIDTH, 13};
inline constexpr platform::Rect TABLE_TYPE{STRIP_X, 210, STRIP_WIDTH, 13};

// Paytable: two columns of five rows, each row's bar 172 points wide, filling the
// background's paytable panel (x 122 to 468) with a point to spare at either side.
inline constexpr float PAYTABLE_LEFT = 123;
inline constexpr float PAYTABLE_COLUMN_GAP = 1;
inline constexpr float PAYTABLE_TOP = 4;
inline constexpr float PAYTABLE_ROW_PITCH = 15;
inline constexpr platform::Rect ROW_NAME{4, 0, 110, 14};
inline constexpr platform::Rect ROW_SCORE{112, 0, 56, 14};

// Cards: centres of slot 0 and the step between slots; odd slots stand lower. The seven
// span x 122 to 408, between the side panel and BET.
inline constexpr platform::Rect CARD{0, 0, 64, 86};
inline constexpr float CARD_FIRST_X = 154;
inline constexpr float CARD_PITCH = 37;
inline constexpr float CARD_HIGH_Y = 130;
inline constexpr float CARD_LOW_DROP = 18;
inline constexpr platform::Point LOGO_CENTRE{CARD_FIRST_X + 3 * CARD_PITCH, CARD_HIGH_Y + CARD_LOW_DROP / 2};
inline constexpr float LOGO_MAX_WIDTH = 200;
/// Over the cards and the paytable, leaving BET and DEAL free.
inline constexpr platform::Rect SWIPE_AREA{122, 0, 290, 240};

// Right edge, inside the felt's gold line at x 468: BET covers stage (445, 150), DEAL
// covers stage (445, 205).
inline constexpr platform::Rect BET_BUTTON{412, 98, 56, 42};
inline constexpr platform::Rect DEAL_BUTTON{412, 153, 56, 42};
inline constexpr float BUTTON_FONT_SIZE = 15;

// Bottom: the extra-bonus row centred on the view's width and the hand step at the right,
// both on the background's bottom bar (y 206 to 228).
inline constexpr float BOTTOM_LINE_Y = 210;
inline constexpr platform::Rect HAND_STEP{404, BOTTOM_LINE_Y, 60, 14};
/// The name box holds the longest hand name, "STRAIGHT FLUSH MURNI SERI 7", on one line.
inline constexpr platform::Rect EXTRA_NAME{4, 0, 172, 14};
inline constexpr platform::Rect EXTRA_SCORE{178, 0, 56, 14};
inline constexpr float EXTRA_WIDTH = EXTRA_SCORE.x + EXTRA_SCORE.width;
inline constexpr platform::Point EXTRA_BONUS{(WIDTH - EXTRA_WIDTH) / 2, BOTTOM_LINE_Y};

}  // namespace table_layout
