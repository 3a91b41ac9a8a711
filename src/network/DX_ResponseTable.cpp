// Taking a table from the catalogue: a first table, a move to another, or a second table
// held beside the first.

#include "core/DX_MVC.h"
#include "engine/base/RG_Root.h"
#include "network/DX_Request.h"
#include "network/DX_Response.h"
#include "network/DX_Wire.h"
#include "tools/DX_Messages.h"

void DX_Response::userSelectTableHandler(platform::Event& event) {
    onTableSelected(event, "userSelectTableHandler", false);
}

void DX_Response::userSelectSecondTableHandler(platform::Event& event) {
    onTableSelected(event, "userSelectSecondTableHandler", true);
}

void DX_Response::onTableSelected(platform::Event& event, const char* name, bool secondTable) {
    begin(name);
    if (!secondTable) {
        traceResponse(event.text());
    }
    std::optional<platform::XmlDocument> reply = checkXML(event.text());
    if (!reply) {
        return;
    }
    platform::XmlElement returned = DX_Wire::findReturn(*reply);
    DX_Error error = checkError({returned});
    if (error.isError()) {
        switch (error.errorCode()) {
            case -23:
                showError(error.errorMessage());
                break;
            case -13:
                // The table was taken meanwhile: the player stays in the catalogue, which is
                // asked again so that it shows the table as taken.
                showError(DX_Messages::ERROR_TABLE_OCCUPIED, [] {
                    RG_Root::request->userSelectTablesType("", RG_Root::MVC->modelUser.token(), true);
                });
                break;
            default:
                showError(error.errorMessage(), [this] { gotoLogin(); });
        }
        return;
    }
    userSelectTableParser(returned, secondTable);
    DX_MVC& mvc = *RG_Root::MVC;
    mvc.controllerGame.setTableName(mvc.modelGame.tableTempName());
    mvc.controllerGame.setTableTempName("");
    mvc.controllerComponent.changeComponent("in_game");
}

DX_Error DX_Response::userSelectTableParser(const platform::XmlElement& returnElement, bool secondTable) {
    DX_MVC& mvc = *RG_Root::MVC;
    DX_ControllerGame& game = mvc.controllerGame;
    DX_ModelGame& model = mvc.modelGame;

    auto& tables = model.tableArray.quietly();
    std::size_t current = static_cast<std::size_t>(std::max(0, model.currentTable()));
    bool inPlace = !secondTable && tables && current < tables->size();
    DX_TableRecord fresh;
    // The record is reached through this index, not a reference: setters below announce,
    // and a listener may replace the list.
    auto record = [&]() -> DX_TableRecord& {
        auto& list = model.tableArray.quietly();
        return inPlace && list && current < list->size() ? (*list)[current] : fresh;
    };

    DX_Error result;
    for (const platform::XmlElement& entry : DX_Wire::entriesOf(returnElement, "map")) {
        std::string key = DX_Wire::key(entry);
        platform::XmlElement value = DX_Wire::value(entry);
        if (key == "tableWhMultipliers") {
            std::map<std::int32_t, std::int32_t> multipliers;
            for (const platform::XmlElement& pair : value.descendants("entry")) {
                multipliers[DX_Wire::toInt(DX_Wire::key(pair))] = DX_Wire::toInt(DX_Wire::valueText(pair));
            }
            game.setMultipliers(std::move(multipliers));
        } else if (key == "tableId") {
            game.setTableID(value.text());
            record().tableID = value.text();
        } else if (key == "errorMessage") {
            result.errorMessage(DX_Wire::valueText(entry));
        } else if (key == "errorCode") {
            result.errorCode(DX_Wire::toInt(value.text()));
        } else if (key == "jpMaxRolling") {
            game.setJPMaxRolling(DX_Wire::toInt(value.text()));
        } else if (key == "maxBet") {
            std::int32_t maxBet = DX_Wire::toInt(value.text());
            game.setMaxBet(maxBet);
            record().betMax = maxBet;
        } else if (key == "tableMultiplier") {
            std::int32_t multiplier = DX_Wire::toInt(value.text());
            game.setTableMultiplier(multiplier);
            record().tableMultiplier = multiplier;
        } else if (key == "greenBonus") {
            std::vector<std::int32_t> bonuses = DX_Wire::intsBelow(value);
            record().greenBonus = bonuses;
            game.setGreenBonuses(std::move(bonuses));
        } else if (key == "subToken") {
            game.setSubToken(value.text());
            record().subToken = value.text();
        } else if (key == "subPlayingToken") {
            game.setSubPlayingToken(value.text());
            record().subPlayingToken = value.text();
        }
    }

    // The name goes on the record only now that the server has accepted the table; a move
    // it refused leaves the held table's name as it was.
    record().tableName = model.tableTempName();
    if (!secondTable && !inPlace) {
        game.setTableArray(std::vector<DX_TableRecord>{std::move(fresh)});
    } else if (secondTable) {
        auto& list = model.tableArray.quietly();
        if (!list) {
            list.emplace();
        }
        list->push_back(std::move(fresh));
        std::int32_t next = model.currentTable() == 0 ? 1 : 0;
        game.setCurrentTable(next);
        game.setIsBusy(false);
        game.cleanup();
        game.setTable(next);
    }
    return result;
}
