// The reply to every BET and DEAL: the hand step, the dealt cards, the bonuses, the result,
// the credit and the token of the next bet.

#include <array>
#include <string_view>

#include "core/DX_MVC.h"
#include "engine/base/RG_Root.h"
#include "network/DX_Response.h"
#include "network/DX_Wire.h"
#include "tools/DX_Messages.h"
#include "tools/DX_Utils.h"

namespace {

/// The ten paytable rows: the hand code that names each row, and its multiplier in a
/// cleared round.
struct PaytableRow {
    std::string_view key;
    std::int32_t defaultMultiplier;
};
constexpr std::array<PaytableRow, 10> kPaytable{{{"2", 1},
                                                 {"3", 1},
                                                 {"4", 2},
                                                 {"5", 3},
                                                 {"6", 5},
                                                 {"7", 7},
                                                 {"20", 50},
                                                 {"23", 120},
                                                 {"27", 200},
                                                 {"31", 500}}};

std::vector<std::pair<std::int32_t, std::int32_t>> defaultHandBonusMap() {
    std::vector<std::pair<std::int32_t, std::int32_t>> map;
    map.reserve(kPaytable.size());
    for (const PaytableRow& row : kPaytable) {
        map.emplace_back(DX_Wire::toInt(row.key), row.defaultMultiplier);
    }
    return map;
}

/// A round holds nine card entries; a record that reaches them starts over.
constexpr std::size_t kCardsPerRound = 9;

/// One bet reply while its entries are walked: the controllers it writes, the current table
/// record, and what the steps after the walk act on.
struct BetReply {
    BetReply(DX_Response& handler, DX_MVC& models) : response(handler), mvc(models) {}

    DX_Response& response;
    DX_MVC& mvc;
    DX_ControllerGame& game = mvc.controllerGame;
    DX_ModelGame& model = mvc.modelGame;

    std::int32_t code = 0;  ///< The reply's "errorCode", acted on after the walk.
    std::optional<std::string> endOfRound;
    std::optional<std::string> credit;
    bool creditBeforeResult = false;
    bool numOfBetCame = false;
    bool cardsCame = false;
    bool creditDiscrepancy = false;  ///< Ends the walk; nothing after it is applied.

