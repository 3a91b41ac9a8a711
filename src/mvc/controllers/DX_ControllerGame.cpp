/*
 * Writes the game model and moves credit between the player's account and the table. Table credit,
 * bets and winnings are in table units; each is worth tableMultiplier account units, so amounts
 * are multiplied on their way to or from the account. Container edits go through quietly(), which
 * gives access without an announcement, and then set(), which announces the result. Between
 * tables, cleanup comes before setTable, because it values the winnings at the multiplier still in
 * the model and setTable appends cards to those already there.
 */
#include "mvc/controllers/DX_ControllerGame.h"

#include <algorithm>
#include <array>

#include "core/DX_MVC.h"
#include "engine/base/RG_Root.h"
#include "engine/elements/RG_Confirmation.h"
#include "mvc/controllers/CreditArithmetic.h"
#include "tools/DX_Messages.h"

namespace {

// The paytable's rows by the hand code that keys them: the row of code 20 is slot 6.
constexpr std::array<std::int32_t, 10> PAYTABLE_ROW_KEYS{2, 3, 4, 5, 6, 7, 20, 23, 27, 31};

constexpr std::size_t BET_SLOTS = 4;

// Writes one element of a vector in place, or appends at its length, and announces it once.
template <class T>
void setElement(Property<std::vector<T>>& field, std::int32_t index, T value) {
    std::vector<T>& items = field.quietly();
    // With three elements, index 2 overwrites the last, index 3 appends a fourth, and index 4 is
    // ignored, so no gap can arise.
    if (index < 0 || static_cast<std::size_t>(index) > items.size()) {
        return;
    }
    if (static_cast<std::size_t>(index) == items.size()) {
        items.push_back(std::move(value));
    } else {
        items[static_cast<std::size_t>(index)] = std::move(value);
    }
    field.set(std::move(items));
}

}  // namespace

DX_ControllerGame::DX_ControllerGame(DX_ModelGame& model) : model_(model) {
    replaceTimeline(false);
}

void DX_ControllerGame::replaceTimeline(bool paused) {
    model_.animation = platform::Timeline::create(paused);
}

void DX_ControllerGame::setMultiplier(std::int32_t key, std::int32_t value) {
    // Unlike the vector setters this has no range rule: a new key is added and a known one
    // overwritten.
    std::map<std::int32_t, std::int32_t>& multipliers = model_.WHMultipliers.quietly();
    multipliers[key] = value;
    model_.WHMultipliers.set(std::move(multipliers));
}

void DX_ControllerGame::setGreenBonus(std::int32_t index, std::int32_t value) {
    setElement(model_.greenBonus, index, value);
}
void DX_ControllerGame::setKicker(std::int32_t index, std::int32_t value) {
    setElement(model_.kickers, index, value);
}
void DX_ControllerGame::setWinningHandBonus(std::int32_t index, std::int32_t value) {
    setElement(model_.winningHandBonuses, index, value);
}
void DX_ControllerGame::setWinningGreenBonus(std::int32_t index, std::int32_t value) {
    setElement(model_.winningGreenBonuses, index, value);
}
void DX_ControllerGame::setGlobalWinningHistoryDiff(std::int32_t index, std::string value) {
    setElement(model_.globalWinningHistoryDiff, index, std::move(value));
}

void DX_ControllerGame::setPreviousBetAt(std::int32_t index, std::int32_t value) {
    // A round has four bets; a fifth would be a bet the player never placed.
    if (index < 0 || static_cast<std::size_t>(index) >= BET_SLOTS) {
        return;
    }
    // Padding to four zeros first lets the bets arrive in any order. Setting index 2 to 50 on an
    // empty list gives 0, 0, 50, 0; without the padding, setElement would reject that index. The
    // padding itself is not announced.
    if (model_.previousBet().size() < BET_SLOTS) {
        model_.previousBet.quietly().resize(BET_SLOTS, 0);
    }
    setElement(model_.previousBet, index, value);
}

void DX_ControllerGame::setNextCardSet(std::vector<DX_CardEntry> cards) {
    model_.nextCardSet.set(std::move(cards));
}

