#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mvc/details/DX_CardEntry.h"
#include "mvc/details/DX_UserAwardHistoryDetails.h"
#include "platform/xml/Xml.h"

/// Reading the server's object-serialisation vocabulary: "map" and "hashtable" of "entry"
/// pairs (key first, value second), "list", "int", "string", "string-array", "byte-array".
/// Element names of rows and cards are not looked at, white space between elements has no
/// meaning, and an element that is missing reads as empty.
namespace DX_Wire {

/// Inflated payloads larger than this are refused: a catalogue is some hundred kilobytes.
inline constexpr std::size_t kMaxPayloadBytes = std::size_t{32} * 1024 * 1024;

/// The first element named "return" at any depth, or the missing element.
platform::XmlElement findReturn(const platform::XmlDocument& document);

/// The key of an entry: the text of its child 0.
std::string key(const platform::XmlElement& entry);
/// The value element of an entry: its child 1.
inline platform::XmlElement value(const platform::XmlElement& entry) {
    return entry.childAt(1);
}
/// An element as text: its text when it holds only text, its markup when it holds elements.
std::string asText(const platform::XmlElement& element);
/// The value of an entry as text, as `asText` reads it.
std::string valueText(const platform::XmlElement& entry);

/// The "entry" children of every element named `collection` among the children of `parent`.
std::vector<platform::XmlElement> entriesOf(const platform::XmlElement& parent, std::string_view collection);
/// The "entry" children of the element itself.
std::vector<platform::XmlElement> entries(const platform::XmlElement& collection);

/// Decimal text as a 32-bit integer: the fraction dropped, wrapping around; 0 for text that
/// is no number.
std::int32_t toInt(std::string_view text);
/// The text of an element as `toInt` reads it.
std::int32_t intOf(const platform::XmlElement& element);
/// Decimal text as a real; not-a-number for text that is no number.
double toNumber(std::string_view text);
/// True exactly for "true".
inline bool toFlag(std::string_view text) {
    return text == "true";
}

/// The integers of every "int" element at any depth below `element`, in document order.
std::vector<std::int32_t> intsBelow(const platform::XmlElement& element);
/// A card element: its "face" and "rank" children.
DX_CardEntry card(const platform::XmlElement& element);
/// The cards among the children of `element`, in order.
std::vector<DX_CardEntry> cards(const platform::XmlElement& element);

/// A history row read by the position of its children; a row without any content is the
/// empty slot, tagged 99.
DX_UserAwardHistoryDetails historyRow(const platform::XmlElement& row);
/// The positions of a history row: the one at `position` takes the text of its cell. The
/// cards, at `kHistoryCards`, are an element of their own, which this leaves alone.
void historyCell(DX_UserAwardHistoryDetails& details, std::size_t position, std::string_view text);
inline constexpr std::size_t kHistoryCards = 2;
inline constexpr std::size_t kHistoryCells = 12;

/// The row of a key table (rows with a `key` member) whose key is `key`, or null. Replies
/// are walked in their own order and each entry looks up its row here.
template <class Table>
auto findRow(const Table& table, std::string_view key) -> decltype(&*std::begin(table)) {
    for (const auto& row : table) {
        if (row.key == key) {
            return &row;
        }
    }
    return nullptr;
}

/// The markup of a payload: the text of "return" as strict Base64, inflated within
/// `kMaxPayloadBytes`. Nothing when either step fails.
std::optional<std::string> inflatePayload(std::string_view encoded);
/// The bounds that a payload's markup is read within.
platform::XmlLimits payloadLimits();

/// Payload decoding: the text of "return", strict Base64, bounded zlib inflate, one XML
/// document. Nothing when any step fails. `decodedText` receives the inflated text for the
/// trace when given.
std::optional<platform::XmlDocument> decodePayload(std::string_view encoded,
                                                   std::string* decodedText = nullptr);

/// Masks the values of token and credential entries in a reply, for the trace.
std::string maskForTrace(std::string_view reply);

}  // namespace DX_Wire