    /// The current record, found again at each use: the model's listeners run inside every
    /// setter and may replace the list. Without a list the reply writes into one nobody keeps.
    DX_TableRecord& record() {
        auto& tables = model.tableArray.quietly();
        int current = model.currentTable();
        if (tables && current >= 0 && static_cast<std::size_t>(current) < tables->size()) {
            return (*tables)[static_cast<std::size_t>(current)];
        }
        return scratch;
    }
    DX_TableRecord scratch;  ///< The record of a reply that finds no table list.
};

using Element = platform::XmlElement;

/// What a key of the reply does beyond the integer setter and record field of its row: the
/// value element, and its text when it holds only text.
using BetStep = void (*)(BetReply& reply, const Element& value, const std::string& text);

std::int32_t toInt(const std::string& text) {
    return DX_Wire::toInt(text);
}

void keepErrorCode(BetReply& reply, const Element&, const std::string& text) {
    reply.code = toInt(text);
}

// The record's bets follow only once the reply has passed its error check (see the handler).
void noteBetCount(BetReply& reply, const Element&, const std::string&) {
    reply.numOfBetCame = true;
}

void dealCards(BetReply& reply, const Element& value, const std::string&) {
    std::vector<DX_CardEntry> dealt = DX_Wire::cards(value);
    auto& held = reply.record().cardSet;
    if (!held) {
        held.emplace();
    }
    held->insert(held->end(), dealt.begin(), dealt.end());
    if (held->size() >= kCardsPerRound) {
        held->clear();
    }
    for (DX_CardEntry card : dealt) {
        card.needUpdate = true;
        reply.game.pushCard(card);
    }
    reply.cardsCame = reply.cardsCame || !dealt.empty();
}

void takePaytable(BetReply& reply, const Element& value, const std::string&) {
    std::vector<std::pair<std::int32_t, std::int32_t>> received;
    std::vector<std::int32_t> slots(kPaytable.size(), 0);
    for (const Element& bonus : DX_Wire::entries(value)) {
        std::string handCode = DX_Wire::key(bonus);
        std::int32_t multiplier = DX_Wire::toInt(DX_Wire::valueText(bonus));
        received.emplace_back(DX_Wire::toInt(handCode), multiplier);
        for (std::size_t slot = 0; slot < kPaytable.size(); ++slot) {
            if (kPaytable[slot].key == handCode) {
                slots[slot] = multiplier;
            }
        }
        reply.game.setWinningHandBonuses(slots);
    }
    reply.record().winningHandBonuses = std::move(received);
}

void noteDiscrepancy(BetReply& reply, const Element&, const std::string& text) {
    reply.creditDiscrepancy = text == "true";
}

void takeGreenBonuses(BetReply& reply, const Element& value, const std::string&) {
    std::vector<std::int32_t> bonuses = DX_Wire::intsBelow(value);
    reply.record().greenBonus = bonuses;
    reply.game.setGreenBonuses(std::move(bonuses));
}

void takeKickers(BetReply& reply, const Element& value, const std::string&) {
    reply.game.setKickers(DX_Wire::intsBelow(value));
}

void takeDoKicker(BetReply& reply, const Element&, const std::string& text) {
    reply.game.setDoKicker(DX_Wire::toFlag(text));
}

void noteEndOfRound(BetReply& reply, const Element&, const std::string& text) {
    reply.endOfRound = text;
}

void addCredit(BetReply& reply, const Element&, const std::string& text) {
    std::int32_t addition = toInt(text);
    if (addition == 0) {
        return;
    }
    reply.mvc.controllerUser.addCredit(addition);
    reply.response.showNotice(DX_Utils::replaceAll(DX_Messages::NOTIF_CREDIT_SUCCESSFULLY_ADDED, "{value}",
                                                   std::to_string(addition)));
}

void noteCredit(BetReply& reply, const Element&, const std::string& text) {
    if (!reply.creditBeforeResult) {
        reply.credit = text;
    }
}

void noteCreditBeforeResult(BetReply& reply, const Element&, const std::string& text) {
    reply.credit = text;
    reply.creditBeforeResult = true;
}

void takeFullhouseWin(BetReply& reply, const Element&, const std::string& text) {
    reply.game.setIsFullhouseWin(DX_Wire::toFlag(text));
}

void takeWinningGreenBonuses(BetReply& reply, const Element& value, const std::string&) {
    reply.game.setWinningGreenBonuses(DX_Wire::intsBelow(value));
}

void appendGlobalWinnings(BetReply& reply, const Element& value, const std::string&) {
    std::vector<DX_ModelInfo::GlobalWinning> rows;
    for (const Element& line : value.descendants("string")) {
        rows.push_back({line.text()});
    }
    if (value.name() == "string") {
        rows.push_back({value.text()});
    }
    reply.mvc.controllerInfo.appendGlobalWinning(rows);
}

void takeUsedPromoCredit(BetReply& reply, const Element&, const std::string& text) {
    if (!text.empty()) {
        reply.game.setUsedPromoCredit(DX_Wire::toNumber(text));
    }
}

void takeRoundToken(BetReply& reply, const Element&, const std::string& text) {
    reply.record().subPlayingToken = text;
    reply.game.setSubPlayingToken(text);
}

using Game = DX_ControllerGame;
using Record = DX_TableRecord;

/// One key of the reply: its value as an integer goes into the record field, then to the
/// game controller's setter, then the step does the rest; each column may be empty.
struct BetKey {
    std::string_view key;
    std::optional<std::int32_t> Record::*recordField;
    void (Game::*setter)(std::int32_t);
    BetStep step;
};

/// The keys of the reply, a row each. The walk takes the entries in the reply's own order and
/// looks each one up here; keys not listed ("status", "handSource", "roundCount", "pots" and
/// "isCreditModified" among them) set nothing.
// clang-format off
const std::array<BetKey, 30> kBetKeys{{
    {"errorCode",                nullptr,                   nullptr,                      keepErrorCode},
    {"handStep",                 &Record::handStep,         &Game::setHandStep,           nullptr},
    {"openCardPosition",         &Record::openCardPosition, &Game::setOpenCardPosition,   nullptr},
    {"numOfBet",                 nullptr,                   &Game::setNumOfBet,           noteBetCount},
    {"handBonus",                nullptr,                   &Game::setHandBonus,          nullptr},
    {"nextCardSet",              nullptr,                   nullptr,                      dealCards},
    {"winningHandBonuses",       nullptr,                   nullptr,                      takePaytable},
    {"hasCreditDiscrepancy",     nullptr,                   nullptr,                      noteDiscrepancy},
    {"redBonusBottom",           &Record::redBonusBottom,   &Game::setRedBonusBottom,     nullptr},
    {"greenBonus",               nullptr,                   nullptr,                      takeGreenBonuses},
    {"kickers",                  nullptr,                   nullptr,                      takeKickers},
    {"winningTag",               nullptr,                   &Game::setWinningTag,         nullptr},
    {"doKicker",                 nullptr,                   nullptr,                      takeDoKicker},
    {"totalWinningAmount",       nullptr,                   &Game::setTotalWinningAmount, nullptr},
    {"isEndOfRound",             nullptr,                   nullptr,                      noteEndOfRound},
    {"gameCreditAddition",       nullptr,                   nullptr,                      addCredit},
    {"gameCredit",               nullptr,                   nullptr,                      noteCredit},
    {"gameCreditB4Result",       nullptr,                   nullptr,                      noteCreditBeforeResult},
    {"redBonusTop",              nullptr,                   &Game::setRedBonusTop,        nullptr},
    {"extraBonus",               nullptr,                   &Game::setExtraBonus,         nullptr},
    {"isFullhouseWin",           nullptr,                   nullptr,                      takeFullhouseWin},
    {"winningGreenBonuses",      nullptr,                   nullptr,                      takeWinningGreenBonuses},
    {"jpExtraTag",               nullptr,                   &Game::setJpExtraTag,         nullptr},
    {"jpExtraBonusPrize",        nullptr,                   &Game::setJpExtraBonusPrize,  nullptr},
    {"globalWinningHistoryDiff", nullptr,                   nullptr,                      appendGlobalWinnings},
    {"jpBonus",                  nullptr,                   &Game::setJpBonus,            nullptr},
    {"jpBonusPrize",             nullptr,                   &Game::setJpBonusPrize,       nullptr},
    {"historyId",                nullptr,                   &Game::setHistoryId,          nullptr},
    {"usedPromoCredit",          nullptr,                   nullptr,                      takeUsedPromoCredit},
    {"subPlayingToken",          nullptr,                   nullptr,                      takeRoundToken},
}};
// clang-format on

void apply(const BetKey& row, BetReply& reply, const Element& value) {
    std::string text = value.hasChildElements() ? std::string() : value.text();
    if (row.recordField != nullptr) {
        reply.record().*row.recordField = toInt(text);
    }
    if (row.setter != nullptr) {
        (reply.game.*row.setter)(toInt(text));
    }
    if (row.step != nullptr) {
        row.step(reply, value, text);
    }
}

}  // namespace