void DX_ControllerGame::pushCard(DX_CardEntry card) {
    std::vector<DX_CardEntry>& cards = model_.nextCardSet.quietly();
    cards.push_back(card);
    model_.nextCardSet.set(std::move(cards));
}

void DX_ControllerGame::resetCardsUpdate() {
    // The flags are changed through quietly() with no set() after it, so listeners of the card set
    // are not called.
    for (DX_CardEntry& card : model_.nextCardSet.quietly()) {
        card.needUpdate = true;
    }
}

void DX_ControllerGame::setTable(std::int32_t slot) {
    std::optional<std::vector<DX_TableRecord>>& tables = model_.tableArray.quietly();
    if (!tables || slot < 0 || static_cast<std::size_t>(slot) >= tables->size()) {
        return;
    }
    // Records are written in place below, without an announcement; copy what is read so
    // that a listener replacing the list mid-way cannot pull the record away.
    DX_TableRecord& stored = (*tables)[static_cast<std::size_t>(slot)];
    // These defaults go into the stored record itself, so they remain for the next load of this
    // slot, and they let the copy's bets and full house choice be dereferenced below without a
    // check.
    if (!stored.bets) {
        stored.bets.emplace();
    }
    if (!stored.fullHouseChoice || stored.fullHouseChoice->empty()) {
        stored.fullHouseChoice = "A";
    }
    const DX_TableRecord record = stored;

    setHandStep(record.handStep.value_or(0));
    setTableCredit(record.tableCredit.value_or(0));

    const std::vector<std::int32_t>& bets = *record.bets;
    // An empty bet list leaves the previous bets, the bet count and the insufficient bet as they
    // were.
    if (!bets.empty()) {
        std::int32_t placed = 0;
        const std::size_t count = std::min(bets.size(), BET_SLOTS);
        for (std::size_t i = 0; i < count; ++i) {
            setPreviousBetAt(static_cast<std::int32_t>(i), bets[i]);
            const std::vector<std::int32_t>& slots = model_.previousBet();
            if (slots[i] > 0) {
                ++placed;
            }
            // Checked at the last bet, once all slots are written. Bets of 100, 100, 100 and 40
            // give a count of 4 and an insufficient bet of 40, since the first is larger than the
            // last. A single bet has nothing to be compared with.
            if (i == count - 1 && i > 0 && slots[0] > slots[i]) {
                setInsufficientBet(slots[i]);
            }
        }
        setNumOfBet(placed);
    }

    if (record.winningHandBonuses) {
        // The record maps hand codes to multipliers, while the model wants them by row. Code 23
        // lands in row 7, a code that is not in the key list is dropped, and a row without a code
        // stays 0. A record with no bonuses leaves the model's paytable alone.
        std::vector<std::int32_t> paytable(PAYTABLE_ROW_KEYS.size(), 0);
        for (const auto& [key, multiplier] : *record.winningHandBonuses) {
            const auto row = std::find(PAYTABLE_ROW_KEYS.begin(), PAYTABLE_ROW_KEYS.end(), key);
            if (row != PAYTABLE_ROW_KEYS.end()) {
                paytable[static_cast<std::size_t>(row - PAYTABLE_ROW_KEYS.begin())] = multiplier;
            }
        }
        setWinningHandBonuses(std::move(paytable));
    }

    setRedBonusBottom(record.redBonusBottom.value_or(0));
    setFullHouseChoice(*record.fullHouseChoice);
    if (record.cardSet) {
        // Each card is marked as needing an update whatever the record says, so the table draws it
        // afresh. The cards are added behind any already in the set.
        for (const DX_CardEntry& card : *record.cardSet) {
            pushCard({.rank = card.rank, .face = card.face, .needUpdate = true});
        }
    }
    setSubToken(record.subToken.value_or(""));
    setSubPlayingToken(record.subPlayingToken.value_or(""));
    setOpenCardPosition(record.openCardPosition.value_or(0));
    setTableType(record.typeName.value_or(""));
    setTableName(record.tableName.value_or(""));
    setMaxBet(record.betMax.value_or(0));
    setTableMultiplier(record.tableMultiplier.value_or(0));
    setGreenBonuses(record.greenBonus.value_or(std::vector<std::int32_t>{}));
}

