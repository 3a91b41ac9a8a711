#include "Room.h"

#include <algorithm>
#include <ctime>

#include "tools/DX_Const.h"

namespace practice {
namespace {

const char* const kPlayers[] = {"budi77", "sari88", "joko_w", "dewi12", "agus99", "rina07",
                                "tono55", "wati21", "eko_p",  "lina3",  "hadi45", "yuni8",
                                "dodi",   "maya27", "fajar",  "intan"};

// Pairs of row tints per table type, alternating down the list.
const uint32_t kColors[][2] = {{0xFFE8F4FF, 0xFFD0E4F8}, {0xFFEFFFE8, 0xFFD8F0D0}, {0xFFFFF6E0, 0xFFF4E4C0},
                               {0xFFFFE8EC, 0xFFF4D0D8}, {0xFFF0E8FF, 0xFFDCD0F4}, {0xFFE8FFFA, 0xFFC8F0E8}};

std::vector<int> betsFor(Random& random, const TableType& type, int count) {
    std::vector<int> bets{type.maxBet};
    for (int i = 1; i < count; ++i) {
        const int previous = bets.back();
        const int steps = previous / 10;
        bets.push_back(steps > 1 ? 10 * int(std::uniform_int_distribution<int>(1, steps)(random)) : previous);
    }
    return bets;
}

}  // namespace

std::string handName(int code) {
    return std::string(
        DX_Const::INDONESIAN_TEXT[code >= 0 && code < int(DX_Const::INDONESIAN_TEXT.size()) ? code : 0]);
}

std::string wibTime(int64_t milliseconds) {
    const std::time_t seconds = std::time_t(milliseconds / 1000 + 7 * 3600);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

std::string globalWinningLine(const std::string& player, int code, const std::string& tableName,
                              int64_t credit) {
    return "Selamat kepada " + player + " yang mendapatkan " + handName(code) + " di meja " + tableName +
           " (" + std::to_string(credit) + " kredit)";
}

namespace {

// Whether seven cards can make four of a kind or better at all: four of one rank or five of one
// suit, the jokers joining either. Most draws cannot, and the search for a big hand skips
// ranking them; it still draws the very same cards.
bool canBeBig(const std::array<Card, 7>& table) {
    std::array<int, 15> ranks{};
    std::array<int, 5> suits{};
    int jokers = 0;
    for (const Card& c : table) {
        if (c.isJoker()) {
            ++jokers;
        } else if (c.face >= 1 && c.face <= 4 && c.rank >= 2 && c.rank <= 14) {
            ++ranks[size_t(c.rank)];
            ++suits[size_t(c.face)];
        }
    }
    const int rank = *std::max_element(ranks.begin(), ranks.end());
    const int suit = *std::max_element(suits.begin(), suits.end());
    return rank + jokers >= 4 || suit + jokers >= 5;
}

}  // namespace

HistoryEntry sampleHistoryEntry(Random& random, const TableType& type, const std::string& tableName,
                                const std::string& userId, int64_t timeMs, bool big) {
    TableBonuses scratch{greenBase(type), jackpotBase(type)};
    std::vector<Card> deck = shuffledDeck(random);
    for (;;) {
        // Seven cards drawn from the whole deck: a partial shuffle is enough.
        std::array<Card, 7> table{};
        for (size_t i = 0; i < table.size(); ++i) {
            std::swap(deck[i], deck[i + random() % (deck.size() - i)]);
            table[i] = deck[i];
        }
        if (big && !canBeBig(table)) {
            continue;
        }
        const int code = evaluate(table).code;
        if (paytableRow(code) < 0 || (big && code < hand::kFourOfAKind))
            continue;
        const int numOfBet = big ? 4 : std::uniform_int_distribution<int>(1, 4)(random);
        const auto bets = betsFor(random, type, numOfBet);
        const Settlement s = settle(table, bets, "A", 0, type, scratch);
        if (s.winningTag == 0 || (big && s.winningTag < hand::kFourOfAKind))
            continue;
        HistoryEntry e;
        e.winningTag = s.winningTag;
        for (int b : bets) e.sumOfBet += b;
        for (int position : kRecordOrder) e.cards.push_back(table[size_t(position)]);
        e.userId = userId;
        e.numOfBet = numOfBet;
        e.date = wibTime(timeMs);
        e.score = s.score;
        e.tableName = tableName;
        e.step = numOfBet;
        e.handKickers = s.handKickers;
        e.jpBonus = s.jpBonus;
        e.date2 = e.date;
        return e;
    }
}

Table* Room::table(int id) {
    for (auto& t : tables)
        if (t.id == id)
            return &t;
    return nullptr;
}

const TableType* Room::type(const std::string& id) const {
    for (const auto& t : types)
        if (t.id == id)
            return &t;
    return nullptr;
}

Room Room::lively(Random& random, int64_t nowMs) {
    Room room;
    room.types = {{"1", "1c", 1, 1},  {"2", "10c", 10, 1}, {"3", "20c", 20, 1},
                  {"4", "x2", 50, 2}, {"5", "x5", 50, 5},  {"6", "x10", 50, 10}};
    const char letters[] = "ABCDEF";
    constexpr int kTablesPerType = 12;
    constexpr int64_t kMinute = 60 * 1000;
    std::uniform_int_distribution<int> percent(0, 99);
    for (size_t t = 0; t < room.types.size(); ++t) {
        const TableType& type = room.types[t];
        for (int i = 1; i <= kTablesPerType; ++i) {
            Table table;
            table.id = int(t + 1) * 100 + i;
            table.name = std::string(1, letters[t]) + (i < 10 ? "0" : "") + std::to_string(i);
            table.type = t;
            if (percent(random) < 35)
                table.occupant = kPlayers[size_t(percent(random)) % std::size(kPlayers)];
            table.bonuses.green = greenBase(type);
            for (int& g : table.bonuses.green) g += type.maxBet * percent(random) / 4;
            table.bonuses.jackpot = jackpotBase(type) + type.maxBet * 10 * percent(random);
            table.color = kColors[t][i % 2];
            // Between six and fourteen recent hands, so that some rows page and some do not.
            const int length = 6 + percent(random) % 9;
            int64_t when = nowMs - 5 * kMinute;
            for (int h = 0; h < length; ++h) {
                if (percent(random) < 8) {
                    HistoryEntry blank;
                    blank.empty = true;
                    table.history.push_back(blank);
                    continue;
                }
                const std::string player = kPlayers[size_t(percent(random)) % std::size(kPlayers)];
                table.history.push_back(
                    sampleHistoryEntry(random, type, table.name, player, when, percent(random) < 55));
                when -= kMinute * (3 + percent(random) % 40);
            }
            room.tables.push_back(std::move(table));
        }
    }
    for (int i = 0; i < 12; ++i) {
        const Table& table = room.tables[size_t(percent(random)) % room.tables.size()];
        for (const auto& e : table.history) {
            if (e.empty || e.winningTag < hand::kFourOfAKind)
                continue;
            const auto& type = room.types[table.type];
            room.globalWinnings.push_back(
                globalWinningLine(e.userId, e.winningTag, table.name, int64_t(e.score) * type.multiplier));
            break;
        }
    }
    room.marquee =
        "Selamat datang di server latihan Varno! Kredit di sini hanya untuk bermain, bukan uang sungguhan. "
        "Pasang empat taruhan untuk bonus hijau, bonus ekstra dan jackpot.";
    room.announcement =
        "<h2>Pengumuman</h2>"
        "<p>Selamat datang di <b>server latihan</b>. Setiap ID baru mendapat <b>100.000 kredit</b> untuk "
        "bermain.</p>"
        "<ul><li>Dua joker ikut dikocok dan bisa menjadi kartu apa saja.</li>"
        "<li>Bonus hijau, bonus ekstra dan jackpot hanya dibayar bila empat taruhan dipasang.</li>"
        "<li>Pilih kartu FULL sebelum taruhan pertama untuk bonus merah bawah.</li></ul>"
        "<p>Selamat bermain &amp; semoga beruntung!</p>";
    return room;
}

}  // namespace practice
