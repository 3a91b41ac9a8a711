#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class DX_ModelGame;
class DX_ModelUser;

/// One open table as the exit questions see it: its seat and the bets of its round.
struct DX_ExitTable {
    std::string subToken;
    int bets = 0;
};

/// What decides how the player may leave: the login, the tables held open and the bets
/// placed. Read from the models at the moment a question is asked.
struct DX_ExitState {
    std::string token;     ///< Empty while logged out.
    std::string subToken;  ///< The current table's seat; empty at no table.
    std::optional<std::vector<DX_ExitTable>> tables;
    int numOfBet = 0;           ///< At the current table.
    int activeTableCredit = 0;  ///< Put on the current table.
};

DX_ExitState exitStateOf(const DX_ModelUser& user, const DX_ModelGame& game);

/// The states that the exit questions tell apart, tested in this order.
enum class DX_ExitSituation {
    NotLoggedIn,
    NoTable,
    TwoTablesNoBets,     ///< Both are left.
    TwoTablesBothBet,    ///< Both are held.
    TwoTablesSecondBet,  ///< The first is left, the second held.
    TwoTablesFirstBet,   ///< The second is left, the first held.
    OneTableNoBets,      ///< It is left.
    OneTableBet,         ///< It is held.
};

/// `testLogin` false skips the first test, as the menubar does: only a logged-in player
/// sees it.
DX_ExitSituation situationOf(const DX_ExitState& state, bool testLogin = true);

/// The arguments of one logout call; "null" stands for an absent seat.
struct DX_LogoutCall {
    std::string token;
    std::string firstSubToken = "null";
    std::string secondSubToken = "null";
    bool leaveFirst = false;
    bool leaveSecond = false;
    bool quit = false;

    friend bool operator==(const DX_LogoutCall&, const DX_LogoutCall&) = default;
};

/// A question of the confirmation dialog and what its yes does: the logout to send, or,
/// without one, leaving the application at once.
struct DX_ExitQuestion {
    std::string title;
    std::string text;
    std::uint32_t colour = 0xFFFFFF;
    std::optional<DX_LogoutCall> logout;
};

/// The question asked when the window closes and by the menubar's LOGOUT: its yes logs out
/// and returns to the login screen. The menubar asks it with `testLogin` false.
DX_ExitQuestion logoutQuestion(const DX_ExitState& state, bool testLogin = true);

/// The back key's question. Its yes reads the state again (`quitLogout`), so `logout` is
/// left empty here.
DX_ExitQuestion backKeyQuestion(const DX_ExitState& state);

/// The logout that the back key's yes sends, quitting on its reply; none without a login,
/// when the application exits at once.
std::optional<DX_LogoutCall> quitLogout(const DX_ExitState& state);

/// Whether closing the window needs no question: nothing at stake and no seat held.
bool windowMayClose(const DX_ExitState& state);

/// Shows the question in the registry's confirmation dialog. Yes sends its logout through
/// the request facade or, without one, runs `exitNow`; no runs `no`.
void askExitQuestion(const DX_ExitQuestion& question, std::function<void()> exitNow,
                     std::function<void()> no = {});

/// Sends one logout through the registry's request facade.
void sendLogout(const DX_LogoutCall& call);
