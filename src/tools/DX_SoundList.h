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

    static constexpr int FIRST_WIN_TAG = 1;
    static constexpr int LAST_WIN_TAG = 34;
    /// "win_" followed by the winning tag (a hand code from 1 to 34).
    static std::string win(int winningTag) { return "win_" + std::to_string(winningTag); }
};
