// The table catalogue: the table types, and the tables of one type with their colours,
// green bonuses, seated players and recent hands.

#include <map>

#include "core/DX_MVC.h"
#include "elements/DX_MenubarMenu.h"
#include "engine/base/RG_Root.h"
#include "network/DX_Response.h"
#include "network/DX_Wire.h"

namespace {

std::int32_t idOf(const platform::XmlElement& entry) {
    return DX_Wire::intOf(entry.child("int"));
}

/// The last run of decimal digits in a back reference, or 1 when there is none or it is 0.
std::size_t referencedPosition(std::string_view reference) {
    std::size_t end = reference.find_last_of("0123456789");
    if (end == std::string_view::npos) {
        return 1;
    }
    std::size_t start = end;
    while (start > 0 && reference[start - 1] >= '0' && reference[start - 1] <= '9') {
        --start;
    }
    std::int32_t n = DX_Wire::toInt(reference.substr(start, end - start + 1));
    return n <= 0 ? 1 : static_cast<std::size_t>(n);
}

}  // namespace

void DX_Response::userOpenTableListHandler(platform::Event& event) {
    begin("userOpenTableListHandler");
    traceResponse(event.text());
    std::optional<platform::XmlDocument> reply = checkXML(event.text());
    std::optional<platform::XmlElement> returned = reply ? returnWithoutError(*reply) : std::nullopt;
    if (!returned) {
        return;
    }
    userOpenTableListParser(*returned);
    RG_Root::MVC->controllerComponent.changeComponent(DX_MenubarMenu::NAME_TABLE_LIST);
}

void DX_Response::userOpenTableListParser(const platform::XmlElement& returnElement) {
    DX_ControllerGameSetting& settings = RG_Root::MVC->controllerGameSetting;
    auto valuesOf = [](const platform::XmlElement& map) {
        std::vector<std::string> values;
        for (const platform::XmlElement& entry : DX_Wire::entries(map)) {
            values.push_back(DX_Wire::valueText(entry));
        }
        return values;
    };
    for (const platform::XmlElement& entry : DX_Wire::entriesOf(returnElement, "map")) {
        std::string key = DX_Wire::key(entry);
        if (key == "typeIdNamesAndRanks") {
            for (const platform::XmlElement& inner : DX_Wire::entries(DX_Wire::value(entry))) {
                std::string name = DX_Wire::key(inner);
                if (name == "ranksTypeNames") {
                    settings.setRanksTypeNames(valuesOf(DX_Wire::value(inner)));
                } else if (name == "typeNamesTypeIDs") {
                    std::map<std::string, std::string> ids;
                    for (const platform::XmlElement& pair : DX_Wire::entries(DX_Wire::value(inner))) {
                        ids[DX_Wire::key(pair)] = DX_Wire::valueText(pair);
                    }
                    settings.setTypeNamesTypeIDs(std::move(ids));
                }
            }
        } else if (key == "fullHouseTexts") {
            settings.setFullHouseTexts(valuesOf(DX_Wire::value(entry)));
        } else if (key == "winningTexts") {
            settings.setWinningTexts(valuesOf(DX_Wire::value(entry)));
        }
    }
}

void DX_Response::userSelectTablesTypeHandler(platform::Event& event) {
    begin("userSelectTablesTypeHandler");
    platform::XmlDocument reply = platform::XmlDocument::parseContent(event.text());
    std::string raw = DX_Wire::findReturn(reply).text();
    std::string decoded;
    std::optional<platform::XmlDocument> payload =
        DX_Wire::decodePayload(raw, RG_Root::RESPONSE_LOG ? &decoded : nullptr);
    if (!payload) {
        return;
    }
    traceResponse(decoded);
    DX_Error error = checkError({payload->root()}, true);
    if (error.isError()) {
        if (error.errorCode() == -24) {
            showError(error.errorMessage());
        } else {
            showError(error.errorMessage(), [this] { gotoLogin(); });
        }
        return;
    }
    DX_ModelInfo& info = RG_Root::MVC->modelInfo;
    info.tableTypeList.quietly()[info.latestTableType()] = std::move(raw);
    buildTables(payload->root());
}

