#pragma once

#include <string_view>

/// The round of the game table as nine states, and the one table by which the view moves
/// between them. The table needs no screen; the view (DX_ViewInGameRound.cpp) does what each
/// move asks and shows what each state shows.
namespace game_table {

/// The round as the table shows it ("BET" stands for BET, DEAL and the refresh control).
///
/// | state       | the table shows                                 | busy | BET  | menubar  |
/// |-------------|-------------------------------------------------|------|------|----------|
/// | idle        | the logo instead of cards                       | no*  | on*  | screen's |
/// | dealing     | cards sliding in or flipping                    | yes  | off  | screen's |
/// | open        | the cards so far                                | no*  | on*  | screen's |
/// | closing     | all cards, then the reveals and the kicker tint | yes  | off  | screen's |
/// | lost        | the sweep of the cards                          | yes  | off  | off      |
/// | winning     | from 1.5 s the winning row blinking             | yes  | off  | off      |
/// | waiting     | everything still until the player's tap         | yes  | off  | off      |
/// | celebrating | jackpot part, winning-hand part, bonus sections | yes  | off  | off      |
/// | cleaning    | `cleanRounds`, then idle at once                | no   | on   | back on  |
///
/// What leaving a state undoes:
/// | state                   | left by                 | undoes                                     |
/// |-------------------------|-------------------------|--------------------------------------------|
/// | dealing, closing        | the hide                | the deal pieces: the show deals them again |
/// | lost, winning, waiting, | the view left, or the   | the marks, the queue, the blink and light, |
/// | celebrating             | round reset elsewhere   | the counts and "counting", the texts and   |
/// |                         |                         | the theme's animation, the kicker tint     |
/// | lost, celebrating       | the sweep done          | nothing: `cleanRounds` resets the round    |
///
/// (*) BET and DEAL also set the busy flag until their reply comes, which no state names: a
/// refused bet leaves the table in idle or open with the flag cleared by the model's "isBusy".
/// The menubar is off from the result (the winning tag, or the end of a round without one)
/// until the sweep's clean-up switches it on;
/// a round cut short or ended unseen leaves it to the screen, which switches it on with the
/// next view and not at all on the way to the login. Detached, the view's controls are off.
enum class RoundState { Idle, Dealing, Open, Closing, Lost, Winning, Waiting, Celebrating, Cleaning };

/// What the round meets.
enum class RoundEvent {
    CardPushed,     ///< "nextCardSet" grew, or a redraw deals the round's cards again.
    DealPieceDone,  ///< A deal piece that ends a deal step has landed: the busy rule decides.
    PieceStarted,   ///< A kicker, winning or sweep piece starts: the table is busy.
    WinningTag,     ///< A winning tag with a paytable row is set.
    EndOfRound,     ///< "isEndOfRound" has come.
    BlinkMark,      ///< 1.5 s after the winning tag.
    TapMark,        ///< 1.75 s after the winning tag.
    Tap,            ///< A touch ended anywhere on the view.
    SectionDone,    ///< 0.5 s after the result's last section: the sweep is queued.
    SweepDone,      ///< The sweep's last card has gone.
    CleanedUp,      ///< `cleanRounds` has run.
    Left,           ///< The view stopped being the current view (another view, the login).
    Hidden,         ///< The view's hide has completed.
    Shown,          ///< The view is attached or its show starts.
    Reset,          ///< Someone else cleaned the round up ("isEndOfRound" false): a table
                    ///< switch, or the way back to the login that a lost connection takes.
    ThemeChanged,   ///< The theme changed; the round goes on as it was.
};

/// What the table's moves look at besides the state.
struct RoundFacts {
    bool staysBusy = false;   ///< The fourth bet or the deal: the busy rule holds the table.
    bool allDealt = false;    ///< The seven cards of the round are on the table.
    bool tagHasRow = false;   ///< The winning tag has a paytable row: the result waits for a tap.
    bool endOfRound = false;  ///< The model's "isEndOfRound".
};

/// The state that `event` moves `state` to.
RoundState nextRoundState(RoundState state, RoundEvent event, const RoundFacts& facts);

/// Lost, winning, waiting and celebrating: the round's result is on the table.
bool showsResult(RoundState state);

/// Whether the state keeps the table busy by itself.
bool isBusyIn(RoundState state);

/// The state's name, for traces.
std::string_view roundStateName(RoundState state);

}  // namespace game_table
