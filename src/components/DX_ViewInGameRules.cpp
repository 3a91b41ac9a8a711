/*
 * Works out what the game table shows and allows from plain numbers and lists: paytable rows, bet
 * steps, label texts and the sections a result is paid in. No function keeps state, so calls may
 * come in any order. The bet functions share BetState, whose lastBet is the upper limit for the
 * steps and arrows, and entries that a list may lack are read through entryOr0.
 */
#include "components/DX_ViewInGameRules.h"

#include <algorithm>

#include "tools/DX_Const.h"

namespace game_table {

// The rows' code ranges do not overlap, so the first match is the only one: 21 lies in 20 to 22
// and gives row 6.
std::optional<int> rowOfHand(std::int32_t code) {
    for (int i = 0; i < ROW_COUNT; ++i) {
        if (code >= COMBINATIONS[i].firstCode && code <= COMBINATIONS[i].lastCode) {
            return i;
        }
    }
    return std::nullopt;
}

std::string handName(std::int32_t code) {
    // The negative test has to precede the cast to size_t, which would turn -1 into a huge index.
    if (code < 0 || code >= static_cast<std::int32_t>(DX_Const::INDONESIAN_TEXT.size())) {
        return "NONE";
    }
    return std::string(DX_Const::INDONESIAN_TEXT[static_cast<std::size_t>(code)]);
}

int wrapRow(int value) {
    return value % ROW_COUNT;
}

std::string nextFullHouseChoice(const std::string& current) {
    const auto* at = std::find(FULL_HOUSE_CYCLE.begin(), FULL_HOUSE_CYCLE.end(), current);
    if (at == FULL_HOUSE_CYCLE.end()) {
        return current;
    }
    ++at;
    return std::string(at == FULL_HOUSE_CYCLE.end() ? FULL_HOUSE_CYCLE.front() : *at);
}

// Bets count from 1 and slots from 0, so a count of 2 reads previousBet[1].
std::int32_t BetState::lastBet() const {
    if (numOfBet < 1) {
        return 0;
    }
    return entryOr0(previousBet, static_cast<std::size_t>(numOfBet - 1));
}

std::int32_t stepUp(const BetState& state) {
    const std::int32_t last = state.lastBet();
    if (state.numOfBet > 0 && state.value < last) {
        // Held at the last bet: a last bet that is no multiple of 10 would be stepped past.
        return std::min(state.value + BET_STEP, last);
    }
    return state.value;
}

// A size of 15 would fall to 5 and is held at 10; a size of 10 or less comes back unchanged.
std::int32_t stepDown(const BetState& state) {
    if (state.numOfBet > 0 && state.value > BET_STEP) {
        // Held at 10: a size that is no multiple of 10 would step to nothing or below.
        return std::max(state.value - BET_STEP, BET_STEP);
    }
    return state.value;
}

ArrowStates arrowStates(const BetState& state) {
    const std::int32_t last = state.lastBet();
    if (state.numOfBet == 0 || state.isEndOfRound || state.isLastBet) {
        return {false, false};
    }
    // Must come before the limit tests: with value and last bet both 10, the next test would
    // switch the down arrow on. Past this point a last bet of 50 gives down alone at 50, both
    // arrows at 30 and up alone at 10.
    if (state.maxBet == BET_STEP || last == BET_STEP) {
        return {false, false};
    }
    if (state.value >= last) {
        return {false, true};
    }
    if (state.value <= BET_STEP) {
        return {true, false};
    }
    return {true, true};
}

std::int32_t betAmount(const BetState& state) {
    if (state.numOfBet > 0 && state.value < state.maxBet) {
        return state.value;
    }
    return state.maxBet;
}

std::int32_t betSizeAtRedraw(const BetState& state) {
    return state.numOfBet <= 0 ? state.maxBet : state.lastBet();
}

std::string shortNickname(const std::string& nickname) {
    // Counted in characters: a UTF-8 character starts at every byte that is no continuation.
    std::size_t characters = 0;
    std::size_t cut = nickname.size();
    for (std::size_t i = 0; i < nickname.size(); ++i) {
        if ((static_cast<unsigned char>(nickname[i]) & 0xC0) != 0x80) {
            // Marks the byte where the eighth character starts, so the cut splits no multi-byte
            // character. Nine characters become seven and the dots, while eight stay whole.
            if (characters == 7) {
                cut = i;
            }
            ++characters;
        }
    }
    return characters > 8 ? nickname.substr(0, cut) + "..." : nickname;
}

std::string tableTypeText(std::int32_t multiplier, std::int32_t maxBet) {
    return multiplier > 1 ? "x" + std::to_string(multiplier) : std::to_string(maxBet) + "c";
}

std::string handStepText(std::int32_t handStep, std::int32_t numOfBet, bool isLastBet) {
    return numOfBet > 1 || isLastBet ? std::to_string(handStep) + "S" : "?S";
}

bool dealEndsStep(std::size_t cards) {
    return cards == 3 || cards == 5 || cards == 6 || cards == 7;
}

bool staysBusy(std::int32_t numOfBet, bool isLastBet) {
    return isLastBet || numOfBet >= 4;
}

// The divisor must not be 0. 25 by 10 gives 2; 7 by 10 gives 0, which is raised to 1.
int countSeconds(std::int32_t value, int divisor) {
    return std::max(1, value / divisor);
}

std::vector<BonusSection> bonusSections(const RoundResult& r) {
    constexpr std::uint32_t green = 0x00FF00;
    constexpr std::uint32_t red = 0xFF0000;
    std::vector<BonusSection> sections;
    if (r.winningGreenBonuses.size() > 4) {
        const std::int32_t index = r.winningGreenBonuses[4];
        // The range test comes before the cast to size_t. Index 2 credits greenBonus[2], or 0 when
        // that list is shorter.
        if (index >= 0 && index <= 3) {
            sections.push_back({BonusKind::Green, "GREEN BONUS", green,
                                entryOr0(r.greenBonus, static_cast<std::size_t>(index)), index});
        }
    }
    if (r.redBonusTop > 0) {
        sections.push_back({BonusKind::UpperRed, "UPPER RED BONUS", red, r.redBonusTop});
    }
    if (r.isFullhouseWin) {
        sections.push_back({BonusKind::LowerRed, "LOWER RED BONUS", red, r.redBonusBottom});
    }
    if (r.extraBonus > 0) {
        sections.push_back({BonusKind::Extra, "EXTRA BONUS", red, r.extraBonus});
    }
    return sections;
}

// Five entries give the first four, three give the first two. The early return also keeps size() -
// 1 from wrapping on an empty list.
std::vector<std::int32_t> greenLabelsAfterRound(const std::vector<std::int32_t>& winningGreenBonuses) {
    if (winningGreenBonuses.size() <= 1) {
        return {};
    }
    const std::size_t count = std::min<std::size_t>(winningGreenBonuses.size() - 1, 4);
    return {winningGreenBonuses.begin(), winningGreenBonuses.begin() + static_cast<std::ptrdiff_t>(count)};
}

std::int32_t entryOr0(const std::vector<std::int32_t>& values, std::size_t index) {
    return index < values.size() ? values[index] : 0;
}

std::string stakeText(std::int32_t betMax, std::int32_t multiplier, const std::string& typeName) {
    switch (betMax) {
        case 1:
            return "1c";
        case 10:
            return "10c";
        case 20:
            return "20c";
        // A first bet of 50 is labelled by its multiplier, so 3 gives "x3".
        case 50:
            return "x" + std::to_string(multiplier);
        default:
            return typeName;
    }
}

std::string tableButtonText(const std::string& name, const std::string& stake) {
    std::string text = "MEJA\n" + name;
    if (!stake.empty()) {
        text += " (" + stake + ")";
    }
    return text;
}

}  // namespace game_table
