/*
 * Works out what a leaving player is asked and which logout follows. The user and game models are
 * copied into a plain state, the state is reduced to one situation, and that situation picks a
 * table row with the texts, colours, seats and leave flags. A question for the login screen
 * carries its logout, which the dialog sends on yes. A back key question carries none, so yes runs
 * the caller's own exit, and the logout for quitting is built separately from the same state.
 */
#include "components/DX_ExitQuestion.h"

#include <array>

#include "engine/base/RG_Root.h"
#include "engine/elements/RG_Confirmation.h"
#include "mvc/models/DX_ModelGame.h"
#include "mvc/models/DX_ModelUser.h"
#include "network/DX_Request.h"
#include "tools/DX_Messages.h"

namespace {

using M = DX_Messages;

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRed = 0xFF0000;

/// Which seats a logout names.
enum class Seats { None, Current, Both };

/// One state and what each way of leaving says and does in it. A red text warns that a
/// table without bets is given up. The leave flags are the same whether the player goes
/// back to the login screen or out of the application.
struct Row {
    // Only labels the row: the lookup goes by position and does not read this field.
    DX_ExitSituation situation;
    const char* loginText;  ///< Back to the login screen (window closing, menubar).
    std::uint32_t loginColour;
    const char* quitText;  ///< Out of the application (back key).
    std::uint32_t quitColour;
    // Seats named in the logout, which is not the same as seats given up: with bets on both tables
    // both are named, yet neither leave flag is set.
    Seats seats;
    bool leaveFirst;
    bool leaveSecond;
};

// clang-format off
constexpr std::array<Row, 8> kRows{{
    // situation                             login text                         colour  quit text                        colour  seats           leave 1 leave 2
    {DX_ExitSituation::NotLoggedIn,        M::CNFRM_EXIT_GAME,                 kWhite, M::CNFRM_EXIT_GAME,            kWhite, Seats::None,    false, false},
    {DX_ExitSituation::NoTable,            M::EXIT_CONFIRMATION,               kWhite, M::CNFRM_EXIT_GAME,            kWhite, Seats::None,    false, false},
    {DX_ExitSituation::TwoTablesNoBets,    M::EXIT_BOTH_TABLE,                 kRed,   M::EXIT_BOTH_TABLE2,           kRed,   Seats::Both,    true,  true},
    {DX_ExitSituation::TwoTablesBothBet,   M::HOLD_BOTH_TABLE,                 kWhite, M::HOLD_BOTH_TABLE2,           kWhite, Seats::Both,    false, false},
    {DX_ExitSituation::TwoTablesSecondBet, M::EXIT_A_TABLE,                    kRed,   M::EXIT_A_TABLE2,              kRed,   Seats::Both,    true,  false},
    {DX_ExitSituation::TwoTablesFirstBet,  M::EXIT_B_TABLE,                    kRed,   M::EXIT_B_TABLE2,              kRed,   Seats::Both,    false, true},
    {DX_ExitSituation::OneTableNoBets,     M::EXIT_CONFIRMATION_PLUS_TABLE,    kRed,   M::CNFRM_EXIT_GAME_PLUS_TABLE, kWhite, Seats::Current, true,  false},
    {DX_ExitSituation::OneTableBet,        M::EXIT_CONFIRMATION_WITH_TABLE,    kWhite, M::CNFRM_EXIT_GAME_WITH_TABLE, kWhite, Seats::Current, false, false},
}};
// clang-format on

const Row& rowOf(DX_ExitSituation situation) {
    // The enumerator's value is the index, so the rows must stand in the order of the enumerators.
    // Reordering one without the other would pair a situation with another's texts and leave
    // flags.
    return kRows[static_cast<std::size_t>(situation)];
}

// A seat without a sub-token goes out as the NO_TABLE marker, not as an empty string.
std::string seatOrNull(const std::string& subToken) {
    return subToken.empty() ? std::string(DX_Request::NO_TABLE) : subToken;
}

// Combines the row's flags with the state's tokens. With no bets on the first table and 3 on the
// second, the row is TwoTablesSecondBet: both sub-tokens are sent, leaveFirst is true and
// leaveSecond false, so only the table without bets is given up. For Seats::None the sub-tokens
// keep the defaults of DX_LogoutCall.
DX_LogoutCall logoutFor(const DX_ExitState& state, const Row& row, bool quit) {
    DX_LogoutCall call;
    call.token = state.token;
    if (row.seats == Seats::Current) {
        call.firstSubToken = seatOrNull(state.subToken);
    } else if (row.seats == Seats::Both && state.tables.has_value() && state.tables->size() >= 2) {
        call.firstSubToken = seatOrNull(state.tables->at(0).subToken);
        call.secondSubToken = seatOrNull(state.tables->at(1).subToken);
    }
    call.leaveFirst = row.leaveFirst;
    call.leaveSecond = row.leaveSecond;
    call.quit = quit;
    return call;
}

}  // namespace

