#include "mvc/details/DX_UserAwardHistoryDetails.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "tools/DX_Const.h"
#include "tools/DX_Converter.h"

bool DX_UserAwardHistoryDetails::doKicker() const {
    static constexpr std::array withoutKickers{
        DX_Const::WINNING_STRAIGHT_FLUSH_SEVEN, DX_Const::WINNING_STRAIGHT_FLUSH_SEVEN_MURNI,
        DX_Const::WINNING_FIVE_OF_A_KIND,       DX_Const::WINNING_SIX_OF_A_KIND,
        DX_Const::WINNING_ROYAL_FLUSH_SEVEN,    DX_Const::WINNING_ROYAL_FLUSH_SEVEN_MURNI,
    };
    return std::find(withoutKickers.begin(), withoutKickers.end(), winningTag) == withoutKickers.end();
}

std::string_view DX_UserAwardHistoryDetails::winningString() const {
    return DX_Converter::convertWinningIndexToName(winningTag);
}

std::string DX_UserAwardHistoryDetails::toString() const {
    std::string cardList;
    for (const DX_CardEntry& card : cards) {
        cardList += fmt::format("{}({},{})", cardList.empty() ? "" : ",", card.face, card.rank);
    }
    return fmt::format(
        "winning = {} , {}\ncards = {}\nuserID = {}\ndate = {}\nscore = {}\ntableName = {}\nstep = {}\n"
        "numOfBet = {}\nhandkickers = {}\njpBonus = {}\n",
        winningTag, winningString(), cardList, userID, date, score, tableName, step, numOfBet, handKickers,
        jpBonus);
}
