#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mvc/details/DX_CardEntry.h"
#include "mvc/details/DX_TableRecord.h"
#include "mvc/models/Model.h"
#include "platform/tween/Timeline.h"

/// The table the player looks at and its current round. Bets, winnings and the table's
/// credit count in table units; one table unit costs `tableMultiplier` of account credit.
class DX_ModelGame : public Model {
public:
    /// The paytable's ten multipliers of a cleared round, one for each paytable row.
    static inline const std::vector<std::int32_t> DEFAULT_WINNING_HAND_BONUSES{1, 1,  2,   3,   5,
                                                                               7, 50, 120, 200, 500};

    Property<std::map<std::int32_t, std::int32_t>> WHMultipliers{*this, "WHMultipliers"};
    Property<std::string> tableID{*this, "tableID"};
    Property<std::string> tableName{*this, "tableName"};
    Property<std::int32_t> jpMaxRolling{*this, "jpMaxRolling"};
    Property<std::int32_t> maxBet{*this, "maxBet"};  ///< The amount of a round's first bet.
    /// The round's last bet when it was lower than the first.
    Property<std::int32_t> insufficientBet{*this, "insufficientBet"};
    Property<std::int32_t> incrementalBet{*this, "incrementalBet"};
    Property<std::int32_t> tableMultiplier{*this, "tableMultiplier"};
    Property<std::string> tableType{*this, "tableType"};
    Property<std::vector<std::int32_t>> greenBonus{*this, "greenBonus"};
    Property<std::string> subToken{*this, "subToken"};  ///< Empty while the player sits at no table.
    Property<std::string> subPlayingToken{*this, "subPlayingToken"};
    Property<std::int32_t> numOfBet{*this, "numOfBet"};  ///< 0 to 4.
    Property<std::int32_t> activeTableCredit{*this, "activeTableCredit"};
    Property<std::string> fullHouseChoice{*this, "fullHouseChoice"};  ///< "A", "2" to "10", "J", "Q", "K".
    Property<bool> isLastBet{*this, "isLastBet"};
    Property<std::int32_t> clientWinningHistorySize{*this, "clientWinningHistorySize"};
    Property<bool> isHumanPlay{*this, "isHumanPlay", "isHumanPlay", true};
    Property<std::int32_t> currentTable{*this, "currentTable"};  ///< Slot of `tableArray`: 0 or 1.
    Property<std::int32_t> handStep{*this, "handStep"};
    Property<std::int32_t> openCardPosition{*this, "openCardPosition"};
    Property<bool> isBusy{*this, "isBusy"};
    Property<std::vector<std::int32_t>> winningHandBonuses{*this, "winningHandBonuses"};
    Property<std::int32_t> redBonusBottom{*this, "redBonusBottom"};
    Property<std::vector<std::int32_t>> kickers{*this, "kickers"};
    Property<std::int32_t> winningTag{*this, "winningTag"};  ///< The round's hand code, 0 for none.
    Property<bool> doKicker{*this, "doKicker"};
    Property<std::int32_t> totalWinningAmount{*this, "totalWinningAmount"};
    Property<bool> isEndOfRound{*this, "isEndOfRound"};  ///< True starts the result animations.
    Property<std::int32_t> handBonus{*this, "handBonus"};
    Property<std::int32_t> gameCredit{*this, "gameCredit"};  ///< Not the account credit.
    Property<std::int32_t> gameCreditAddition{*this, "gameCreditAddition"};
    Property<std::int32_t> redBonusTop{*this, "redBonusTop"};
    Property<std::int32_t> extraBonus{*this, "extraBonus"};
    Property<bool> isFullhouseWin{*this, "isFullhouseWin"};
    Property<std::vector<std::int32_t>> winningGreenBonuses{*this, "winningGreenBonuses"};
    Property<std::int32_t> jpExtraTag{*this, "jpExtraTag"};
    Property<std::int32_t> jpExtraBonusPrize{*this, "jpExtraBonusPrize"};
    Property<std::vector<std::string>> globalWinningHistoryDiff{*this, "globalWinningHistoryDiff"};
    Property<std::int32_t> jpBonus{*this, "jpBonus"};
    Property<std::int32_t> jpBonusPrize{*this, "jpBonusPrize"};
    Property<std::int32_t> historyId{*this, "historyId"};
    Property<double> usedPromoCredit{*this, "usedPromoCredit"};
    Property<std::string> tableTempName{*this,
                                        "tableTempName"};  ///< From the selection request to its reply.
    /// The tables held open, by slot, at most two. Missing (not empty) after a logout.
    /// Adding, removing or changing a record in place announces nothing.
    Property<std::optional<std::vector<DX_TableRecord>>> tableArray{*this, "tableArray"};
    /// Slot i holds bet i+1; always four slots.
    Property<std::vector<std::int32_t>> previousBet{*this, "previousBet", "previousBet", {0, 0, 0, 0}};
    Property<std::vector<DX_CardEntry>> nextCardSet{*this, "nextCardSet"};

    /// The round's shared timeline, without accessors or announcements: the game table
    /// appends its dealing and result animations and plays it.
    std::shared_ptr<platform::Timeline> animation;
};
