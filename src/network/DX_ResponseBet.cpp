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

}  // namespace

void DX_Response::userPlaceBetHandler(platform::Event& event) {
    begin("userPlaceBetHandler");
    DX_MVC& mvc = *RG_Root::MVC;
    DX_ControllerGame& game = mvc.controllerGame;
    DX_ModelGame& model = mvc.modelGame;

    platform::XmlDocument reply = platform::XmlDocument::parseContent(event.text());
    std::string decoded;
    std::optional<platform::XmlDocument> payload =
        DX_Wire::decodePayload(DX_Wire::findReturn(reply).text(), RG_Root::RESPONSE_LOG ? &decoded : nullptr);
    if (!payload) {
        // The table stays locked until the bet is settled, so the player must not be left
        // at it without a word.
        showError(DX_Messages::ERROR_DISCONNECTED_FROM_SERVER, [this] { gotoLogin(); });
        return;
    }
    traceResponse(decoded);
    platform::XmlElement root = payload->root();

    DX_Error error = checkBetError({root}, true);
    if (error.errorCode() == -22) {
        showError(error.errorMessage(), [this] { gotoLogin(); });
        return;
    }

    // The current record, found again at each use: the model's listeners run inside every
    // setter and may replace the list.
    DX_TableRecord scratch;
    auto record = [&]() -> DX_TableRecord& {
        auto& tables = model.tableArray.quietly();
        int current = model.currentTable();
        if (tables && current >= 0 && static_cast<std::size_t>(current) < tables->size()) {
            return (*tables)[static_cast<std::size_t>(current)];
        }
        return scratch;
    };

    std::int32_t code = 0;
    std::optional<std::string> endOfRound;
    std::optional<std::string> credit;
    bool creditBeforeResult = false;
    bool numOfBetCame = false;
    bool cardsCame = false;

    for (const platform::XmlElement& entry : DX_Wire::entries(root)) {
        std::string key = DX_Wire::key(entry);
        platform::XmlElement value = DX_Wire::value(entry);
        std::string text = value.hasChildElements() ? std::string() : value.text();
        if (key == "errorCode") {
            code = DX_Wire::toInt(text);
        } else if (key == "handStep") {
            record().handStep = DX_Wire::toInt(text);
            game.setHandStep(DX_Wire::toInt(text));
        } else if (key == "openCardPosition") {
            record().openCardPosition = DX_Wire::toInt(text);
            game.setOpenCardPosition(DX_Wire::toInt(text));
        } else if (key == "numOfBet") {
            numOfBetCame = true;
            game.setNumOfBet(DX_Wire::toInt(text));
        } else if (key == "handBonus") {
            game.setHandBonus(DX_Wire::toInt(text));
        } else if (key == "nextCardSet") {
            std::vector<DX_CardEntry> dealt = DX_Wire::cards(value);
            auto& held = record().cardSet;
            if (!held) {
                held.emplace();
            }
            held->insert(held->end(), dealt.begin(), dealt.end());
            if (held->size() >= kCardsPerRound) {
                held->clear();
            }
            for (DX_CardEntry card : dealt) {
                card.needUpdate = true;
                game.pushCard(card);
            }
            cardsCame = cardsCame || !dealt.empty();
        } else if (key == "winningHandBonuses") {
            std::vector<std::pair<std::int32_t, std::int32_t>> received;
            std::vector<std::int32_t> slots(kPaytable.size(), 0);
            for (const platform::XmlElement& bonus : DX_Wire::entries(value)) {
                std::string handCode = DX_Wire::key(bonus);
                std::int32_t multiplier = DX_Wire::toInt(DX_Wire::valueText(bonus));
                received.emplace_back(DX_Wire::toInt(handCode), multiplier);
                for (std::size_t slot = 0; slot < kPaytable.size(); ++slot) {
                    if (kPaytable[slot].key == handCode) {
                        slots[slot] = multiplier;
                    }
                }
                game.setWinningHandBonuses(slots);
            }
            record().winningHandBonuses = std::move(received);
        } else if (key == "hasCreditDiscrepancy") {
            if (text == "true") {
                showError(DX_Messages::ERROR_DISCONNECTED_FROM_SERVER, [this] { gotoLogin(); });
                return;
            }
        } else if (key == "redBonusBottom") {
            record().redBonusBottom = DX_Wire::toInt(text);
            game.setRedBonusBottom(DX_Wire::toInt(text));
        } else if (key == "greenBonus") {
            std::vector<std::int32_t> bonuses = DX_Wire::intsBelow(value);
            record().greenBonus = bonuses;
            game.setGreenBonuses(std::move(bonuses));
        } else if (key == "kickers") {
            game.setKickers(DX_Wire::intsBelow(value));
        } else if (key == "winningTag") {
            game.setWinningTag(DX_Wire::toInt(text));
        } else if (key == "doKicker") {
            game.setDoKicker(DX_Wire::toFlag(text));
        } else if (key == "totalWinningAmount") {
            game.setTotalWinningAmount(DX_Wire::toInt(text));
        } else if (key == "isEndOfRound") {
            endOfRound = text;
        } else if (key == "gameCreditAddition") {
            std::int32_t addition = DX_Wire::toInt(text);
            if (addition != 0) {
                mvc.controllerUser.addCredit(addition);
                showNotice(DX_Utils::replaceAll(DX_Messages::NOTIF_CREDIT_SUCCESSFULLY_ADDED, "{value}",
                                                std::to_string(addition)));
            }
        } else if (key == "gameCredit") {
            if (!creditBeforeResult) {
                credit = text;
            }
        } else if (key == "gameCreditB4Result") {
            credit = text;
            creditBeforeResult = true;
        } else if (key == "redBonusTop") {
            game.setRedBonusTop(DX_Wire::toInt(text));
        } else if (key == "extraBonus") {
            game.setExtraBonus(DX_Wire::toInt(text));
        } else if (key == "isFullhouseWin") {
            game.setIsFullhouseWin(DX_Wire::toFlag(text));
        } else if (key == "winningGreenBonuses") {
            game.setWinningGreenBonuses(DX_Wire::intsBelow(value));
        } else if (key == "jpExtraTag") {
            game.setJpExtraTag(DX_Wire::toInt(text));
        } else if (key == "jpExtraBonusPrize") {
            game.setJpExtraBonusPrize(DX_Wire::toInt(text));
        } else if (key == "globalWinningHistoryDiff") {
            std::vector<DX_ModelInfo::GlobalWinning> rows;
            for (const platform::XmlElement& line : value.descendants("string")) {
                rows.push_back({line.text()});
            }
            if (value.name() == "string") {
                rows.push_back({value.text()});
            }
            mvc.controllerInfo.appendGlobalWinning(rows);
        } else if (key == "jpBonus") {
            game.setJpBonus(DX_Wire::toInt(text));
        } else if (key == "jpBonusPrize") {
            game.setJpBonusPrize(DX_Wire::toInt(text));
        } else if (key == "historyId") {
            game.setHistoryId(DX_Wire::toInt(text));
        } else if (key == "usedPromoCredit") {
            if (!text.empty()) {
                game.setUsedPromoCredit(DX_Wire::toNumber(text));
            }
        } else if (key == "subPlayingToken") {
            record().subPlayingToken = text;
            game.setSubPlayingToken(text);
        }
    }

    // The credit of a round that DEAL ended before the fourth bet is settled by the
    // clean-up after the result animations; every other reply carries the balance to take.
    bool endsRound = endOfRound && *endOfRound == "true";
    if (credit && (model.numOfBet() >= 4 || !endsRound)) {
        mvc.controllerUser.setCredit(DX_Wire::toInt(*credit));
    }

    if (code == 4 || code == 10) {
        // A refused bet or deal: the table stays playable, and the DEAL may be tried again.
        game.setIsLastBet(false);
        showError(error.errorMessage(), [] { RG_Root::MVC->controllerGame.setIsBusy(false); });
        return;
    }
    if (code != 0) {
        showError(error.errorMessage(), [this] { gotoLogin(); });
        return;
    }

    // The accepted bet joins the record's bets: the first of a round is always the table's
    // maximum bet, and the fourth closes the list.
    if (numOfBetCame) {
        auto& bets = record().bets;
        std::size_t before = bets ? bets->size() : 0;
        if (before == 0) {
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
    record().fullHouseChoice = model.fullHouseChoice();

    if (endsRound) {
        game.setIsEndOfRound(true);
        DX_TableRecord& finished = record();
        finished.handStep = 0;
        finished.openCardPosition = 0;
        finished.bets = std::vector<std::int32_t>{};
        finished.winningHandBonuses = defaultHandBonusMap();
        finished.redBonusBottom = 0;
        // The next round's first deal would otherwise join these cards and wipe them.
        finished.cardSet = std::vector<DX_CardEntry>{};
    } else if (model.isLastBet() || model.numOfBet() >= 4) {
        // The deal and the fourth bet end the round. A reply to either that goes on with it
        // leaves a table that nothing can move on; the login brings back the server's round.
        showError(DX_Messages::ERROR_DISCONNECTED_FROM_SERVER, [this] { gotoLogin(); });
    } else if (!cardsCame) {
        // The table is released by the deal of the cards a bet brings; an accepted bet that
        // brings none and goes on with the round must not leave it locked.
        game.setIsBusy(false);
    }
}