void DX_Response::userPlaceBetHandler(platform::Event& event) {
    begin("userPlaceBetHandler");

    platform::XmlDocument document = platform::XmlDocument::parseContent(event.text());
    std::string decoded;
    std::optional<platform::XmlDocument> payload = DX_Wire::decodePayload(
        DX_Wire::findReturn(document).text(), RG_Root::RESPONSE_LOG ? &decoded : nullptr);
    if (!payload) {
        onUndecodableBet();
        return;
    }
    traceResponse(decoded);
    platform::XmlElement root = payload->root();

    // The round-token chain: a stale token applies nothing.
    DX_Error error = checkBetError({root}, true);
    if (error.errorCode() == -22) {
        showError(error.errorMessage(), [this] { gotoLogin(); });
        return;
    }

    // The entries, in the reply's order.
    BetReply reply(*this, *RG_Root::MVC);
    for (const platform::XmlElement& entry : DX_Wire::entries(root)) {
        const BetKey* row = DX_Wire::findRow(kBetKeys, DX_Wire::key(entry));
        if (row == nullptr) {
            continue;
        }
        apply(*row, reply, DX_Wire::value(entry));
        if (reply.creditDiscrepancy) {
            onCreditDiscrepancy();
            return;
        }
    }
    DX_ControllerGame& game = reply.game;
    DX_ModelGame& model = reply.model;

    // The credit. That of a round that DEAL ended before the fourth bet is settled by the
    // clean-up after the result animations; every other reply carries the balance to take.
    bool endsRound = reply.endOfRound && *reply.endOfRound == "true";
    if (reply.credit && (model.numOfBet() >= 4 || !endsRound)) {
        reply.mvc.controllerUser.setCredit(DX_Wire::toInt(*reply.credit));
    }

    // The reply's error code.
    if (reply.code == 4 || reply.code == 10) {
        // A refused bet or deal: the table stays playable, and the DEAL may be tried again.
        game.setIsLastBet(false);
        showError(error.errorMessage(), [] { RG_Root::MVC->controllerGame.setIsBusy(false); });
        return;
    }
    if (reply.code != 0) {
        showError(error.errorMessage(), [this] { gotoLogin(); });
        return;
    }

    // The bet recorded. The record's bets take it only now that the reply has passed its error
    // check: a refused bet listed there would show as placed when the player comes back.
    if (reply.numOfBetCame) {
        auto& bets = reply.record().bets;
        std::size_t before = bets ? bets->size() : 0;
        if (before == 0) {
            // The first bet of a round is always the table's maximum bet.
            bets = std::vector<std::int32_t>{model.maxBet()};
        } else if (before >= 3) {
            bets->clear();
        } else {
            bets->push_back(model.incrementalBet());
        }
    }
    if (model.numOfBet() >= 1) {
        game.setPreviousBetAt(model.numOfBet() - 1, model.incrementalBet());
    }
    reply.record().fullHouseChoice = model.fullHouseChoice();

    // The end of the round, or the round going on.
    if (endsRound) {
        game.setIsEndOfRound(true);
        DX_TableRecord& finished = reply.record();
        finished.handStep = 0;
        finished.openCardPosition = 0;
        finished.bets = std::vector<std::int32_t>{};
        finished.winningHandBonuses = defaultHandBonusMap();
        finished.redBonusBottom = 0;
        // The finished round's cards go too: the next round's first deal would otherwise
        // join them and wipe them.
        finished.cardSet = std::vector<DX_CardEntry>{};
        return;
    }
    onBetThatGoesOn(reply.cardsCame);
}

void DX_Response::onCreditDiscrepancy() {
    // The entries before it stay applied; the rest of the reply and the credit are dropped.
    showError(DX_Messages::ERROR_DISCONNECTED_FROM_SERVER, [this] { gotoLogin(); });
}

void DX_Response::onUndecodableBet() {
    // The table stays locked until the bet is settled, so a payload that does not decode
    // must not leave the player at it without a word; the login brings back the server's round.
    showError(DX_Messages::ERROR_DISCONNECTED_FROM_SERVER, [this] { gotoLogin(); });
}

void DX_Response::onBetThatGoesOn(bool cardsCame) {
    DX_MVC& mvc = *RG_Root::MVC;
    if (mvc.modelGame.isLastBet() || mvc.modelGame.numOfBet() >= 4) {
        // The deal and the fourth bet end the round. A reply to either that goes on
        // with it leaves a table that nothing can move on; the login brings back the
        // server's round.
        showError(DX_Messages::ERROR_DISCONNECTED_FROM_SERVER, [this] { gotoLogin(); });
    } else if (!cardsCame) {
        // The table is released by the deal of the cards a bet brings; an accepted bet that
        // brings none and goes on with the round must not leave it locked.
        mvc.controllerGame.setIsBusy(false);
    }
}
