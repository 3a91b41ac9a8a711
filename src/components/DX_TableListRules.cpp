/*
 * Decides what a tap on a catalogue row leads to and which page of history the catalogue shows.
 * Both decisions depend on their arguments alone.
 */
#include "components/DX_TableListRules.h"

#include <algorithm>
#include <limits>

bool isFreeTable(const std::string& userID) {
    return userID.empty() || userID == "null";
}

DX_JoinStep joinStep(const DX_JoinSituation& s) {
    const bool betting = s.numOfBet > 0;
    // Tested before the selection, so bets at two tables give the notice even with no row
    // selected.
    if (s.openTables >= 2 && betting) {
        return DX_JoinStep::BusyAtTwoTables;
    }
    if (!s.rowSelected) {
        return DX_JoinStep::Nothing;
    }
    if (!isFreeTable(s.rowUserID)) {
        return DX_JoinStep::Occupied;
    }
    if (s.openTables == 1 && s.openTableName == s.rowName) {
        return DX_JoinStep::Occupied;
    }
    if (s.openTables == 0) {
        return DX_JoinStep::Join;
    }
    if (s.openTables == 1) {
        return betting ? DX_JoinStep::AskSecond : DX_JoinStep::AskChangeThenSecond;
    }
    // Two or more tables are open here, with no bets at the current one.
    return DX_JoinStep::AskChange;
}

DX_Paging pageTo(std::int32_t requested, std::span<const std::optional<std::size_t>> historyLengths) {
    DX_Paging paging;
    if (historyLengths.empty()) {
        return paging;
    }
    std::size_t longest = 0;
    for (const auto& length : historyLengths) {
        if (length) {
            longest = std::max(longest, *length);
        }
    }
    // Capped before the cast, so a huge length cannot turn negative.
    const std::size_t cap = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
    const auto pages = static_cast<std::int32_t>(std::min(cap, longest));
    paging.hidden = false;
    paging.maximum = std::max(0, pages - kHistoryCells);
    // With a longest history of 13 the maximum is 13 - 8 = 5: a request of 6 gives 0, and -1 gives
    // 5. Histories of 8 or fewer leave only page 0.
    paging.offset = requested > paging.maximum ? 0 : requested < 0 ? paging.maximum : requested;
    paging.showPrevious = paging.offset != 0;
    paging.showNext = paging.offset != paging.maximum;
    paging.showText = paging.maximum > 0;
    return paging;
}

std::string pageText(const DX_Paging& paging) {
    return std::to_string(paging.offset) + "/" + std::to_string(paging.maximum);
}
