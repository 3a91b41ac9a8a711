// Taking a table from the catalogue: a first table, a move to another, or a second table
// held beside the first.

#include <array>
#include <string_view>

#include "core/DX_MVC.h"
#include "elements/DX_MenubarMenu.h"
#include "engine/base/RG_Root.h"
#include "network/DX_Request.h"
#include "network/DX_Response.h"
#include "network/DX_Wire.h"
#include "tools/DX_Messages.h"

namespace {

using Element = platform::XmlElement;

/// One table selection reply while its entries are walked.
struct Selection {
    Selection(DX_ControllerGame& controller, DX_ModelGame& models, bool changedInPlace, std::size_t slot)
        : game(controller), model(models), inPlace(changedInPlace), current(slot) {}

    DX_ControllerGame& game;
    DX_ModelGame& model;
    bool inPlace;          ///< A first table or a move changes the current record in place.
    std::size_t current;   ///< Its slot.
    DX_TableRecord fresh;  ///< Otherwise the record is made here.
    DX_Error result;

    /// The record is reached through the slot, not a reference: the setters announce, and a
    /// listener may replace the list.
    DX_TableRecord& record() {
        auto& list = model.tableArray.quietly();
        return inPlace && list && current < list->size() ? (*list)[current] : fresh;
    }
};

void readMultipliers(Selection& selection, const Element& value) {
    std::map<std::int32_t, std::int32_t> multipliers;
    for (const Element& pair : value.descendants("entry")) {
        multipliers[DX_Wire::toInt(DX_Wire::key(pair))] = DX_Wire::toInt(DX_Wire::valueText(pair));
    }
    selection.game.setMultipliers(std::move(multipliers));
}

void readErrorMessage(Selection& selection, const Element& value) {
    selection.result.errorMessage(DX_Wire::asText(value));
}

void readErrorCode(Selection& selection, const Element& value) {
    selection.result.errorCode(DX_Wire::intOf(value));
}

void readGreenBonus(Selection& selection, const Element& value) {
    std::vector<std::int32_t> bonuses = DX_Wire::intsBelow(value);
    selection.record().greenBonus = bonuses;
    selection.game.setGreenBonuses(std::move(bonuses));
}

using Game = DX_ControllerGame;
using Record = DX_TableRecord;

/// One key of the reply: its text, or its value as an integer, to a setter of the game
/// controller and then into a field of the record; or read by a step of its own.
struct SelectionKey {
    std::string_view key;
    void (Game::*text)(std::string);
    std::optional<std::string> Record::*textField;
    void (Game::*number)(std::int32_t);
    std::optional<std::int32_t> Record::*numberField;
    void (*read)(Selection& selection, const Element& value);
};

/// The keys not listed set nothing.
// clang-format off
const std::array<SelectionKey, 10> kSelectionKeys{{
    {"tableWhMultipliers", nullptr,                   nullptr,                  nullptr,                   nullptr,                  readMultipliers},
    {"tableId",            &Game::setTableID,         &Record::tableID,         nullptr,                   nullptr,                  nullptr},
    {"errorMessage",       nullptr,                   nullptr,                  nullptr,                   nullptr,                  readErrorMessage},
    {"errorCode",          nullptr,                   nullptr,                  nullptr,                   nullptr,                  readErrorCode},
    {"jpMaxRolling",       nullptr,                   nullptr,                  &Game::setJPMaxRolling,    nullptr,                  nullptr},
    {"maxBet",             nullptr,                   nullptr,                  &Game::setMaxBet,          &Record::betMax,          nullptr},
    {"tableMultiplier",    nullptr,                   nullptr,                  &Game::setTableMultiplier, &Record::tableMultiplier, nullptr},
    {"greenBonus",         nullptr,                   nullptr,                  nullptr,                   nullptr,                  readGreenBonus},
    {"subToken",           &Game::setSubToken,        &Record::subToken,        nullptr,                   nullptr,                  nullptr},
    {"subPlayingToken",    &Game::setSubPlayingToken, &Record::subPlayingToken, nullptr,                   nullptr,                  nullptr},
}};
// clang-format on

void apply(const SelectionKey& row, Selection& selection, const Element& value) {
    if (row.text != nullptr) {
        (selection.game.*row.text)(value.text());
        selection.record().*row.textField = value.text();
    }
    if (row.number != nullptr) {
        std::int32_t number = DX_Wire::intOf(value);
        (selection.game.*row.number)(number);
        if (row.numberField != nullptr) {
            selection.record().*row.numberField = number;
        }
    }
    if (row.read != nullptr) {
        row.read(selection, value);
    }
}

}  // namespace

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
    mvc.controllerComponent.changeComponent(DX_MenubarMenu::NAME_IN_GAME);
}

DX_Error DX_Response::userSelectTableParser(const platform::XmlElement& returnElement, bool secondTable) {
    DX_MVC& mvc = *RG_Root::MVC;
    DX_ControllerGame& game = mvc.controllerGame;
    DX_ModelGame& model = mvc.modelGame;

    auto& tables = model.tableArray.quietly();
    std::size_t current = static_cast<std::size_t>(std::max(0, model.currentTable()));
    Selection selection(game, model, !secondTable && tables && current < tables->size(), current);
    for (const platform::XmlElement& entry : DX_Wire::entriesOf(returnElement, "map")) {
        if (const SelectionKey* row = DX_Wire::findRow(kSelectionKeys, DX_Wire::key(entry))) {
            apply(*row, selection, DX_Wire::value(entry));
        }
    }

    // The name goes on the record only now that the server has accepted the table; a move
    // it refused leaves the held table's name as it was.
    selection.record().tableName = model.tableTempName();
    if (!secondTable && !selection.inPlace) {
        game.setTableArray(std::vector<DX_TableRecord>{std::move(selection.fresh)});
    } else if (secondTable) {
        auto& list = model.tableArray.quietly();
        if (!list) {
            list.emplace();
        }
        list->push_back(std::move(selection.fresh));
        std::int32_t next = model.currentTable() == 0 ? 1 : 0;
        game.setCurrentTable(next);
        game.setIsBusy(false);
        game.cleanup();
        game.setTable(next);
    }
    return selection.result;
}
