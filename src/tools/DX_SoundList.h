#pragma once

#include <string>

/// The ids under which the themes store their sound effects.
struct DX_SoundList {
    static constexpr const char* SOUND_BET = "bet";
    static constexpr const char* SOUND_DEAL = "deal";
    static constexpr const char* SOUND_CHANGE_FULLHOUSE_CHOICE = "change_fullhouse_choice";
    static constexpr const char* SOUND_ADD_CREDIT = "add_credit";
    static constexpr const char* SOUND_WITHDRAW_CREDIT = "withdraw_credit";
    static constexpr const char* SOUND_CLICK = "click";
    static constexpr const char* SOUND_COUNTING = "counting";
    static constexpr const char* SOUND_LOSE = "lose";
    // Stored by neither theme.
    static constexpr const char* SOUND_CARD_IN = "card_in";
    static constexpr const char* SOUND_CARD_OUT = "card_out";
    static constexpr const char* SOUND_IMPACT = "impact";
    static constexpr const char* SOUND_JACKPOT = "impact";

    // The winning sounds, one for each winning tag (the hand code of the round's result).
    static constexpr const char* SOUND_WIN_1 = "win_1";
    static constexpr const char* SOUND_WIN_2 = "win_2";
    static constexpr const char* SOUND_WIN_3 = "win_3";
    static constexpr const char* SOUND_WIN_4 = "win_4";
    static constexpr const char* SOUND_WIN_5 = "win_5";
    static constexpr const char* SOUND_WIN_6 = "win_6";
    static constexpr const char* SOUND_WIN_7 = "win_7";
    static constexpr const char* SOUND_WIN_8 = "win_8";
    static constexpr const char* SOUND_WIN_9 = "win_9";
    static constexpr const char* SOUND_WIN_10 = "win_10";
    static constexpr const char* SOUND_WIN_11 = "win_11";
    static constexpr const char* SOUND_WIN_12 = "win_12";
    static constexpr const char* SOUND_WIN_13 = "win_13";
    static constexpr const char* SOUND_WIN_14 = "win_14";
    static constexpr const char* SOUND_WIN_15 = "win_15";
    static constexpr const char* SOUND_WIN_16 = "win_16";
    static constexpr const char* SOUND_WIN_17 = "win_17";
    static constexpr const char* SOUND_WIN_18 = "win_18";
    static constexpr const char* SOUND_WIN_19 = "win_19";
    static constexpr const char* SOUND_WIN_20 = "win_20";
    static constexpr const char* SOUND_WIN_21 = "win_21";
    static constexpr const char* SOUND_WIN_22 = "win_22";
    static constexpr const char* SOUND_WIN_23 = "win_23";
    static constexpr const char* SOUND_WIN_24 = "win_24";
    static constexpr const char* SOUND_WIN_25 = "win_25";
    static constexpr const char* SOUND_WIN_26 = "win_26";
    static constexpr const char* SOUND_WIN_27 = "win_27";
    static constexpr const char* SOUND_WIN_28 = "win_28";
    static constexpr const char* SOUND_WIN_29 = "win_29";
    static constexpr const char* SOUND_WIN_30 = "win_30";
    static constexpr const char* SOUND_WIN_31 = "win_31";
    static constexpr const char* SOUND_WIN_32 = "win_32";
    static constexpr const char* SOUND_WIN_33 = "win_33";
    static constexpr const char* SOUND_WIN_34 = "win_34";

    static constexpr int FIRST_WIN_TAG = 1;
    static constexpr int LAST_WIN_TAG = 34;
    /// "win_" followed by the winning tag (a hand code from 1 to 34).
    static std::string win(int winningTag) { return "win_" + std::to_string(winningTag); }
};
