/*
 * Puts the account and the game back to their starting values through the setters of two
 * controllers, the user's first and then the game's. No model is written directly here, so
 * whatever a setter does besides storing its value happens for each field in turn.
 */
#include "core/DX_MVC.h"

void DX_MVC::reset() {
    controllerUser.setToken("");
    controllerUser.setCredit(0);
    controllerUser.setLoginType(DX_ModelUser::LOGIN_TO_LOBBY);

    DX_ControllerGame& game = controllerGame;
    game.setJPMaxRolling(0);
    game.setJpExtraTag(0);
    game.setJpBonusPrize(0);
    game.setSubToken("");
    game.setTableCredit(0);
    game.setFullHouseChoice("A");
    game.setNumOfBet(0);
    game.setHandStep(0);
    game.setHistoryId(0);
    game.setExtraBonus(0);
    game.setHandBonus(0);
    game.setInsufficientBet(0);
    game.setIsEndOfRound(false);
    game.setIsFullhouseWin(false);
    game.setIsLastBet(false);
    game.setPreviousBet({0, 0, 0, 0});
    game.setNextCardSet({});
    game.setWinningHandBonuses(DX_ModelGame::DEFAULT_WINNING_HAND_BONUSES);
    game.setKickers({});
    game.setRedBonusTop(0);
    game.setRedBonusBottom(0);
    game.setTotalWinningAmount(0);
    game.setWinningTag(0);
    game.setDoKicker(false);
    game.setGameCreditAddition(0);
    game.setJpBonus(0);
    game.setWinningGreenBonuses({});
    // An absent value rather than an empty one: the two stay distinguishable to readers.
    game.setTableArray(std::nullopt);
    game.setCurrentTable(0);
    game.setUsedPromoCredit(0);
}