void DX_Response::userSelectTablesTypeHandlerOffline(const std::string& rawText) {
    std::optional<platform::XmlDocument> payload = DX_Wire::decodePayload(rawText);
    if (!payload) {
        return;
    }
    buildTables(payload->root());
}

void DX_Response::buildTables(const platform::XmlElement& root) {
    std::vector<std::int32_t> ids;
    std::map<std::int32_t, std::string> names;
    std::map<std::int32_t, std::vector<std::int32_t>> greenBonuses;
    std::map<std::int32_t, std::uint32_t> colours;
    std::map<std::int32_t, std::vector<DX_UserAwardHistoryDetails>> histories;
    std::map<std::int32_t, std::string> players;
    // How often each id is listed: the rows of an id listed again are copied to each of its
    // tables, and moved only to the last.
    std::map<std::int32_t, std::size_t> listings;

    for (const platform::XmlElement& entry : DX_Wire::entries(root)) {
        std::string key = DX_Wire::key(entry);
        platform::XmlElement value = DX_Wire::value(entry);
        if (key == "tableNamesByTypeIDs") {
            for (const platform::XmlElement& table : value.descendants("entry")) {
                std::int32_t id = idOf(table);
                ids.push_back(id);
                ++listings[id];
                names[id] = table.child("string").text();
            }
        } else if (key == "greenBonusesByTableIDs") {
            for (const platform::XmlElement& table : value.descendants("entry")) {
                std::vector<std::int32_t> bonuses;
                for (const platform::XmlElement& item : table.child("list").children("int")) {
                    bonuses.push_back(DX_Wire::toInt(item.text()));
                }
                greenBonuses[idOf(table)] = std::move(bonuses);
            }
        } else if (key == "colorByTableId") {
            // Positions count the entries from 1; a colour given once is referred back to.
            std::map<std::size_t, std::uint32_t> byPosition;
            std::size_t position = 0;
            for (const platform::XmlElement& table : value.descendants("entry")) {
                ++position;
                platform::XmlElement colour = table.child("awt-color");
                if (colour.hasChildElements()) {
                    std::uint32_t argb = convertARGBtoUINT(DX_Wire::toInt(colour.child("alpha").text()),
                                                           DX_Wire::toInt(colour.child("red").text()),
                                                           DX_Wire::toInt(colour.child("green").text()),
                                                           DX_Wire::toInt(colour.child("blue").text()));
                    colours[idOf(table)] = argb;
                    byPosition[position] = argb;
                } else {
                    auto found = byPosition.find(referencedPosition(colour.attribute("reference")));
                    colours[idOf(table)] = found == byPosition.end() ? 0 : found->second;
                }
            }
        } else if (key == "dataHistory") {
            for (const platform::XmlElement& table : value.children("entry")) {
                platform::XmlElement list = table.childAt(1);
                std::vector<DX_UserAwardHistoryDetails> rows;
                rows.reserve(list.childCount());
                for (platform::XmlElement row = list.firstChild(); row; row = row.nextSibling()) {
                    rows.push_back(DX_Wire::historyRow(row));
                }
                histories[DX_Wire::intOf(table.childAt(0))] = std::move(rows);
            }
        } else if (key == "dataPlayers") {
            for (const platform::XmlElement& table : value.descendants("entry")) {
                players[idOf(table)] = table.child("string").text();
            }
        }
    }

    std::vector<DX_TableDetail> tables;
    tables.reserve(ids.size());
    for (std::int32_t id : ids) {
        DX_TableDetail detail;
        detail.tableID = id;
        detail.tableNames = names[id];
        if (auto found = players.find(id); found != players.end()) {
            detail.userID = found->second;
        }
        // Moved where the id is listed for the last time: the rows are the bulk of a catalogue.
        bool lastListing = --listings[id] == 0;
        if (auto found = greenBonuses.find(id); found != greenBonuses.end()) {
            detail.greenBonuses = lastListing ? std::move(found->second) : found->second;
        }
        if (auto found = colours.find(id); found != colours.end()) {
            detail.color = found->second;
        }
        if (auto found = histories.find(id); found != histories.end()) {
            detail.details = lastListing ? std::move(found->second) : found->second;
        }
        tables.push_back(std::move(detail));
    }
    RG_Root::MVC->controllerInfo.setTables(std::move(tables));
}