// Takes a snapshot, so later changes to the models do not reach a question already built. The
// tables stay unset when the game has no table array; the list keeps the order of the records,
// which decides what counts as first and second.
DX_ExitState exitStateOf(const DX_ModelUser& user, const DX_ModelGame& game) {
    DX_ExitState state;
    state.token = user.token();
    state.subToken = game.subToken();
    state.numOfBet = game.numOfBet();
    state.activeTableCredit = game.activeTableCredit();
    if (const auto& records = game.tableArray()) {
        state.tables.emplace();
        for (const DX_TableRecord& record : *records) {
            // A record without a bets list counts as a table without bets.
            state.tables->push_back(
                {record.subToken.value_or(""), record.bets ? static_cast<int>(record.bets->size()) : 0});
        }
    }
    return state;
}

// The order of the tests matters: login first, then the seat, then the number of tables. With
// testLogin false, an empty token is not looked at and the state is judged by its tables alone.
DX_ExitSituation situationOf(const DX_ExitState& state, bool testLogin) {
    if (testLogin && state.token.empty()) {
        return DX_ExitSituation::NotLoggedIn;
    }
    // An empty sub-token means no table, even if the list of tables has entries.
    if (state.subToken.empty()) {
        return DX_ExitSituation::NoTable;
    }
    // Only the first two tables count. Fewer than two fall through to the single-table case, which
    // goes by numOfBet and not by the bets in the list.
    if (state.tables && state.tables->size() >= 2) {
        const bool first = (*state.tables)[0].bets > 0;
        const bool second = (*state.tables)[1].bets > 0;
        if (!first && !second) {
            return DX_ExitSituation::TwoTablesNoBets;
        }
        if (first && second) {
            return DX_ExitSituation::TwoTablesBothBet;
        }
        // Exactly one table has bets here: bets of 2 and 0 give TwoTablesFirstBet, 0 and 2 give
        // TwoTablesSecondBet.
        return first ? DX_ExitSituation::TwoTablesFirstBet : DX_ExitSituation::TwoTablesSecondBet;
    }
    return state.numOfBet > 0 ? DX_ExitSituation::OneTableBet : DX_ExitSituation::OneTableNoBets;
}

// Without a login there is nobody to log out, so the logout stays unset and a yes runs the exitNow
// handed to askExitQuestion.
DX_ExitQuestion logoutQuestion(const DX_ExitState& state, bool testLogin) {
    const DX_ExitSituation situation = situationOf(state, testLogin);
    const Row& row = rowOf(situation);
    DX_ExitQuestion question;
    const bool loggedOut = situation == DX_ExitSituation::NotLoggedIn;
    question.title = loggedOut ? M::POPUP_TITLE_CONFIRMATION : M::POPUP_TITLE_EXIT;
    question.text = row.loginText;
    question.colour = row.loginColour;
    if (!loggedOut) {
        question.logout = logoutFor(state, row, false);
    }
    return question;
}

// Leaves the logout unset in every situation, so a yes runs the caller's exitNow.
DX_ExitQuestion backKeyQuestion(const DX_ExitState& state) {
    const Row& row = rowOf(situationOf(state));
    DX_ExitQuestion question;
    question.title = M::POPUP_TITLE_EXIT;
    question.text = row.quitText;
    question.colour = row.quitColour;
    return question;
}

// Uses the same rows as the questions, so the seats given up match the text shown; only the quit
// flag differs from the login-screen logout. Nothing is returned for NotLoggedIn.
std::optional<DX_LogoutCall> quitLogout(const DX_ExitState& state) {
    const DX_ExitSituation situation = situationOf(state);
    if (situation == DX_ExitSituation::NotLoggedIn) {
        return std::nullopt;
    }
    return logoutFor(state, rowOf(situation), true);
}

// Credit on the table, a placed bet or a seat is each enough to hold the window open: with no
// credit and no bets, a sub-token that is not empty still gives false.
bool windowMayClose(const DX_ExitState& state) {
    const bool playing = state.activeTableCredit > 0 || state.numOfBet > 0;
    const bool seated = !state.subToken.empty();
    return !playing && !seated;
}

// Without a request service the logout is dropped silently.
void sendLogout(const DX_LogoutCall& call) {
    if (RG_Root::request != nullptr) {
        RG_Root::request->playerLogout(call.token, call.firstSubToken, call.secondSubToken, call.leaveFirst,
                                       call.leaveSecond, call.quit);
    }
}

// If the dialog does not exist yet, neither callback runs and nothing is asked.
void askExitQuestion(const DX_ExitQuestion& question, std::function<void()> exitNow,
                     std::function<void()> no) {
    if (RG_Root::confirmation == nullptr) {
        return;
    }
    RG_Confirmation::Callback yes;
    if (question.logout) {
        // The call is captured by value because the answer may come after the question is gone.
        // When a logout is carried, exitNow is not used.
        yes = [call = *question.logout] {
            sendLogout(call);
        };
    } else {
        yes = std::move(exitNow);
    }
    RG_Root::confirmation->showConfirmation(question.title, question.text, std::move(yes), std::move(no),
                                            true, "Ya", "Tidak", question.colour);
}