void DX_ControllerGame::cleanup() {
    // The winnings are credited before step 8 clears them, so a second clean-up adds nothing.
    DX_ControllerUser& user = RG_Root::MVC->controllerUser;
    // Winnings of 200 at a multiplier of 5 add 1000 to the account. The multiplier must still be
    // the one the round was played at. Table credit, multiplier, table name and tokens are not
    // reset by this method.
    user.setCredit(credit::plus(user.model().gameCredit(), credit::inAccountUnits(model_.totalWinningAmount(),
                                                                                  model_.tableMultiplier())));
    setPreviousBet({0, 0, 0, 0});
    setKickers({});
    setNextCardSet({});
    setWinningHandBonuses(DX_ModelGame::DEFAULT_WINNING_HAND_BONUSES);
    setRedBonusTop(0);
    setRedBonusBottom(0);
    setIsFullhouseWin(false);
    setIsEndOfRound(false);
    setNumOfBet(0);
    setTotalWinningAmount(0);
    setIsLastBet(false);
    setInsufficientBet(0);
    setHandStep(0);
    setJpExtraTag(0);
    setJpBonusPrize(0);
    // Cleared with the rest of the jackpot, so that a later jackpot cannot announce and count
    // an extra prize that it did not win.
    setJpExtraBonusPrize(0);
    // The new timeline is paused, unlike the running one from the constructor, so what is added to
    // it waits until it is resumed.
    replaceTimeline(true);
    setExtraBonus(0);
    setOpenCardPosition(0);
    setWinningTag(0);
    setDoKicker(false);
    setGameCreditAddition(0);
    setJpBonus(0);
    setHistoryId(0);
    setWinningGreenBonuses({});
    setHandBonus(0);
}

void DX_ControllerGame::addCredit(std::int32_t amount) {
    DX_ControllerUser& user = RG_Root::MVC->controllerUser;
    const std::int64_t cost = credit::inAccountUnits(amount, model_.tableMultiplier());
    // The cap is tested before the top-up, not after it: at 4950 a top-up of 100 goes through and
    // leaves 5050, and the next one is refused. With a multiplier of 5 those 100 units cost 500,
    // which the account must hold in full. Too small an account changes nothing and shows no
    // message; the pop-up is for the cap alone.
    if (model_.activeTableCredit() < TABLE_CREDIT_CAP && user.model().gameCredit() >= cost) {
        user.setCredit(credit::plus(user.model().gameCredit(), -cost));
        setTableCredit(credit::plus(model_.activeTableCredit(), amount));
    } else if (model_.activeTableCredit() >= TABLE_CREDIT_CAP) {
        if (RG_Root::popUp) {
            RG_Root::popUp->showConfirmation(DX_Messages::POPUP_TITLE_NOTIFICATION,
                                             DX_Messages::NOTIF_MAX_TABLE_CREDIT, {}, {}, false,
                                             DX_Messages::BUTTON_OK);
        }
    }
}

bool DX_ControllerGame::reduceTableCredit(std::int32_t unit) {
    // A unit of nothing would divide by zero; there is nothing to move then.
    if (unit <= 0) {
        return false;
    }
    const std::int32_t onTable = model_.activeTableCredit();
    // Taken from the credit before the move, so exactly one unit on the table is moved but still
    // returns false.
    const bool moreThanOneUnit = onTable > unit;
    // Integer division drops the remainder: 250 with a unit of 100 moves 200, leaves 50 and
    // returns true, while 50 moves nothing. Zero or negative credit also moves nothing.
    const std::int32_t moved = onTable > 0 ? onTable / unit * unit : 0;
    setTableCredit(onTable - moved);
    DX_ControllerUser& user = RG_Root::MVC->controllerUser;
    user.setCredit(
        credit::plus(user.model().gameCredit(), credit::inAccountUnits(moved, model_.tableMultiplier())));
    return moreThanOneUnit;
}
