// The table catalogue: the table types, and the tables of one type with their colours,
// green bonuses, seated players and recent hands.

#include <cstdint>
#include <map>

#include "core/DX_MVC.h"
#include "elements/DX_MenubarMenu.h"
#include "engine/base/RG_Root.h"
#include "network/DX_Response.h"
#include "network/DX_Wire.h"
#include "platform/xml/XmlReader.h"

namespace {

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

using Token = platform::XmlReader::Token;

// A table reply holds thousands of history rows, so it is read as it streams past rather than
// as a tree: the reader below walks it once, taking what each part of the reply gives.

/// Reads the element whose start tag was the last token to its end. `onChild(name, index)`
/// comes at each child element's start tag, counting elements from 0, and may read that child
/// to its end; a child it leaves is skipped. The element's own text, its text and character
/// data without those of its children, is joined onto `text` when given.
template <class OnChild>
void readChildren(platform::XmlReader& reader, std::string* text, OnChild&& onChild) {
    const int depth = reader.depth();
    std::size_t index = 0;
    for (;;) {
        switch (reader.next()) {
            case Token::Start:
                onChild(reader.name(), index++);
                if (reader.depth() > depth) {
                    reader.skipElement();
                }
                break;
            case Token::Text:
                if (text != nullptr) {
                    text->append(reader.text());
                }
                break;
            case Token::End:
            case Token::Done:
                return;
        }
    }
}

/// The own text of the element just started, read to its end.
std::string ownText(platform::XmlReader& reader) {
    std::string text;
    readChildren(reader, &text, [](std::string_view, std::size_t) {});
    return text;
}

/// What an `entry` holds in the maps that are read at any depth, each part from the first
/// child of its name; a part that is missing reads as empty. Kept small, with its text and
/// list aside where it has them: a hostile payload may hold millions of entries.
struct EntryParts {
    static constexpr std::uint32_t kNone = UINT32_MAX;
    std::int32_t id = 0;          ///< Of the `int` child.
    std::uint32_t colour = 0;     ///< The full colour, as ARGB.
    std::uint32_t reference = 1;  ///< The position that an empty colour refers back to.
    bool fullColour = false;      ///< The `awt-color` child has elements.
    std::uint32_t text = kNone;   ///< In `Entries::texts`: of the `string` child.
    std::uint32_t list = kNone;   ///< In `Entries::lists`: the `int` children of the `list` child.
};

/// The entries below an element, in document order.
struct Entries {
    std::vector<EntryParts> parts;
    std::vector<std::string> texts;
    std::vector<std::vector<std::int32_t>> lists;

    std::string text(const EntryParts& entry) {
        return entry.text == EntryParts::kNone ? std::string() : std::move(texts[entry.text]);
    }
    std::vector<std::int32_t> list(const EntryParts& entry) {
        return entry.list == EntryParts::kNone ? std::vector<std::int32_t>() : std::move(lists[entry.list]);
    }
};

/// Collects every `entry` below an element, at any depth and in document order, with its parts.
class EntryCollector {
public:
    EntryCollector(platform::XmlReader& reader, Entries& entries) : reader_(reader), entries_(entries) {}

    /// Reads the element just started to its end, its own text onto `text` when given.
    void below(std::string* text = nullptr) {
        below(text, [](std::string_view) { return false; });
    }

    /// As `below`, with `part(name)` at each child element's start tag, which reads the child
    /// to its end where it is a part of its own, giving true; the other children are read for
    /// the entries inside them.
    template <class Part>
    void below(std::string* text, Part&& part) {
        readChildren(reader_, text, [&](std::string_view name, std::size_t) {
            if (part(name)) {
                return;
            }
            if (name == "entry") {
                entry();
            } else {
                below();
            }
        });
    }

private:
    // Numbered as it begins, so that an entry inside another comes after it.
    void entry() {
        const std::size_t at = entries_.parts.size();
        entries_.parts.emplace_back();
        bool id = false, text = false, list = false, colour = false;
        // Entries inside a part are numbered while it is read, which may move `entries_`: a
        // part is read aside and then stored.
        below(nullptr, [&](std::string_view name) {
            if (name == "int" && !id) {
                id = true;
                std::string own;
                below(&own);
                entries_.parts[at].id = DX_Wire::toInt(own);
            } else if (name == "string" && !text) {
                text = true;
                std::string own;
                below(&own);
                entries_.parts[at].text = static_cast<std::uint32_t>(entries_.texts.size());
                entries_.texts.push_back(std::move(own));
            } else if (name == "list" && !list) {
                list = true;
                std::vector<std::int32_t> items;
                below(nullptr, [&](std::string_view item) {
                    if (item != "int") {
                        return false;
                    }
                    std::string number;
                    below(&number);
                    items.push_back(DX_Wire::toInt(number));
                    return true;
                });
                entries_.parts[at].list = static_cast<std::uint32_t>(entries_.lists.size());
                entries_.lists.push_back(std::move(items));
            } else if (name == "awt-color" && !colour) {
                colour = true;
                entries_.parts[at].reference =
                    static_cast<std::uint32_t>(referencedPosition(reader_.attribute("reference")));
                readColour(at);
            } else {
                return false;
            }
            return true;
        });
    }

