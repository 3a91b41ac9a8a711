#include "network/DX_Wire.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>

#include "platform/codec/Base64.h"
#include "platform/codec/Zlib.h"

namespace DX_Wire {

platform::XmlElement findReturn(const platform::XmlDocument& document) {
    platform::XmlElement root = document.root();
    if (!root) {
        return {};
    }
    if (root.name() == "return") {
        return root;
    }
    std::vector<platform::XmlElement> found = root.descendants("return");
    return found.empty() ? platform::XmlElement() : found.front();
}

std::string key(const platform::XmlElement& entry) {
    return entry.childAt(0).text();
}

std::string asText(const platform::XmlElement& element) {
    return element.hasChildElements() ? element.markup() : element.text();
}

std::string valueText(const platform::XmlElement& entry) {
    return asText(value(entry));
}

std::vector<platform::XmlElement> entriesOf(const platform::XmlElement& parent, std::string_view collection) {
    std::vector<platform::XmlElement> out;
    for (const platform::XmlElement& holder : parent.children(collection)) {
        std::vector<platform::XmlElement> more = holder.children("entry");
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

std::vector<platform::XmlElement> entries(const platform::XmlElement& collection) {
    return collection.children("entry");
}

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Stepped by hand: the searches of the standard library look each character up in the set of
// blanks, and every number of a catalogue passes here.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

std::int32_t toInt(std::string_view text) {
    text = trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::size_t digits = 0;
    std::uint32_t value = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
        // Modulo 2^32 as it goes, so that any length of digits wraps as the number would.
        value = value * 10u + static_cast<std::uint32_t>(text[digits] - '0');
        ++digits;
    }
    std::string_view rest = text.substr(digits);
    std::size_t fraction = 0;
    if (!rest.empty() && rest.front() == '.') {
        fraction = 1;
        while (fraction < rest.size() && rest[fraction] >= '0' && rest[fraction] <= '9') {
            ++fraction;
        }
        if (digits == 0 && fraction == 1) {
            return 0;
        }
    }
    if ((digits == 0 && fraction == 0) || fraction != rest.size()) {
        return 0;
    }
    if (negative) {
        value = 0u - value;
    }
    return static_cast<std::int32_t>(value);
}

std::int32_t intOf(const platform::XmlElement& element) {
    std::string joined;
    return toInt(element.text(joined));
}

double toNumber(std::string_view text) {
    std::string copy(trimmed(text));
    if (copy.empty()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    char* end = nullptr;
    errno = 0;
    double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || copy.find_first_of("xXpP") != std::string::npos) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return value;
}

std::vector<std::int32_t> intsBelow(const platform::XmlElement& element) {
    std::vector<std::int32_t> out;
    if (element.name() == "int") {
        out.push_back(toInt(element.text()));
        return out;
    }
    for (const platform::XmlElement& item : element.descendants("int")) {
        out.push_back(toInt(item.text()));
    }
    return out;
}

DX_CardEntry card(const platform::XmlElement& element) {
    DX_CardEntry entry;
    entry.face = toInt(element.child("face").text());
    entry.rank = toInt(element.child("rank").text());
    return entry;
}

std::vector<DX_CardEntry> cards(const platform::XmlElement& element) {
    std::vector<DX_CardEntry> out;
    // A hand has seven cards; counting them first would cost a walk as long as reading them.
    out.reserve(7);
    for (platform::XmlElement item = element.firstChild(); item; item = item.nextSibling()) {
        // One walk over the card's parts; the first of each name counts, as a lookup by the
        // name would find it.
        platform::XmlElement face;
        platform::XmlElement rank;
        for (platform::XmlElement part = item.firstChild(); part && !(face && rank);
             part = part.nextSibling()) {
            if (!face && part.name() == "face") {
                face = part;
            } else if (!rank && part.name() == "rank") {
                rank = part;
            }
        }
        if (face || rank) {
            out.push_back({.rank = intOf(rank), .face = intOf(face)});
        }
    }
    return out;
}

namespace {

using Row = DX_UserAwardHistoryDetails;

// The fields of a history row by the position of their cells: a number or a text. The cards
// stand at `kHistoryCards` in an element of their own.
struct HistoryField {
    std::int32_t Row::*number = nullptr;
    std::string Row::*text = nullptr;
};
const HistoryField kHistoryFields[kHistoryCells] = {
    {&Row::winningTag},
    {&Row::sumOfBet},
    {},
    {nullptr, &Row::userID},
    {&Row::numOfBet},
    {nullptr, &Row::date},
    {&Row::score},
    {nullptr, &Row::tableName},
    {&Row::step},
    {&Row::handKickers},
    {&Row::jpBonus},
    {nullptr, &Row::date2},
};

}  // namespace

void historyCell(DX_UserAwardHistoryDetails& details, std::size_t position, std::string_view text) {
    if (position >= kHistoryCells) {
        return;
    }
    const HistoryField& field = kHistoryFields[position];
    if (field.number != nullptr) {
        details.*field.number = toInt(text);
    } else if (field.text != nullptr) {
        details.*field.text = text;
    }
}

/// A history row read by the position of its children; a row without content is the empty
/// slot.
DX_UserAwardHistoryDetails historyRow(const platform::XmlElement& row) {
    DX_UserAwardHistoryDetails details;
    // One walk over the row's children, a field a step; a catalogue holds thousands of rows.
    // Past the end of a short row the steps find the missing element, which reads as empty.
    platform::XmlElement cell = row.firstChild();
    if (!cell && row.text().empty()) {
        details.winningTag = DX_UserAwardHistoryDetails::EMPTY_ROW;
        return details;
    }
    std::string joined;
    for (std::size_t position = 0; position < kHistoryCells; ++position) {
        if (position == kHistoryCards) {
            details.cards = DX_Wire::cards(cell);
        } else {
            historyCell(details, position, cell.text(joined));
        }
        cell = cell.nextSibling();
    }
    return details;
}

std::optional<std::string> inflatePayload(std::string_view encoded) {
    std::optional<std::string> bytes = platform::base64Decode(encoded);
    if (!bytes) {
        return std::nullopt;
    }
    return platform::zlibInflate(*bytes, kMaxPayloadBytes);
}

platform::XmlLimits payloadLimits() {
    platform::XmlLimits limits;
    limits.maxBytes = kMaxPayloadBytes;
    return limits;
}

std::optional<platform::XmlDocument> decodePayload(std::string_view encoded, std::string* decodedText) {
    std::optional<std::string> inflated = inflatePayload(encoded);
    if (!inflated) {
        return std::nullopt;
    }
    // The document is built in the inflated text itself, so the trace needs a copy from before.
    std::string traced = decodedText != nullptr ? *inflated : std::string();
    platform::XmlDocument document =
        platform::XmlDocument::parseInPlace(std::move(*inflated), payloadLimits());
    if (!document.ok()) {
        return std::nullopt;
    }
    if (decodedText != nullptr) {
        *decodedText = std::move(traced);
    }
    return document;
}

std::string maskForTrace(std::string_view reply) {
    static const std::set<std::string, std::less<>> secret = {
        "token",    "subToken", "subPlayingToken", "oldSubPlayingToken", "textCaptcha", "imageCaptcha",
        "userName", "userid",   "userId"};
    platform::XmlDocument document = platform::XmlDocument::parseContent(reply);
    if (!document.ok() || !document.root()) {
        return std::string(reply);
    }
    std::vector<std::string> values;
    for (const platform::XmlElement& entry : document.root().descendants("entry")) {
        if (secret.contains(key(entry))) {
            std::string text = value(entry).text();
            if (!text.empty()) {
                values.push_back(std::move(text));
            }
        }
    }
    std::string out(reply);
    for (const std::string& text : values) {
        for (std::size_t at = out.find(text); at != std::string::npos; at = out.find(text, at + 3)) {
            out.replace(at, text.size(), "***");
        }
    }
    return out;
}

}  // namespace DX_Wire
