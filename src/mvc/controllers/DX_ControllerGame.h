#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "mvc/models/DX_ModelGame.h"

/// Changes the game model: one setter for each field, element setters that announce the
/// whole container once, the table switch `setTable` and the round's `cleanup`.
class DX_ControllerGame {
public:
    /// Gives the model a new running timeline.
    explicit DX_ControllerGame(DX_ModelGame& model);

    DX_ModelGame& model() const { return model_; }

    void setMultipliers(std::map<std::int32_t, std::int32_t> value) {
        model_.WHMultipliers.set(std::move(value));
    }
    void setTableID(std::string value) { model_.tableID.set(std::move(value)); }
    void setTableName(std::string value) { model_.tableName.set(std::move(value)); }
    void setTableTempName(std::string value) { model_.tableTempName.set(std::move(value)); }
    void setJPMaxRolling(std::int32_t value) { model_.jpMaxRolling.set(value); }
    void setMaxBet(std::int32_t value) { model_.maxBet.set(value); }
    void setInsufficientBet(std::int32_t value) { model_.insufficientBet.set(value); }
    void setIncrementalBet(std::int32_t value) { model_.incrementalBet.set(value); }
    void setTableMultiplier(std::int32_t value) { model_.tableMultiplier.set(value); }
    void setTableType(std::string value) { model_.tableType.set(std::move(value)); }
    void setGreenBonuses(std::vector<std::int32_t> value) { model_.greenBonus.set(std::move(value)); }
    void setCurrentTable(std::int32_t value) { model_.currentTable.set(value); }
    void setKickers(std::vector<std::int32_t> value) { model_.kickers.set(std::move(value)); }
    void setWinningHandBonuses(std::vector<std::int32_t> value) {
        model_.winningHandBonuses.set(std::move(value));
    }
    void setSubToken(std::string value) { model_.subToken.set(std::move(value)); }
    void setSubPlayingToken(std::string value) { model_.subPlayingToken.set(std::move(value)); }
    void setHandStep(std::int32_t value) { model_.handStep.set(value); }
    void setWinningTag(std::int32_t value) { model_.winningTag.set(value); }
    void setDoKicker(bool value) { model_.doKicker.set(value); }
    void setNumOfBet(std::int32_t value) { model_.numOfBet.set(value); }
    void setHandBonus(std::int32_t value) { model_.handBonus.set(value); }
    void setTotalWinningAmount(std::int32_t value) { model_.totalWinningAmount.set(value); }
    void setOpenCardPosition(std::int32_t value) { model_.openCardPosition.set(value); }
    void setIsBusy(bool value) { model_.isBusy.set(value); }
    void setRedBonusBottom(std::int32_t value) { model_.redBonusBottom.set(value); }
    void setIsEndOfRound(bool value) { model_.isEndOfRound.set(value); }
    void setGameCreditAddition(std::int32_t value) { model_.gameCreditAddition.set(value); }
    void setFullHouseChoice(std::string value) { model_.fullHouseChoice.set(std::move(value)); }
    void setRedBonusTop(std::int32_t value) { model_.redBonusTop.set(value); }
    void setExtraBonus(std::int32_t value) { model_.extraBonus.set(value); }
    void setIsFullhouseWin(bool value) { model_.isFullhouseWin.set(value); }
    void setWinningGreenBonuses(std::vector<std::int32_t> value) {
        model_.winningGreenBonuses.set(std::move(value));
    }
    void setJpExtraTag(std::int32_t value) { model_.jpExtraTag.set(value); }
    void setJpExtraBonusPrize(std::int32_t value) { model_.jpExtraBonusPrize.set(value); }
    void setJpBonus(std::int32_t value) { model_.jpBonus.set(value); }
    void setJpBonusPrize(std::int32_t value) { model_.jpBonusPrize.set(value); }
    void setHistoryId(std::int32_t value) { model_.historyId.set(value); }
    void setUsedPromoCredit(double value) { model_.usedPromoCredit.set(value); }
    void setIsLastBet(bool value) { model_.isLastBet.set(value); }
    void setTableArray(std::optional<std::vector<DX_TableRecord>> value) {
        model_.tableArray.set(std::move(value));
    }
    void setTableCredit(std::int32_t value) { model_.activeTableCredit.set(value); }
    void setGameCredit(std::int32_t value) { model_.gameCredit.set(value); }
    void setGlobalWinningHistoryDiffs(std::vector<std::string> value) {
        model_.globalWinningHistoryDiff.set(std::move(value));
    }
    void setPreviousBet(std::vector<std::int32_t> value) { model_.previousBet.set(std::move(value)); }

    // Element setters write one element in place and announce the container once. The index
    // lies within the container or equals its length, which appends; any other index, or a
    // bet beyond the fourth, changes nothing.
    void setMultiplier(std::int32_t key, std::int32_t value);
    void setGreenBonus(std::int32_t index, std::int32_t value);
    void setKicker(std::int32_t index, std::int32_t value);
    void setWinningHandBonus(std::int32_t index, std::int32_t value);
    void setWinningGreenBonus(std::int32_t index, std::int32_t value);
    void setGlobalWinningHistoryDiff(std::int32_t index, std::string value);
    void setPreviousBetAt(std::int32_t index, std::int32_t value);

    void setNextCardSet(std::vector<DX_CardEntry> cards);
    /// Appends a dealt card; announces "nextCardSet" once per card.
    void pushCard(DX_CardEntry card);
    /// Marks every card as not yet drawn, without an announcement, so that the game table
    /// draws them all again.
    void resetCardsUpdate();

    /// Loads the open table at `slot` into the model, adding to the round fields rather than
    /// clearing them: callers run `cleanup` (or the logout reset) first. A slot that holds no
    /// record changes nothing.
    void setTable(std::int32_t slot = 0);
    /// Credits the round's winnings to the account once and clears the round.
    void cleanup();
    /// Moves `amount` table units from the account onto the table while the table holds
    /// less than the cap.
    void addCredit(std::int32_t amount = 100);
    /// Moves whole units of table credit back to the account. True when the table held more
    /// than one unit before the move.
    bool reduceTableCredit(std::int32_t unit = 100);

    /// Most credit a table may be topped up to; a top-up starting below it may pass it.
    static constexpr std::int32_t TABLE_CREDIT_CAP = 5000;

private:
    void replaceTimeline(bool paused);

    DX_ModelGame& model_;
};