    void readColour(std::size_t at) {
        bool seen[4] = {};
        std::int32_t values[4] = {};
        static constexpr std::string_view kParts[4] = {"alpha", "red", "green", "blue"};
        bool full = false;
        below(nullptr, [&](std::string_view name) {
            full = true;
            for (std::size_t i = 0; i < 4; ++i) {
                if (name == kParts[i] && !seen[i]) {
                    seen[i] = true;
                    std::string number;
                    below(&number);
                    values[i] = DX_Wire::toInt(number);
                    return true;
                }
            }
            return false;
        });
        entries_.parts[at].fullColour = full;
        entries_.parts[at].colour =
            DX_Response::convertARGBtoUINT(values[0], values[1], values[2], values[3]);
    }

    platform::XmlReader& reader_;
    Entries& entries_;
};

/// The cards of a history row's cards element, just started: each child with a `face` or a
/// `rank` is a card, the first of each name counting.
std::vector<DX_CardEntry> readCards(platform::XmlReader& reader) {
    std::vector<DX_CardEntry> cards;
    cards.reserve(7);
    readChildren(reader, nullptr, [&](std::string_view, std::size_t) {
        bool face = false, rank = false;
        DX_CardEntry card;
        std::string number;
        readChildren(reader, nullptr, [&](std::string_view name, std::size_t) {
            bool& seen = name == "face" ? face : rank;
            if ((name != "face" && name != "rank") || seen) {
                return;
            }
            seen = true;
            number.clear();
            readChildren(reader, &number, [](std::string_view, std::size_t) {});
            (name == "face" ? card.face : card.rank) = DX_Wire::toInt(number);
        });
        if (face || rank) {
            cards.push_back(card);
        }
    });
    return cards;
}

/// A history row, just started, read by the position of its children; a row without any
/// content is the empty slot.
DX_UserAwardHistoryDetails readHistoryRow(platform::XmlReader& reader) {
    DX_UserAwardHistoryDetails details;
    std::string own;
    std::string cell;
    bool cells = false;
    readChildren(reader, &own, [&](std::string_view, std::size_t position) {
        cells = true;
        if (position == DX_Wire::kHistoryCards) {
            details.cards = readCards(reader);
        } else if (position < DX_Wire::kHistoryCells) {
            cell.clear();
            readChildren(reader, &cell, [](std::string_view, std::size_t) {});
            DX_Wire::historyCell(details, position, cell);
        }
    });
    if (!cells && own.empty()) {
        details.winningTag = DX_UserAwardHistoryDetails::EMPTY_ROW;
    }
    return details;
}

/// What a table reply gives, by table id, before the tables are built from it.
struct Catalogue {
    DX_Error error;  ///< Its "errorCode" and "errorMessage", the check not yet closed.
    std::vector<std::int32_t> ids;
    std::map<std::int32_t, std::string> names;
    std::map<std::int32_t, std::vector<std::int32_t>> greenBonuses;
    std::map<std::int32_t, std::uint32_t> colours;
    std::map<std::int32_t, std::vector<DX_UserAwardHistoryDetails>> histories;
    std::map<std::int32_t, std::string> players;
};

/// The entries of "dataHistory", directly inside its value, which has just started.
void readHistories(platform::XmlReader& reader, Catalogue& catalogue) {
    readChildren(reader, nullptr, [&](std::string_view name, std::size_t) {
        if (name != "entry") {
            return;
        }
        std::int32_t id = 0;
        std::vector<DX_UserAwardHistoryDetails> rows;
        readChildren(reader, nullptr, [&](std::string_view, std::size_t position) {
            if (position == 0) {
                id = DX_Wire::toInt(ownText(reader));
            } else if (position == 1) {
                readChildren(reader, nullptr,
                             [&](std::string_view, std::size_t) { rows.push_back(readHistoryRow(reader)); });
            }
        });
        catalogue.histories[id] = std::move(rows);
    });
}

/// The colours of "colorByTableId": positions count the entries from 1, and a colour given
/// once is referred back to.
void takeColours(const Entries& entries, Catalogue& catalogue) {
    std::map<std::size_t, std::uint32_t> byPosition;
    std::size_t position = 0;
    for (const EntryParts& entry : entries.parts) {
        ++position;
        if (entry.fullColour) {
            catalogue.colours[entry.id] = entry.colour;
            byPosition[position] = entry.colour;
        } else {
            auto found = byPosition.find(entry.reference);
            catalogue.colours[entry.id] = found == byPosition.end() ? 0 : found->second;
        }
    }
}

/// The value of an entry of the root, just started, by its key.
void readValue(platform::XmlReader& reader, std::string_view key, std::string_view payload,
               Catalogue& catalogue) {
    if (key == "dataHistory") {
        readHistories(reader, catalogue);
        return;
    }
    if (key == "errorCode") {
        catalogue.error.errorCode(DX_Wire::toInt(ownText(reader)));
        return;
    }
    if (key == "errorMessage") {
        // A message in elements stands as its markup, written out as a document writes it.
        const std::size_t begin = reader.tokenBegin();
        std::string text;
        bool elements = false;
        readChildren(reader, &text, [&](std::string_view, std::size_t) { elements = true; });
        if (elements) {
            const std::string_view markup = payload.substr(begin, reader.tokenEnd() - begin);
            text = platform::XmlDocument::parseContent(markup).root().markup();
        }
        catalogue.error.errorMessage(std::move(text));
        return;
    }
    const bool known = key == "tableNamesByTypeIDs" || key == "greenBonusesByTableIDs" ||
                       key == "colorByTableId" || key == "dataPlayers";
    if (!known) {
        return;
    }
    Entries entries;
    EntryCollector(reader, entries).below();
    if (key == "colorByTableId") {
        takeColours(entries, catalogue);
    }
    for (const EntryParts& entry : entries.parts) {
        if (key == "tableNamesByTypeIDs") {
            catalogue.ids.push_back(entry.id);
            catalogue.names[entry.id] = entries.text(entry);
        } else if (key == "greenBonusesByTableIDs") {
            catalogue.greenBonuses[entry.id] = entries.list(entry);
        } else if (key == "dataPlayers") {
            catalogue.players[entry.id] = entries.text(entry);
        }
    }
}

/// A payload's markup read as a table reply; nothing where the markup is refused.
std::optional<Catalogue> readCatalogue(std::string_view payload) {
    platform::XmlReader reader(payload, DX_Wire::payloadLimits());
    Catalogue catalogue;
    if (reader.next() == Token::Start) {
        readChildren(reader, nullptr, [&](std::string_view name, std::size_t) {
            if (name != "entry") {
                return;
            }
            std::string key;
            bool valued = false;
            readChildren(reader, nullptr, [&](std::string_view, std::size_t position) {
                if (position == 0) {
                    key = ownText(reader);
                } else if (position == 1) {
                    valued = true;
                    readValue(reader, key, payload, catalogue);
                }
            });
            // A missing value reads as empty: an error entry without one still sets its field.
            if (!valued && key == "errorCode") {
                catalogue.error.errorCode(0);
            } else if (!valued && key == "errorMessage") {
                catalogue.error.errorMessage({});
            }
        });
    }
    // Past the root only what the reader allows may follow; it reports a refusal at the end.
    while (reader.next() != Token::Done) {
    }
    if (!reader.ok()) {
        return std::nullopt;
    }
    return catalogue;
}

/// One table for each listing of an id, in the order of the listings.
std::vector<DX_TableDetail> tablesOf(Catalogue& catalogue) {
    // How often each id is listed: the rows of an id listed again are copied to each of its
    // tables, and moved only to the last.
    std::map<std::int32_t, std::size_t> listings;
    for (std::int32_t id : catalogue.ids) {
        ++listings[id];
    }
    std::vector<DX_TableDetail> tables;
    tables.reserve(catalogue.ids.size());
    for (std::int32_t id : catalogue.ids) {
        DX_TableDetail detail;
        detail.tableID = id;
        detail.tableNames = catalogue.names[id];
        if (auto found = catalogue.players.find(id); found != catalogue.players.end()) {
            detail.userID = found->second;
        }
        // Moved where the id is listed for the last time: the rows are the bulk of a catalogue.
        const bool lastListing = --listings[id] == 0;
        if (auto found = catalogue.greenBonuses.find(id); found != catalogue.greenBonuses.end()) {
            detail.greenBonuses = lastListing ? std::move(found->second) : found->second;
        }
        if (auto found = catalogue.colours.find(id); found != catalogue.colours.end()) {
            detail.color = found->second;
        }
        if (auto found = catalogue.histories.find(id); found != catalogue.histories.end()) {
            detail.details = lastListing ? std::move(found->second) : found->second;
        }
        tables.push_back(std::move(detail));
    }
    return tables;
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
    std::optional<std::string> payload = DX_Wire::inflatePayload(raw);
    std::optional<Catalogue> catalogue = payload ? readCatalogue(*payload) : std::nullopt;
    if (!catalogue) {
        return;
    }
    traceResponse(*payload);
    DX_Error& error = catalogue->error;
    error.close();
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
    RG_Root::MVC->controllerInfo.setTables(tablesOf(*catalogue));
}

void DX_Response::userSelectTablesTypeHandlerOffline(const std::string& rawText) {
    std::optional<std::string> payload = DX_Wire::inflatePayload(rawText);
    std::optional<Catalogue> catalogue = payload ? readCatalogue(*payload) : std::nullopt;
    if (catalogue) {
        RG_Root::MVC->controllerInfo.setTables(tablesOf(*catalogue));
    }
}
