#include "components/DX_ViewInGameRoundStates.h"

namespace game_table {

bool showsResult(RoundState state) {
    switch (state) {
        case RoundState::Lost:
        case RoundState::Winning:
        case RoundState::Waiting:
        case RoundState::Celebrating:
            return true;
        default:
            return false;
    }
}

bool isBusyIn(RoundState state) {
    switch (state) {
        case RoundState::Idle:
        case RoundState::Open:
        case RoundState::Cleaning:
            return false;
        default:
            return true;
    }
}

RoundState nextRoundState(RoundState state, RoundEvent event, const RoundFacts& facts) {
    using S = RoundState;
    const bool result = showsResult(state);
    const bool cleaning = state == S::Cleaning;
    switch (event) {
        case RoundEvent::CardPushed:
            return state == S::Idle || state == S::Open ? S::Dealing : state;
        case RoundEvent::DealPieceDone:
            if (state != S::Dealing || (facts.staysBusy && !facts.allDealt)) {
                return state;
            }
            return facts.staysBusy ? S::Closing : S::Open;
        case RoundEvent::WinningTag:
            // A tag that comes again restarts its marks; once they are passed it changes nothing.
            return (result && state != S::Winning) || cleaning ? state : S::Winning;
        case RoundEvent::EndOfRound:
            if (result || cleaning) {
                return state;
            }
            // A round whose tag has no paytable row (HIGH CARD, a kicker without a row) is
            // swept as a lost one is, so that every round ends with the sweep.
            return facts.tagHasRow ? S::Winning : S::Lost;
        case RoundEvent::TapMark:
            return state == S::Winning ? S::Waiting : state;
        case RoundEvent::Tap:
            return state == S::Waiting ? S::Celebrating : state;
        case RoundEvent::SweepDone:
            return state == S::Lost || state == S::Celebrating ? S::Cleaning : state;
        case RoundEvent::CleanedUp:
            return cleaning ? S::Idle : state;
        case RoundEvent::Left:
            return result ? S::Idle : state;
        case RoundEvent::Reset:
            return cleaning ? state : S::Idle;
        case RoundEvent::Hidden:
            // A round that ended, seen or not, is paid and cleared as the table goes; any
            // other is dealt again from the model when the table is shown.
            return facts.endOfRound ? S::Cleaning : S::Idle;
        case RoundEvent::Shown:
            return facts.endOfRound && !result && !cleaning ? S::Cleaning : state;
        case RoundEvent::PieceStarted:
        case RoundEvent::BlinkMark:
        case RoundEvent::SectionDone:
        case RoundEvent::ThemeChanged:
            return state;
    }
    return state;
}

std::string_view roundStateName(RoundState state) {
    switch (state) {
        case RoundState::Idle:
            return "idle";
        case RoundState::Dealing:
            return "dealing";
        case RoundState::Open:
            return "open";
        case RoundState::Closing:
            return "closing";
        case RoundState::Lost:
            return "lost";
        case RoundState::Winning:
            return "winning";
        case RoundState::Waiting:
            return "waiting";
        case RoundState::Celebrating:
            return "celebrating";
        case RoundState::Cleaning:
            return "cleaning";
    }
    return "?";
}

}  // namespace game_table
