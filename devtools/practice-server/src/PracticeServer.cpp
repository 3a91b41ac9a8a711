/*
 * Answers the requests of a practice game service from state held in memory. `handle` passes a
 * request to `route`, which serves the properties, installer and time token to GET and hands POST
 * calls to `soap`. There a call is parsed and its frame checked, then a forced error or `answer`
 * gives the result, which is reported to `onServed` and wrapped. A login creates or finds an
 * account and its session, selecting a table gives the account a seat, and bets run a round on
 * that seat. Nothing here locks `State`, so calls on one server must not overlap.
 */
#include "PracticeServer.h"

#include "Captcha.h"
#include "Installer.h"
#include "Properties.h"
#include "Room.h"
#include "Rules.h"
#include "Wire.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Digest.h"
#include "tools/DX_StringCipher.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <deque>
#include <map>
#include <numeric>
#include <random>

namespace practice {
namespace {

using wire::Node;

/// The client's own cipher under the shared key and checksum seed of the build.
const DX_StringCipher& stringCipher() {
    // Built on the first call and shared from then on by the login, the captcha refusal and the
    // activity call, so that all three work under the same key and seed.
    static const DX_StringCipher cipher(VARNO_PRACTICE_SHARED_KEY, VARNO_PRACTICE_CHECKSUM_SEED);
    return cipher;
}

// `route` enciphers the properties text under this key.
constexpr const char* kKeyA = VARNO_PRACTICE_KEY_A;
// Both the start of an expected SOAPAction and the namespace that a call's method must carry;
// replies are written with it too.
constexpr const char* kNamespace = VARNO_PRACTICE_SERVICE_NAMESPACE;
// Named in the properties file when no update is offered.
constexpr const char* kClientVersion = VARNO_PRACTICE_CLIENT_VERSION;
// The version that the server offers by itself, now and then: newer than any client's.
constexpr const char* kNewerVersion = "99.0.0";
// Counted in credit, not in table units: a bet of 50 at a table with multiplier 10 takes 500 of
// it.
constexpr int64_t kStartingCredit = 100000;
// Seats that one account can hold. `selectTable` checks it for a new seat but not for a move,
// which leaves the number of seats as it was.
constexpr size_t kMaxTables = 2;
// The limit for the history of one table; an account's own awards are not cut to it.
constexpr size_t kHistoryLength = 30;
// Where the installer is served; the properties file names both, in this order.
const std::vector<std::string> kInstallerPaths{"/update/one/varno-setup.sh", "/update/two/varno-setup.sh"};

// Error codes, and what the client does with them: -2 asks for the captcha, -13 says the table
// is taken, -22 the round token is stale, -23 and -24 keep the player where they are, 4 and 10
// refuse a bet but keep the player at the table; every other code ends the session.
namespace code {
// Shares the value 1 with `kSessionEnded`, so the client treats both alike; the two names tell the
// reader which case is meant.
constexpr int kRefused = 1;
constexpr int kSessionEnded = 1;
constexpr int kBadLogin = 2;
constexpr int kWrongPassword = 3;
constexpr int kBadBet = 4;
constexpr int kUnknownSeat = 5;
constexpr int kNoCredit = 10;
constexpr int kCaptcha = -2;
constexpr int kTableTaken = -13;
constexpr int kStaleRound = -22;
// Also the answer to a nickname that cannot be used, since that must not end the session either.
constexpr int kStay = -23;
constexpr int kUnknownType = -24;
}  // namespace code

// Indonesian for "Your session has ended. Please log in again."
const char* const kSessionEndedText = "Sesi anda telah berakhir. Silakan masuk kembali.";
// Indonesian for "Practice server: credit is for play only, this feature is not available." The
// form and bank methods answer with it instead of doing anything.
const char* const kPracticeOnlyText = "Server latihan: kredit hanya untuk bermain, fitur ini tidak tersedia.";

// The cards that bets one to four bring.
constexpr int kCardsPerBet[] = {3, 2, 1, 1};

// Which of the two endpoints a method belongs to. `soap` compares it with the endpoint that was
// called, and a method called at the other one gets a fault.
enum class Service { Login, Info };

// How a method answers, which is also how a forced error must look for the client to read it.
enum class Shape { Map, Compressed, Hashtable };

// One round at one seat. Empty `bets` means that no round is running, and `leave`, `selectTable`
// and `placeBet` all go by that. `startRound` fills the round before the first bet is added, and
// `placeBet` puts a fresh one in its place once the seventh card has been settled.
struct Round {
    // In table units, oldest first; no bet is larger than the one before it.
    std::vector<int> bets;
    // Holds at least seven cards while a round runs, because `startRound` fills up a short one.
    // `deal` relies on that and does not check.
    std::vector<Card> deck;
    // Index in `deck` of the next card to deal; it moves in step with `dealt`.
    size_t next = 0;
    // The real cards by position, including positions 1 and 3, which the client sees as backs
    // until the round ends.
    std::array<Card, 7> table{};
    int dealt = 0;              ///< Table positions dealt so far.
    std::vector<Card> entries;  ///< As sent, hidden cards as the back.
    // Rank chosen for the full house bonus, as sent with the first bet of the round.
    std::string fullHouseChoice = "A";
    // Code of the hand that carries the extra bonus in this round, drawn or taken from a stacked
    // deck in `startRound`.
    int handBonus = 0;
};

// An account's place at one table. It outlives the session: a seat in mid-round is kept at logout,
// and the next login sends it back to the client to resume.
struct Seat {
    int tableId = 0;
    // Names the seat in later calls and stays the same until the seat moves to another table.
    std::string subToken;
    // The token that the next bet must carry. It is replaced with each accepted bet or DEAL, so a
    // call sent twice is accepted once.
    std::string subPlayingToken;
    std::string oldSubPlayingToken;  ///< The round token before the current one.
    int64_t tableCredit = 0;         ///< Credit put on the table, in table units.
    Round round;
};

// A player, created by the first login under an ID and kept as long as the server runs. Seats and
// credit therefore carry over from one session to the next.
struct Account {
    std::string id;
    std::string password;
    std::string nickname;
    int64_t credit = kStartingCredit;
    // Empty while no session is open. It is set and cleared together with its entry in `sessions`.
    std::string token;
    std::vector<Seat> seats;
    std::vector<HistoryEntry> awards;  ///< Most recent first.
    // Rounds played to the end, keyed by the ID of the table type.
    std::map<std::string, int> roundsByType;
    // A tenth of a point for each table unit bet in a finished round.
    double points = 0;
    int64_t lastCallMs = 0;  ///< When the session last made a call.
};

// One answer queued by `forceNextError`. `soap` uses it up in place of the method's own answer.
struct ForcedError {
    int code;
    std::string message;
};

/// The whole text as a decimal number, or nothing.
std::optional<int64_t> wholeNumber(const std::string& text) {
    // `from_chars` takes a leading minus but no plus and no space, and it stops at the first
    // character that does not fit. The check of `end` turns "12x" down; a number too large for 64
    // bits sets `ec` and gives nothing as well.
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A device serial number as the client makes it: four upper-case hexadecimal digits, then
// five times a "-" and four more.
bool isSerialNumber(const std::string& text) {
    // Six groups of four digits and five dashes make 24 + 5 = 29 characters.
    if (text.size() != 29)
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // With groups of five, the dashes fall on positions 4, 9, 14, 19 and 24, which are those
        // that leave 4 when divided by 5.
        const bool ok = i % 5 == 4 ? c == '-' : (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
        if (!ok)
            return false;
    }
    return true;
}

// The client types a login can name: "3" the mobile build, "0" the desktop one.
bool isClientType(const std::string& text) {
    return text == "3" || text == "0";
}

std::string lowerCase(std::string text) {
    // The cast matters: `tolower` is undefined for a negative value, which a plain `char` above
    // 127 can be.
    for (char& c : text) c = char(std::tolower(uint8_t(c)));
    return text;
}

// Why a call's frame is not that of the service: its content type, its SOAPAction or the
// namespace of its method; empty when all three are right.
std::string frameProblem(const std::string& contentType, const std::string& soapAction,
                         const std::string& methodNamespace, const std::string& service,
                         const std::string& method) {
    // Lower case and no spaces, so "Text/XML; Charset=UTF-8" is compared as
    // "text/xml;charset=utf-8".
    std::string type = lowerCase(contentType);
    type.erase(std::remove(type.begin(), type.end(), ' '), type.end());
    // Without a semicolon this is `npos`; the `substr(0, semicolon)` below then takes the whole
    // text.
    const size_t semicolon = type.find(';');
    const std::string parameters = semicolon == std::string::npos ? "" : type.substr(semicolon);
    // A missing charset passes; a charset that is named must be UTF-8.
    if (type.substr(0, semicolon) != "text/xml" || (parameters.find("charset=") != std::string::npos &&
                                                    parameters.find("charset=utf-8") == std::string::npos))
        return "A SOAP 1.1 call is sent as text/xml in UTF-8, not as '" + contentType + "'.";
    // SOAP 1.1 sends the action in quotes. One pair is taken off, so the bare form is accepted as
    // well.
    std::string action = soapAction;
    if (action.size() >= 2 && action.front() == '"' && action.back() == '"')
        action = action.substr(1, action.size() - 2);
    // One operation of the service has always been published without the suffix.
    const std::string expected = std::string(kNamespace) + service + "Endpoint/" + method +
                                 (method == "saveBankAccount" ? "" : "Request");
    // For `userPlaceBet` the action expected is the namespace followed by
    // "InfoConverterEndpoint/userPlaceBetRequest".
    if (action != expected)
        return "The SOAPAction '" + soapAction + "' names no operation of " + service + "; '" + method +
               "' is \"" + expected + "\".";
    if (methodNamespace != kNamespace)
        return "The method '" + method + "' is not in the namespace " + kNamespace + ".";
    return {};
}

// The previous-bet list of a bet, as the client builds it from the bets of the round.
bool isPreviousBetList(const std::string& markup, const std::vector<int>& bets) {
    // A list that cannot be read counts as a mismatch. The form of `equal` with both ends given
    // compares the lengths too, so a list that is merely the start of the other fails.
    const auto listed = wire::readIntList(markup);
    return listed && std::equal(listed->begin(), listed->end(), bets.begin(), bets.end());
}

// Unlike `wholeNumber`, gives 0 for text that is not a whole number or does not fit an int. Use it
// where 0 is harmless: a later bet of 0 is refused, and an error code of 0 means none.
int toInt(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size() ? value : 0;
}

// Splits at ",;,": "W,;,1000,;,a1b2c3" gives "W", "1000" and "a1b2c3". Empty text gives one empty
// part, so the result is never empty.
std::vector<std::string> splitToken(const std::string& token) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = token.find(",;,", start);
        // With no separator left, `at` is `npos` and the count is larger than what remains;
        // `substr` cuts it to the end of the text, which makes the last part.
        parts.push_back(token.substr(start, at - start));
        if (at == std::string::npos)
            break;
        // Past the three characters of the separator.
        start = at + 3;
    }
    return parts;
}

// Adds the code and its message after whatever the container already holds, so the same helper
// serves maps, hashtables and the map inside a promo row.
Node errorEntries(Node container, int errorCode, const std::string& message) {
    container.children.push_back(wire::entry("errorCode", wire::integer(errorCode)));
    container.children.push_back(wire::entry("errorMessage", wire::str(message)));
    return container;
}

// The first "errorCode" entry of a reply, searched depth first; 0 when there is none.
int errorCodeOf(const Node& node) {
    // An entry's first child is its key and the second its value. A code of 0 looks the same as no
    // match, so the search goes on to the siblings; a withdrawal reply, whose code sits inside an
    // inner map, is thus reported with that inner code.
    if (node.name == "entry" && node.children.size() == 2 && node.children[0].text == "errorCode")
        return toInt(node.children[1].text);
    for (const Node& child : node.children)
        if (const int found = errorCodeOf(child))
            return found;
    return 0;
}

Node rowMap(std::vector<Node> values) {
    // A database row: the client reads children 4 and 6.
    Node row = wire::map({wire::str("row"), wire::integer(0), wire::str("c1"), wire::str("c2")});
    // The four children above are numbers 0 to 3, so the first value becomes child 4.
    if (!values.empty())
        row.children.push_back(std::move(values[0]));
    // Child 5 when there is a first value, which moves the second value to child 6.
    row.children.push_back(wire::str("|"));
    if (values.size() > 1)
        row.children.push_back(std::move(values[1]));
    return row;
}

// Turns a history entry into a list that is read by position: the order of the twelve values is
// part of the protocol.
Node historyRow(const HistoryEntry& e) {
    // An empty entry still yields a row, so the rows after it keep their places.
    if (e.empty)
        return wire::list({});
    Node cards = wire::list({});
    for (const Card& c : e.cards) cards.children.push_back(wire::card(c));
    return wire::list({wire::integer(e.winningTag), wire::integer(e.sumOfBet), std::move(cards),
                       wire::str(e.userId), wire::integer(e.numOfBet), wire::str(e.date),
                       wire::integer(e.score), wire::str(e.tableName), wire::integer(e.step),
                       wire::integer(e.handKickers), wire::integer(e.jpBonus), wire::str(e.date2)});
}

// Entries of hand key and value. With no bets the value is the bare multiplier of the row,
// otherwise its score for the given sum of bets; a seat resumed between rounds gets the first
// form.
Node paytableMap(int sumOfBets) {
    const auto scores = paytableScores(sumOfBets);
    Node m = wire::map({});
    for (size_t row = 0; row < kPaytable.size(); ++row)
        m.children.push_back(
            wire::entry(wire::integer(kPaytable[row].key),
                        wire::integer(sumOfBets == 0 ? kPaytable[row].multiplier : scores[row])));
    return m;
}

Node greenList(const std::array<int, 4>& green) {
    return wire::intList({green.begin(), green.end()});
}

}  // namespace

// Everything the server remembers, and the code that works on it. The constructor's initialisers
// read `options`, so that member has to stay declared ahead of `random`, `queuedDecks` and
// `surprises`.
struct PracticeServer::State {
    Options options;
    // Source of the deck shuffles, the bonus hands and all tokens alike. One more draw anywhere
    // changes the deals that follow under the same seed.
    Random random;
    Room room;
    // A map keeps its elements where they are, so an `Account` pointer stays valid while other
    // players register. No account is removed.
    std::map<std::string, Account> accounts;
    std::map<std::string, std::string> sessions;  // token -> account ID
    // The account that the call being answered is for, once its session or login is found.
    const Account* served = nullptr;
    // By method name, answered in the order in which they were queued.
    std::map<std::string, std::deque<ForcedError>> forcedErrors;
    // By account ID and table ID, with one deck for each pair.
    std::map<std::pair<std::string, int>, Deck> stackedDecks;
    std::deque<Deck> queuedDecks;  ///< The decks of the options, not yet dealt.
    // The answer that the next login has to give, or nothing when none is asked for. There is one
    // for the whole server, not one for each player.
    std::optional<std::string> captcha;
    // The server's own roads draw from a source of their own, so that they leave the deal alone.
    Random surprises;
    // Amounts queued by `sendNext` for each road; one entry makes the road be taken once.
    std::map<Road, std::deque<int64_t>> nextRoads;
    // Indexed by the value of the road, so `kRoadCount` must be larger than the highest value in
    // use.
    std::array<size_t, kRoadCount> sentCount{};
    std::optional<Road> roadTaken;  ///< The road of the call being answered.
    const std::string installer = practiceInstaller();

    // The first initialiser moves the parameter away, so the others must read the member `options`
    // and not `o`.
    explicit State(Options o)
        : options(std::move(o)),
          random(options.seed),
          queuedDecks(options.decks.begin(), options.decks.end()),
          surprises(options.seed ^ 0x9E3779B97F4A7C15ULL) {
        // The system clock, in milliseconds, unless the options bring a clock. It has to be in
        // place before the room is built, because the room takes the current time.
        if (!options.clock)
            options.clock = [] {
                using namespace std::chrono;
                return int64_t(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
            };
        room = Room::lively(random, options.clock());
    }

    int64_t now() const { return options.clock(); }

    // Draws one hexadecimal digit for each character from `random`. Sessions get 32 characters,
    // seats and rounds 24, and the time token 6.
    std::string newToken(size_t length) {
        static constexpr char kHex[] = "0123456789abcdef";
        std::string token;
        for (size_t i = 0; i < length; ++i) token += kHex[random() % 16];
        return token;
    }

    // Finds the account of a session token, or null. A lookup that succeeds also counts as
    // activity, so a method that is to keep a session alive needs nothing more.
    Account* session(const std::string& token) {
        const auto it = sessions.find(token);
        if (token.empty() || it == sessions.end())
            return nullptr;
        Account* account = &accounts.at(it->second);
        // Set before the idle check, so that the report of a call that ends an idle session still
        // names the player.
        served = account;
        // A timeout of 0 turns the check off, and the limit itself is still in time: with a
        // timeout of 60000 and a last call at 1000, a call at 61000 passes and one at 61001 ends
        // the session.
        if (options.idleTimeoutMs > 0 && now() - account->lastCallMs > options.idleTimeoutMs) {
            took(Road::IdleSessionEnded);
            // The session goes but the seats stay, with their tables occupied; the next login
            // offers them to be resumed.
            sessions.erase(it);
            account->token.clear();
            return nullptr;
        }
        account->lastCallMs = now();
        return account;
    }

    // Counts a road and notes it for the report. When one call takes two roads, such as added
    // credit and then promotion credit, both are counted and the report names the later one.
    void took(Road road) {
        ++sentCount[size_t(road)];
        roadTaken = road;
    }

    // How often, of one call that can take it, the server takes a road by itself.
    static double nowAndThenChance(Road road) {
        switch (road) {
            case Road::CreditAddedInBet:
                return 1.0 / 30;
            case Road::CreditAddedInQuery:
                return 1.0 / 3;
            case Road::PromoCredit:
                return 1.0 / 25;
            case Road::CreditDiscrepancy:
            case Road::StaleReply:
                return 1.0 / 150;
            case Road::RefusedBet:
                return 1.0 / 60;
            case Road::RefusedTableType:
                return 1.0 / 25;
            case Road::Captcha:
                return 1.0 / 6;
            case Road::UpdateOffered:
                return 1.0 / 8;
            case Road::TableCredit:
                return 1.0 / 3;
            // An idle session is ended by the clock in `session` and not by a draw, hence the
            // chance of 0.
            case Road::IdleSessionEnded:
                break;
        }
        return 0;
    }

    // Whether this call takes the road: one asked for by a hook comes first, then one drawn
    // now and then. `amount` gets the hook's amount, or 0 for a drawn one.
    bool takeRoad(Road road, int64_t* amount = nullptr) {
        // `drawsRoad` decides and this counts. Callers that count at another point, such as the
        // login with its captcha, call `drawsRoad` themselves so that a road is not counted twice.
        if (!drawsRoad(road, amount))
            return false;
        took(road);
        return true;
    }

    // Decides without counting. A queued hook is used up even when `nowAndThen` is off. `amount`
    // is written when the road is taken and left alone otherwise, so callers set it to 0
    // beforehand.
    bool drawsRoad(Road road, int64_t* amount) {
        int64_t given = 0;
        auto& queued = nextRoads[road];
        if (!queued.empty()) {
            given = queued.front();
            queued.pop_front();
        } else if (!options.nowAndThen ||
                   std::uniform_real_distribution<double>(0, 1)(surprises) >= nowAndThenChance(road)) {
            return false;
        }
        if (amount != nullptr)
            *amount = given;
        return true;
    }

    // Both ends are included.
    int64_t drawn(int64_t low, int64_t high) {
        return std::uniform_int_distribution<int64_t>(low, high)(surprises);
    }

    // Four digits kept as text, so that a leading zero as in "0427" counts.
    std::string drawCaptcha() {
        std::string digits;
        for (int i = 0; i < 4; ++i) digits += char('0' + drawn(0, 9));
        return digits;
    }

    // Finds a seat by its token; an empty token matches none. The pointer leads into the vector of
    // seats and must not be used after a seat has been added or removed.
    static Seat* seat(Account& account, const std::string& subToken) {
        for (auto& s : account.seats)
            if (!subToken.empty() && s.subToken == subToken)
                return &s;
        return nullptr;
    }

    // Returns the stored type itself and not a copy; `tablesOfType` compares the addresses.
    const TableType& typeOf(const Table& table) const { return room.types[table.type]; }

    // Releases a seat between rounds; a seat in mid-round stays held.
    void leave(Account& account, const std::string& subToken) {
        auto it = std::find_if(account.seats.begin(), account.seats.end(),
                               [&](const Seat& s) { return !subToken.empty() && s.subToken == subToken; });
        // An unknown token is passed over in silence, which lets a logout name seats that are
        // already gone.
        if (it == account.seats.end() || !it->round.bets.empty())
            return;
        // The table is freed before the seat is erased, since the seat holds the table's ID.
        if (Table* t = room.table(it->tableId))
            t->occupant.clear();
        account.seats.erase(it);
    }

    // Login.

    Node captchaRefusal(const std::string& answer) {
        // Picture and encrypted text are made from the same answer, the picture as PNG in Base64.
        return wire::map({wire::entry("errorCode", wire::integer(code::kCaptcha)),
                          wire::entry("errorMessage", wire::str("Masukkan kode captcha.")),
                          wire::entry("imageCaptcha", wire::str(platform::base64Encode(captchaPng(answer)))),
                          wire::entry("textCaptcha",
                                      wire::str(stringCipher().encrypt(answer, VARNO_PRACTICE_SHARED_KEY)))});
    }

    // Checks the time token, site code, client type and serial number first, then decrypts the ID
    // and password, asks for a captcha if one is due, and only then looks at the account. A login
    // turned away before that point creates no account and ends no session.
    Node login(const wire::Call& call) {
        const std::string& timeToken = call.arg(5);
        const auto parts = splitToken(timeToken);
        // The server's own time tokens start with "W"; a token that starts with "L" is accepted
        // too.
        if (parts.size() != 3 || (parts[0] != "W" && parts[0] != "L"))
            return errorEntries(wire::map({}), code::kBadLogin, "Token waktu tidak sah.");
        const std::string siteCode = call.arg(7);
        if (siteCode != VARNO_PRACTICE_SITECODE_MORNA && siteCode != VARNO_PRACTICE_SITECODE_QUELLAN)
            return errorEntries(wire::map({}), code::kBadLogin, "Kode situs tidak dikenal.");
        if (!isClientType(call.arg(3)))
            return errorEntries(wire::map({}), code::kBadLogin, "Jenis aplikasi tidak dikenal.");
        if (!isSerialNumber(call.arg(6)))
            return errorEntries(wire::map({}), code::kBadLogin, "Nomor seri perangkat tidak sah.");
        // The time token gives the password under which the client enciphered both the ID and the
        // player's password, so the token must be the very one that was used there.
        const std::string password = stringCipher().passwordForToken(timeToken);
        const std::string userId = stringCipher().decrypt(call.arg(0), password);
        const std::string typed = stringCipher().decrypt(call.arg(1), password);
        // `decrypt` reports failure through these two texts, so they must be ruled out before
        // either value is taken for an ID or a password.
        for (const auto& text : {userId, typed})
            if (text == DX_StringCipher::INVALID_PASSWORD || text == DX_StringCipher::CRC_ERROR)
                return errorEntries(wire::map({}), code::kBadLogin, "Data masuk tidak dapat dibaca.");
        if (userId.empty() || typed.empty())
            return errorEntries(wire::map({}), code::kWrongPassword,
                                "ID pemain dan sandi tidak boleh dikosongkan.");
        // A captcha that is still waiting keeps its answer, and no road is used up for it.
        // Otherwise the option asks for one at each login, and failing that a hook or a draw may.
        if (!captcha && (options.captcha || drawsRoad(Road::Captcha, nullptr)))
            captcha = drawCaptcha();
        if (captcha) {
            if (call.arg(4) != *captcha) {
                // Counted here, with the refusal, so a captcha put in place by `forceCaptcha` or a
                // second wrong answer counts as well.
                took(Road::Captcha);
                return captchaRefusal(*captcha);
            }
            // Used up before the password is checked: after a right answer and a wrong password,
            // the option `captcha` makes the next login ask for a new one.
            captcha.reset();
        }
        // An unknown ID is registered on the spot with the password typed; for a known ID the
        // entry is left as it is and `registered` is false.
        auto [it, registered] = accounts.try_emplace(userId);
        Account& account = it->second;
        served = &account;
        if (registered) {
            account.id = userId;
            account.password = typed;
            // A short sample history, so that the player's award history has rows to show.
            for (int i = 0; i < 10; ++i)
                account.awards.push_back(
                    sampleHistoryEntry(random, room.types[size_t(i) % room.types.size()], "LATIHAN", userId,
                                       now() - int64_t(i + 1) * 3600 * 1000, i % 3 == 0));
        } else if (account.password != typed) {
            return errorEntries(wire::map({}), code::kWrongPassword, "ID pemain atau sandi salah.");
        }
        // Has to come before `loginPayload`, whose resume records carry the credit put on the
        // seats.
        putTableCredit(account);
        // An account has one session at a time: a new login ends the one before it. After a logout
        // or an idle end the token is empty and there is nothing to remove.
        if (!account.token.empty())
            sessions.erase(account.token);
        account.token = newToken(32);
        account.lastCallMs = now();
        sessions[account.token] = account.id;
        return loginPayload(account);
    }

    // Now and then a seat held over from the last session has had credit put on it, as a
    // cashier would, before the login that resumes it. It comes from outside the account, as
    // `setTableCredit` puts it, so the account's credit stays what the client is told.
    void putTableCredit(Account& account) {
        const auto bare = std::find_if(account.seats.begin(), account.seats.end(),
                                       [](const Seat& s) { return s.tableCredit == 0; });
        int64_t units = 0;
        // The seat is tested first, so a queued amount waits until there is a seat to put it on. A
        // hook's amount above 0 is used as given; otherwise it is 10 to 200 units in steps of 10.
        if (bare != account.seats.end() && drawsRoad(Road::TableCredit, &units))
            bare->tableCredit = units > 0 ? units : 10 * drawn(1, 20);
        // Credit placed earlier by `setTableCredit` counts here too. The road is counted once for
        // a login, however many seats have credit.
        for (const Seat& s : account.seats)
            if (s.tableCredit != 0) {
                took(Road::TableCredit);
                return;
            }
    }

    // What the client needs to pick up a seat where it was left. The cards are those already sent,
    // with backs for the hidden ones, so resuming reveals nothing that the round has not shown.
    // The table of the seat must exist, as the pointer is not checked.
    Node resumeRecord(const Account& account, const Seat& seat) {
        const Table& table = *room.table(seat.tableId);
        const TableType& type = typeOf(table);
        // 0 for a seat between rounds, which makes `paytableMap` send multipliers instead of
        // scores.
        const int sum = std::accumulate(seat.round.bets.begin(), seat.round.bets.end(), 0);
        Node cards = wire::list({});
        for (const Card& c : seat.round.entries) cards.children.push_back(wire::card(c));
        (void)account;
        return wire::map(
            {wire::entry("handStep", wire::integer(int(seat.round.bets.size()))),
             wire::entry("tableCredit", wire::integer(seat.tableCredit)),
             wire::entry("bets", wire::intList(seat.round.bets)),
             wire::entry("winningHandBonuses", paytableMap(sum)),
             wire::entry("redBonusBottom", wire::integer(lowerRedBonus(sum))),
             wire::entry("fullHouseChoice", wire::str(seat.round.fullHouseChoice)),
             wire::entry("cardSet", std::move(cards)), wire::entry("subToken", wire::str(seat.subToken)),
             wire::entry("subPlayingToken", wire::str(seat.subPlayingToken)),
             wire::entry("openCardPosition", wire::integer(seat.round.dealt)),
             wire::entry("typeName", wire::str(type.name)), wire::entry("tableName", wire::str(table.name)),
             wire::entry("betMax", wire::integer(type.maxBet)),
             wire::entry("tableMultiplier", wire::integer(type.multiplier)),
             wire::entry("greenBonus", greenList(table.bonuses.green))});
    }

    // Builds the reply to a successful login. The session token must already be set on the
    // account, as it is sent from there.
    Node loginPayload(const Account& account) {
        Node winnings = wire::list({});
        for (const auto& line : room.globalWinnings) winnings.children.push_back(wire::str(line));
        Node root = wire::map({
            wire::entry("errorCode", wire::integer(0)),
            wire::entry("loginType", wire::integer(account.seats.empty() ? 1 : 2)),
            wire::entry("gameCredit", wire::integer(account.credit)),
            wire::entry("userid", wire::str(account.id)),
            wire::entry("userName", wire::str(account.id)),
            wire::entry("userNickname", wire::str(account.nickname)),
            wire::entry("token", wire::str(account.token)),
            wire::entry("serverSvnRevision", wire::str("latihan-1")),
            wire::entry("marquees", wire::str(room.marquee)),
            wire::entry("announcement", wire::str(room.announcement)),
            wire::entry("globalWinningHistory", std::move(winnings)),
            wire::entry("activePromos",
                        wire::list({rowMap({wire::integer(room.promoId), wire::integer(room.promoType)})})),
            wire::entry("clientSetting",
                        wire::map({wire::entry("chatServerPort", wire::str("5222")),
                                   wire::entry("chatServerAddress", wire::str("127.0.0.1"))})),
            wire::entry("globalClientSetting",
                        wire::map({wire::entry("uiEnableEmptyTableButton", wire::str("true"))})),
            wire::entry("gameSetting",
                        wire::map({wire::entry("zoomPanel", wire::str("false")),
                                   wire::entry("chatServerWorkgroup", wire::str("latihan@127.0.0.1")),
                                   wire::entry("cardFace", wire::integer(1)),
                                   wire::entry("cardOpenDelay", wire::integer(300))})),
        });
        // Goes with login type 2 above; an account without seats gets type 1 and no such entry.
        if (!account.seats.empty()) {
            Node tables = wire::list({});
            for (const Seat& s : account.seats) tables.children.push_back(resumeRecord(account, s));
            root.children.push_back(wire::entry("resumeTables", std::move(tables)));
        }
        return root;
    }

    // The table catalogue.

    Node openTableList() {
        Node ranks = wire::map({});
        Node ids = wire::map({});
        // The rank sent is the place in the list, counted from 1, while the ID is the type's own;
        // the client gets both by way of the type's name.
        for (size_t i = 0; i < room.types.size(); ++i) {
            ranks.children.push_back(wire::entry(wire::integer(int(i + 1)), wire::str(room.types[i].name)));
            ids.children.push_back(wire::entry(room.types[i].name, wire::str(room.types[i].id)));
        }
        Node fullHouse = wire::map({});
        for (const char* rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"})
            fullHouse.children.push_back(wire::entry(rank, wire::str(std::string("FULL HOUSE ") + rank)));
        Node winning = wire::map({});
        // Runs over the codes between these two hands, so a hand added within that range gets its
        // text without a change here.
        for (int c = hand::kFourOfAKind; c <= hand::kRoyalFlushSevenMurni; ++c)
            winning.children.push_back(wire::entry(wire::integer(c), wire::str(handName(c))));
        return wire::map(
            {wire::entry("typeIdNamesAndRanks", wire::map({wire::entry("ranksTypeNames", std::move(ranks)),
                                                           wire::entry("typeNamesTypeIDs", std::move(ids))})),
             wire::entry("fullHouseTexts", std::move(fullHouse)),
             wire::entry("winningTexts", std::move(winning)), wire::entry("status", wire::integer(1))});
    }

    // Builds five maps keyed by table ID: names, green bonuses, colours, history and players. The
    // first four have an entry for each table of the type, the last for occupied tables alone.
    Node tablesOfType(const TableType& type) {
        Node names = wire::map({});
        Node greens = wire::map({});
        Node colors = wire::map({});
        Node history = wire::map({});
        Node players = wire::map({});
        // From a colour to the number of the entry that spelled it out.
        std::map<uint32_t, int> firstEntryWithColor;
        int position = 0;
        for (const Table& t : room.tables) {
            // Compares addresses: both sides refer to the types stored in the room. It must come
            // before the position is counted, as a table left out here writes no entry.
            if (&typeOf(t) != &type)
                continue;
            names.children.push_back(wire::entry(wire::integer(t.id), wire::str(t.name)));
            greens.children.push_back(wire::entry(wire::integer(t.id), greenList(t.bonuses.green)));
            // A colour already written is referred back to, as the serialisation does.
            ++position;
            Node color{"awt-color", {}, {}, {}};
            // The path goes up from the colour to its entry and on to the map, then down into an
            // entry counted from 1. If the first and third tables share a colour, the third gets
            // "../../entry[1]/awt-color".
            if (auto it = firstEntryWithColor.find(t.color); it != firstEntryWithColor.end()) {
                color.attributes.push_back(
                    {"reference", "../../entry[" + std::to_string(it->second) + "]/awt-color"});
            } else {
                // First use of the colour, so its parts are written in full. With 0xFF336699 the
                // shifts give red 51, green 102, blue 153 and alpha 255.
                firstEntryWithColor[t.color] = position;
                for (const auto& [name, shift] :
                     {std::pair{"red", 16}, {"green", 8}, {"blue", 0}, {"alpha", 24}})
                    color.children.push_back(Node{name, std::to_string(t.color >> shift & 0xFF), {}, {}});
            }
            colors.children.push_back(wire::entry(wire::integer(t.id), std::move(color)));
            Node rows = wire::list({});
            for (const auto& e : t.history) rows.children.push_back(historyRow(e));
            history.children.push_back(wire::entry(wire::integer(t.id), std::move(rows)));
            if (!t.occupant.empty())
                players.children.push_back(wire::entry(wire::integer(t.id), wire::str(t.occupant)));
        }
        return wire::map(
            {wire::entry("errorCode", wire::integer(0)), wire::entry("tableNamesByTypeIDs", std::move(names)),
             wire::entry("greenBonusesByTableIDs", std::move(greens)),
             wire::entry("colorByTableId", std::move(colors)), wire::entry("dataHistory", std::move(history)),
             wire::entry("dataPlayers", std::move(players))});
    }

    // Table selection: a new seat (`replacing` empty) or a move of a held seat to another table.

    Node selectTable(Account& account, int tableId, const std::string& replacing) {
        // All refusals come before the first change, so a refused selection leaves the seats and
        // both tables as they were.
        Seat* moving = nullptr;
        if (!replacing.empty()) {
            moving = seat(account, replacing);
            if (!moving)
                return errorEntries(wire::map({}), code::kUnknownSeat, "Meja tidak ditemukan.");
            // A move would throw the running round away together with its bets, so it has to wait
            // until the round is over.
            if (!moving->round.bets.empty())
                return errorEntries(wire::map({}), code::kStay,
                                    "Selesaikan ronde di meja ini terlebih dahulu.");
        } else if (account.seats.size() >= kMaxTables) {
            return errorEntries(wire::map({}), code::kStay, "Anda sudah membuka dua meja.");
        }
        Table* table = room.table(tableId);
        if (!table)
            return errorEntries(wire::map({}), code::kStay, "Meja tidak ditemukan.");
        // Tested before the general check, which would otherwise tell players that a stranger
        // holds their own table. It also stops a move to the same table.
        if (table->occupant == account.id)
            return errorEntries(wire::map({}), code::kStay, "Anda sudah duduk di meja ini.");
        if (!table->occupant.empty())
            return errorEntries(wire::map({}), code::kTableTaken, "Mohon maaf, meja sudah terisi pemain.");
        // The old table is given up only now that the new one is certain. A new seat is added
        // instead when nothing is moving.
        if (moving) {
            if (Table* old = room.table(moving->tableId))
                old->occupant.clear();
        } else {
            account.seats.emplace_back();
            // Taken after the seat is added, because growing the vector can move the seats.
            moving = &account.seats.back();
        }
        table->occupant = account.id;
        moving->tableId = tableId;
        // New tokens make any call that still names the old place fail. A moved seat keeps its
        // table credit.
        moving->subToken = newToken(24);
        moving->subPlayingToken = newToken(24);
        moving->round = Round{};
        const TableType& type = typeOf(*table);
        // The bare multipliers, as no bet has been placed yet to work out scores.
        Node multipliers = wire::map({});
        for (const auto& row : kPaytable)
            multipliers.children.push_back(
                wire::entry(wire::integer(row.key), wire::integer(row.multiplier)));
        return wire::map({wire::entry("errorCode", wire::integer(0)),
                          wire::entry("tableWhMultipliers", std::move(multipliers)),
                          wire::entry("tableId", wire::str(std::to_string(table->id))),
                          wire::entry("jpMaxRolling", wire::integer(jackpotMaxRolling(type))),
                          wire::entry("maxBet", wire::integer(type.maxBet)),
                          wire::entry("tableMultiplier", wire::integer(type.multiplier)),
                          wire::entry("greenBonus", greenList(table->bonuses.green)),
                          wire::entry("subToken", wire::str(moving->subToken)),
                          wire::entry("subPlayingToken", wire::str(moving->subPlayingToken))});
    }

    // Betting.

    Node betError(const Account& account, int errorCode, const std::string& message) {
        // A refused bet carries the server's credit along, so the client can show the right
        // balance.
        return wire::map({wire::entry("errorCode", wire::integer(errorCode)),
                          wire::entry("errorMessage", wire::str(message)),
                          wire::entry("gameCredit", wire::integer(account.credit))});
    }

    // Deals up to `count` cards and stops at seven. The bets cover positions 0 to 2, then 3 and 4,
    // then 5, then 6; a DEAL after the first bet asks for seven and gets the four that are left.
    // Positions 1 and 3 go out as backs, while the real card is kept in `table` for the
    // settlement.
    void deal(Round& round, int count, std::vector<Card>& sent) {
        for (int i = 0; i < count && round.dealt < 7; ++i) {
            const int position = round.dealt++;
            const Card c = round.deck[round.next++];
            round.table[size_t(position)] = c;
            const Card shown = position == 1 || position == 3 ? kBack : c;
            // `sent` is for this reply alone, `entries` adds up over the round for a later resume.
            sent.push_back(shown);
            round.entries.push_back(shown);
        }
    }

    // Handles a bet or a DEAL in a fixed order: seat and round token, the client's own figures,
    // roads that refuse, then the bet itself, added credit and the reply. Until the bet is
    // accepted nothing in the account, round or token changes, so the client can try again with
    // the same token.
    Node placeBet(Account& account, const wire::Call& call) {
        Seat* s = seat(account, call.arg(0));
        if (!s)
            return errorEntries(wire::map({}), code::kUnknownSeat, "Meja tidak ditemukan.");
        // A bet repeated after its reply was lost still carries the earlier token and ends here
        // instead of being placed twice.
        if (call.arg(11) != s->subPlayingToken)
            return errorEntries(wire::map({}), code::kStaleRound, "Ronde ini sudah tidak berlaku.");
        Table& table = *room.table(s->tableId);
        const TableType& type = typeOf(table);
        Round& round = s->round;
        // What the client reports of its credit and of the round must be what the server holds:
        // a client that has lost count is sent back to log in again rather than served.
        if (wholeNumber(call.arg(1)) != account.credit)
            return discrepancy(account);
        // The number of bets, the bets themselves and the table credit must all agree.
        if (wholeNumber(call.arg(2)) != int64_t(round.bets.size()) ||
            !isPreviousBetList(call.arg(4), round.bets) || wholeNumber(call.arg(6)) != s->tableCredit)
            return errorEntries(wire::map({}), code::kStaleRound,
                                "Ronde di meja ini tidak sesuai dengan server.");
        for (const size_t flagSlot : {8, 10})
            if (call.arg(flagSlot) != "true" && call.arg(flagSlot) != "false")
                return betError(account, code::kBadBet, "Permintaan taruhan tidak sah.");
        // Not `takeRoad`: `discrepancy` does the counting, as it does for a real difference.
        if (drawsRoad(Road::CreditDiscrepancy, nullptr))
            return discrepancy(account);
        if (takeRoad(Road::StaleReply))
            return staleReply(*s);
        // A coin toss picks which of the two refusals is sent.
        if (takeRoad(Road::RefusedBet))
            return drawn(0, 1) == 0 ? betError(account, code::kBadBet, "Taruhan ditolak oleh meja.")
                                    : betError(account, code::kNoCredit, "Kredit tidak mencukupi.");
        const bool isDeal = call.arg(8) == "true";
        std::vector<Card> sent;
        // A DEAL places no bet and costs nothing; it turns up the rest of the cards for the bets
        // already made.
        if (isDeal) {
            if (round.bets.empty())
                return betError(account, code::kBadBet, "Pasang taruhan sebelum DEAL.");
            deal(round, 7, sent);
        } else {
            if (round.bets.size() >= 4)
                return betError(account, code::kBadBet, "Ronde ini sudah penuh.");
            const int amount = toInt(call.arg(5));
            // The first bet must be exactly the table's maximum, and later ones lie between 1 and
            // the bet before. With a maximum of 50, the bets 50, 20, 20 are accepted, but 30 after
            // 20 is refused.
            const bool valid =
                round.bets.empty() ? amount == type.maxBet : amount >= 1 && amount <= round.bets.back();
            if (!valid)
                return betError(account, code::kBadBet, "Besar taruhan tidak sah.");
            // Widened before multiplying, so a large bet does not overflow an int.
            if (account.credit < int64_t(amount) * type.multiplier)
                return betError(account, code::kNoCredit, "Kredit tidak mencukupi.");
            // After all the checks, so a refused bet does not use up a stacked deck, and before
            // the bet is stored, since `startRound` empties the round.
            if (round.bets.empty())
                startRound(account, *s, call.arg(7));
            account.credit -= int64_t(amount) * type.multiplier;
            round.bets.push_back(amount);
            // The bet is already in the list, so the first one reads index 0 and brings three
            // cards.
            deal(round, kCardsPerBet[round.bets.size() - 1], sent);
        }
        // Credit added on the server's side (a deposit, a bonus) comes with the next bet reply.
        int64_t added = 0;
        // A hook's amount above 0 is used as given; otherwise 100 to 2000 in steps of 50. The
        // credit is added even when the call is a DEAL.
        if (takeRoad(Road::CreditAddedInBet, &added) && added <= 0)
            added = 50 * drawn(2, 40);
        account.credit += added;
        int64_t promo = 0;
        const bool usedPromo = takeRoad(Road::PromoCredit, &promo);
        // In hundredths: 25 to 1000, sent as "0.25" to "10.00".
        if (usedPromo && promo <= 0)
            promo = drawn(1, 40) * 25;
        // The reply carries both the token that this bet used and its successor, which lets the
        // client match the reply to its bet.
        const std::string oldToken = s->subPlayingToken;
        // Kept for `staleReply`, which needs a token older than the one in use.
        s->oldSubPlayingToken = oldToken;
        s->subPlayingToken = newToken(24);
        const int sum = std::accumulate(round.bets.begin(), round.bets.end(), 0);
        Node reply = wire::map({wire::entry("errorCode", wire::integer(0)),
                                wire::entry("oldSubPlayingToken", wire::str(oldToken)),
                                wire::entry("subPlayingToken", wire::str(s->subPlayingToken)),
                                wire::entry("handStep", wire::integer(int(round.bets.size()))),
                                wire::entry("openCardPosition", wire::integer(round.dealt)),
                                wire::entry("numOfBet", wire::integer(int(round.bets.size()))),
                                wire::entry("winningHandBonuses", paytableMap(sum)),
                                wire::entry("redBonusBottom", wire::integer(lowerRedBonus(sum)))});
        // Adds to the reply in the order of the calls.
        auto add = [&](std::string key, Node value) {
            reply.children.push_back(wire::entry(std::move(key), std::move(value)));
        };
        if (added != 0)
            add("gameCreditAddition", wire::integer(added));
        if (usedPromo) {
            // Promotion credit is counted in hundredths and paid for part of the bet; the
            // account pays the bet in full all the same, so the balance is not touched.
            char text[32];
            std::snprintf(text, sizeof text, "%.2f", double(promo) / 100);
            add("usedPromoCredit", wire::str(text));
        }
        // Cards are still to come, so the reply has the new cards and the possible bonus, and the
        // round stays open on the seat.
        if (round.dealt < 7) {
            Node cards = wire::list({});
            for (const Card& c : sent) cards.children.push_back(wire::card(c));
            add("greenBonus", greenList(table.bonuses.green));
            // In table units: a factor of 2 at a table with maximum bet 50 gives 100.
            add("extraBonus", wire::integer(extraBonusFactor(round.handBonus) * type.maxBet));
            add("handBonus", wire::integer(round.handBonus));
            add("nextCardSet", std::move(cards));
            add("isEndOfRound", wire::str("false"));
            add("gameCredit", wire::integer(account.credit));
            return reply;
        }
        // The round ends: the two hidden cards are revealed as entries 7 and 8.
        sent.push_back(round.table[1]);
        sent.push_back(round.table[3]);
        Node cards = wire::list({});
        for (const Card& c : sent) cards.children.push_back(wire::card(c));
        // Works on the real cards in `table`, not on the backs that were sent.
        const Settlement result =
            settle(round.table, round.bets, round.fullHouseChoice, round.handBonus, type, table.bonuses);
        // Taken after the bet was paid and any credit was added, so the difference to `gameCredit`
        // is exactly the win.
        const int64_t before = account.credit;
        // The win is in table units: a total of 120 with multiplier 10 adds 1200 to the credit.
        account.credit += int64_t(result.total) * type.multiplier;
        // Must come before the list of new winnings is built below, as it may add this very win to
        // it, and before the round is cleared.
        const int historyId = recordRound(account, table, round, result);
        Node greenWon = wire::list({});
        // An index of 0 or more says that a green bonus was won. The four values after the win
        // then go out with the index as a fifth number, while `greenBonus` carries the values from
        // before it.
        if (result.greenIndex >= 0) {
            greenWon = greenList(result.greenAfter);
            greenWon.children.push_back(wire::integer(result.greenIndex));
        }
        add("greenBonus", greenList(result.greenIndex >= 0 ? result.greenBefore : result.greenAfter));
        add("nextCardSet", std::move(cards));
        // Empty unless the kickers counted.
        add("kickers", wire::intList(result.doKicker ? result.kickers : std::vector<int>{}));
        add("doKicker", wire::flag(result.doKicker));
        add("redBonusTop", wire::integer(result.redBonusTop));
        add("extraBonus", wire::integer(result.extraBonus));
        add("handBonus", wire::integer(round.handBonus));
        add("isFullhouseWin", wire::flag(result.fullHouseWin));
        add("winningGreenBonuses", std::move(greenWon));
        add("jpExtraTag", wire::integer(result.jpExtraTag));
        add("jpExtraBonusPrize", wire::integer(result.jpExtraBonusPrize));
        add("jpBonus", wire::integer(result.jpBonus));
        add("jpBonusPrize", wire::integer(result.jpBonusPrize));
        add("historyId", wire::integer(historyId));
        Node diff = wire::list({});
        // How many lines the client already has. A negative or unreadable number becomes 0 and
        // sends the whole list; a number at or past the end sends nothing.
        const size_t known = size_t(std::max(0, toInt(call.arg(9))));
        for (size_t i = known; i < room.globalWinnings.size(); ++i)
            diff.children.push_back(wire::str(room.globalWinnings[i]));
        add("globalWinningHistoryDiff", std::move(diff));
        add("totalWinningAmount", wire::integer(result.total));
        add("winningTag", wire::integer(result.winningTag));
        add("isEndOfRound", wire::str("true"));
        add("gameCreditB4Result", wire::integer(before));
        add("gameCredit", wire::integer(account.credit));
        add("hasCreditDiscrepancy", wire::str("false"));
        // Marks the seat as being between rounds, which allows leaving and moving again. It must
        // stay after the last use of `round`.
        round = Round{};
        return reply;
    }

    // A bet refused because the client's credit is not the server's; nothing changes.
    Node discrepancy(const Account& account) {
        // Counted here for both callers: a real difference found in `placeBet` and one that was
        // drawn.
        took(Road::CreditDiscrepancy);
        return wire::map({wire::entry("errorCode", wire::integer(code::kRefused)),
                          wire::entry("errorMessage", wire::str("Kredit anda tidak sesuai dengan server.")),
                          wire::entry("hasCreditDiscrepancy", wire::str("true")),
                          wire::entry("gameCredit", wire::integer(account.credit))});
    }

    // A reply that answers an older bet than the client's latest, as a server does that lost
    // the bet before: the bet is not placed, and the client must see that the reply is stale.
    Node staleReply(const Seat& s) {
        // A seat without an accepted bet has no older token; a text of the same length takes its
        // place, so that the reply still has the usual form.
        const std::string older = s.oldSubPlayingToken.empty() ? std::string(24, '0') : s.oldSubPlayingToken;
        return wire::map({wire::entry("errorCode", wire::integer(0)),
                          wire::entry("oldSubPlayingToken", wire::str(older)),
                          wire::entry("subPlayingToken", wire::str(s.subPlayingToken))});
    }

    // Prepares the deck, the full house choice and the bonus hand for the first bet. A deck
    // stacked for this player and table goes first, then the next one from the options, and
    // otherwise the shuffled deck is used as it is.
    void startRound(const Account& account, Seat& s, const std::string& fullHouseChoice) {
        Round& round = s.round;
        round = Round{};
        // Shuffled even if a stacked deck follows: its cards fill up the rest, and `random` moves
        // on in the same way in both cases.
        round.deck = shuffledDeck(random);
        std::optional<Deck> stacked;
        if (auto it = stackedDecks.find({account.id, s.tableId}); it != stackedDecks.end()) {
            stacked = std::move(it->second);
            // A stacked deck serves one round.
            stackedDecks.erase(it);
        } else if (!queuedDecks.empty()) {
            stacked = std::move(queuedDecks.front());
            queuedDecks.pop_front();
        }
        if (stacked) {
            // The stacked cards come first; the rest of a full deck follows, without them.
            std::vector<Card> deck = stacked->cards;
            for (const Card& c : round.deck)
                if (std::find(deck.begin(), deck.end(), c) == deck.end())
                    deck.push_back(c);
            while (deck.size() < 7) deck.push_back(kBack);
            // At least seven cards by now, with backs filling any gap, as `deal` requires.
            round.deck = std::move(deck);
        }
        // A choice that is not a rank becomes "A" instead of failing the bet.
        round.fullHouseChoice = fullHouseChoiceRank(fullHouseChoice) ? fullHouseChoice : "A";
        const auto& hands = extraBonusHands();
        round.handBonus = hands[size_t(random() % hands.size())];
        // A stacked deck may name its own bonus hand; a code without a bonus factor is passed over
        // and the drawn hand stays.
        if (stacked && extraBonusFactor(stacked->handBonus) > 0)
            round.handBonus = stacked->handBonus;
    }

    // Books a finished round. Rounds and points count for a loss too, a win goes into the table's
    // and the player's history, and a hand from four of a kind upwards is also announced to the
    // room. The result is the history ID of an announced win and 0 for anything else.
    int recordRound(Account& account, Table& table, const Round& round, const Settlement& result) {
        const TableType& type = typeOf(table);
        account.roundsByType[type.id] += 1;
        // Bets of 50, 20, 20 and 10 add 10 points.
        account.points += 0.1 * std::accumulate(round.bets.begin(), round.bets.end(), 0);
        if (result.winningTag == 0)
            return 0;
        HistoryEntry e;
        e.winningTag = result.winningTag;
        e.sumOfBet = std::accumulate(round.bets.begin(), round.bets.end(), 0);
        // The cards are stored in the order of `kRecordOrder`, not in the order dealt.
        for (int position : kRecordOrder) e.cards.push_back(round.table[size_t(position)]);
        e.userId = account.id;
        e.numOfBet = int(round.bets.size());
        e.date = wibTime(now());
        e.score = result.score;
        e.tableName = table.name;
        e.step = int(round.bets.size());
        e.handKickers = result.handKickers;
        e.jpBonus = result.jpBonus;
        e.date2 = e.date;
        // New entries go to the front, so cutting the list to its limit drops the oldest.
        table.history.insert(table.history.begin(), e);
        if (table.history.size() > kHistoryLength)
            table.history.resize(kHistoryLength);
        account.awards.insert(account.awards.begin(), e);
        // A smaller win stays in the two histories and uses up no history ID.
        if (result.winningTag < hand::kFourOfAKind)
            return 0;
        const std::string who = account.nickname.empty() ? account.id : account.nickname;
        // Added at the end and never in between, because the client reports how many lines it has
        // and `placeBet` sends those after that number.
        room.globalWinnings.push_back(
            globalWinningLine(who, result.winningTag, table.name, int64_t(result.total) * type.multiplier));
        return room.nextHistoryId++;
    }

    // Account queries.

    Node dailyStats(const Account& account) {
        // The first row holds the column titles; after it comes one row for each table type, with
        // 0 for a type not yet played.
        Node rows = wire::list({rowMap({wire::str("Tipe Meja"), wire::str("Jumlah Ronde")})});
        for (const auto& type : room.types) {
            const auto it = account.roundsByType.find(type.id);
            rows.children.push_back(
                rowMap({wire::str(type.name),
                        wire::str(std::to_string(it == account.roundsByType.end() ? 0 : it->second))}));
        }
        // The first ten characters are used as the day, and the times are put behind them.
        const std::string today = wibTime(now()).substr(0, 10);
        return wire::map({wire::entry("#result-set-1", std::move(rows)),
                          wire::entry("#update-count-1", wire::integer(0)),
                          wire::entry("outstartdt", wire::str(today + " 00:00:00")),
                          wire::entry("outenddt", wire::str(today + " 23:59:59")),
                          wire::entry("userId", wire::str(account.id))});
    }

    // A title row, then one row for each bonus hand with one column for each table type. The
    // columns follow `room.types` in both loops and must keep the same order.
    Node extraBonusTable() {
        Node rows = wire::list({});
        std::vector<std::string> header{"Kombinasi"};
        for (const auto& type : room.types) header.push_back(type.name);
        rows.children.push_back(wire::stringArray(header));
        // The loop variable hides the namespace `code` within the loop.
        for (int code : extraBonusHands()) {
            std::vector<std::string> row{handName(code)};
            for (const auto& type : room.types)
                row.push_back(
                    std::to_string(int64_t(extraBonusFactor(code)) * type.maxBet * type.multiplier));
            rows.children.push_back(wire::stringArray(row));
        }
        return rows;
    }

    // A row with the points as child 4 and the promo type as child 6; the map with error code 0 is
    // added after them as child 7.
    Node promoResult(const Account& account) {
        char points[32];
        std::snprintf(points, sizeof points, "%.2f", account.points);
        Node row = rowMap({wire::str(points), wire::integer(room.promoType)});
        row.children.push_back(errorEntries(wire::map({}), 0, ""));
        return row;
    }

    // Stores a nickname that has the right form and that no other account uses. Nothing is changed
    // by a refusal.
    Node setNickname(Account& account, const std::string& nickname) {
        auto reply = [](int errorCode, const std::string& message) {
            // The key of the text depends on the outcome: "errorMessage" with an error, "message"
            // without one.
            return wire::hashtable({wire::entry("errorCode", wire::integer(errorCode)),
                                    wire::entry(errorCode ? "errorMessage" : "message", wire::str(message))});
        };
        // Counts bytes, from 3 to 12. The cast keeps `isalnum` defined for characters above 127.
        const bool valid = nickname.size() >= 3 && nickname.size() <= 12 &&
                           std::all_of(nickname.begin(), nickname.end(),
                                       [](char c) { return std::isalnum(uint8_t(c)) || c == '_'; });
        if (!valid)
            return reply(code::kStay, "Nama samaran harus 3 sampai 12 huruf, angka atau garis bawah.");
        for (const auto& [id, other] : accounts)
            if (id != account.id && other.nickname == nickname)
                return reply(code::kStay, "Nama samaran sudah dipakai.");
        account.nickname = nickname;
        return reply(0, "Nama samaran berhasil disimpan.");
    }

    // Dispatch.

    struct Method {
        Service service;
        Shape shape;
    };

    // The list of methods that the server knows. `soap` turns down any other name before `answer`
    // sees it, so a new method needs an entry here as well as a branch there.
    static const std::map<std::string, Method>& methods() {
        using enum Service;
        static const std::map<std::string, Method> table{
            {"sayHello", {Login, Shape::Map}},
            {"playerLogin", {Login, Shape::Compressed}},
            {"playerLogout", {Login, Shape::Map}},
            {"playerLogout2", {Login, Shape::Map}},
            {"playerLogout3", {Login, Shape::Map}},
            {"refreshCaptcha", {Login, Shape::Map}},
            {"userUpdateLastActivity", {Login, Shape::Map}},
            {"setPlayerNickname", {Login, Shape::Hashtable}},
            {"getForgetPasswordFormData", {Login, Shape::Map}},
            {"submitForgetPasswordRequestFormData", {Login, Shape::Hashtable}},
            {"submitPlayerRegistrationFormData", {Login, Shape::Hashtable}},
            {"userExitTable", {Info, Shape::Map}},
            {"requestCreditBalance", {Info, Shape::Map}},
            {"userIsCreditModified", {Info, Shape::Map}},
            {"userOpenTableList", {Info, Shape::Map}},
            {"userSelectTablesType", {Info, Shape::Compressed}},
            {"userSelectTable1", {Info, Shape::Map}},
            {"userSelectTable2", {Info, Shape::Map}},
            {"userPlaceBet", {Info, Shape::Compressed}},
            {"getUserDailyStats", {Info, Shape::Map}},
            {"readUserHistory", {Info, Shape::Map}},
            {"getExtraBonus", {Info, Shape::Map}},
            {"getPromoResult", {Info, Shape::Map}},
            {"submitBigRewardScreeshot", {Info, Shape::Map}},
            {"saveBankAccount", {Info, Shape::Map}},
            {"getBankAccountFormData", {Info, Shape::Map}},
            {"getDepositNotificationFormData", {Info, Shape::Map}},
            {"saveDepositNotification", {Info, Shape::Hashtable}},
            {"requestCreditWithdrawal", {Info, Shape::Map}},
            {"submitChangePassword", {Info, Shape::Hashtable}},
        };
        return table;
    }

    // An error in the form the method's caller can read. A compressed method gets a plain map,
    // since `soap` does the compressing for errors and results alike.
    static Node shaped(Shape shape, int errorCode, const std::string& message) {
        return errorEntries(shape == Shape::Hashtable ? wire::hashtable({}) : wire::map({}), errorCode,
                            message);
    }

    // Picks the work by method name. The order counts: methods that need no session come first,
    // then those whose session token is not the first value, then a common check for all the rest.
    Node answer(const wire::Call& call, Shape shape) {
        const std::string& m = call.method;
        const auto ok = [] {
            return wire::map({wire::entry("status", wire::integer(1))});
        };
        if (m == "sayHello")
            return wire::str("Halo " + call.arg(0));
        if (m == "playerLogin")
            return login(call);
        if (m == "refreshCaptcha") {
            // A new picture, with a new answer for the login that waits for one.
            captcha = drawCaptcha();
            return Node{"byte-array", platform::base64Encode(captchaPng(*captcha)), {}, {}};
        }
        if (m == "getForgetPasswordFormData")
            return ok();
        if (m == "submitForgetPasswordRequestFormData" || m == "saveDepositNotification" ||
            m == "submitChangePassword")
            return wire::hashtable({wire::entry("errorCode", wire::integer(code::kRefused)),
                                    wire::entry("message", wire::str(kPracticeOnlyText))});
        if (m == "submitPlayerRegistrationFormData")
            return wire::hashtable(
                {wire::entry("resultValidation",
                             wire::map({wire::entry(
                                 "info", wire::str("ID baru terdaftar sendiri saat pertama kali masuk."))})),
                 wire::entry("message", wire::str("Pendaftaran")),
                 wire::entry("errorCode", wire::integer(code::kRefused))});
        if (m == "userUpdateLastActivity") {
            // The session token arrives enciphered under a password made from the time token in
            // the first value, so it must be decrypted before the lookup.
            const std::string password = stringCipher().passwordForToken(call.arg(0));
            // The lookup itself records the activity, so the account it finds is not needed.
            if (!session(stringCipher().decrypt(call.arg(1), password)))
                return shaped(shape, code::kSessionEnded, kSessionEndedText);
            return ok();
        }

        // Everything below needs a session, whose token is the first value.
        Account* account = session(call.arg(0));
        // Succeeds without a session too, so logging out twice does no harm. The second form can
        // release one seat and the third two; a seat in mid-round stays and is resumed at the next
        // login.
        if (m == "playerLogout" || m == "playerLogout2" || m == "playerLogout3") {
            if (account) {
                if (m != "playerLogout")
                    leave(*account, call.arg(1));
                if (m == "playerLogout3")
                    leave(*account, call.arg(2));
                sessions.erase(account->token);
                account->token.clear();
            }
            return ok();
        }
        if (m == "userPlaceBet") {
            // A bet has its seat token first and the session token as the fourth value, so the
            // lookup made above does not serve here.
            account = session(call.arg(3));
            if (!account)
                return shaped(shape, code::kSessionEnded, kSessionEndedText);
            return placeBet(*account, call);
        }
        if (m == "userSelectTablesType") {
            // The first value names the table type; the session token comes second.
            account = session(call.arg(1));
            if (!account)
                return shaped(shape, code::kSessionEnded, kSessionEndedText);
            const TableType* type = room.type(call.arg(0));
            if (!type)
                return shaped(shape, code::kUnknownType, "Tipe meja tidak dikenal.");
            // Asked after the type is known to exist, so a queued refusal is not spent on a call
            // that fails anyway.
            if (takeRoad(Road::RefusedTableType))
                return shaped(shape, code::kUnknownType, "Meja tipe ini sedang ditutup sementara.");
            return tablesOfType(*type);
        }
        if (m == "userSelectTable1" || m == "userSelectTable2") {
            account = session(call.arg(1));
            if (!account)
                return shaped(shape, code::kSessionEnded, kSessionEndedText);
            // The second form names the seat to move; the first passes an empty text, which asks
            // for a new seat. An ID that is not a number becomes 0 and is looked up as such.
            return selectTable(*account, toInt(call.arg(0)),
                               m == "userSelectTable2" ? call.arg(2) : std::string{});
        }
        // From here on `account` is not null, and the branches below rely on it.
        if (!account)
            return shaped(shape, code::kSessionEnded, kSessionEndedText);
        if (m == "setPlayerNickname")
            return setNickname(*account, call.arg(2));
        if (m == "userExitTable") {
            leave(*account, call.arg(1));
            return ok();
        }
        if (m == "requestCreditBalance")
            return wire::map({wire::entry("gameCredit", wire::integer(account->credit)),
                              wire::entry("status", wire::integer(1))});
        if (m == "userIsCreditModified") {
            int64_t added = 0;
            // Each query can take the road, and the credit is added in the same step that reports
            // it, so the client hears of an amount once.
            const bool modified = takeRoad(Road::CreditAddedInQuery, &added);
            if (modified && added <= 0)
                added = 50 * drawn(2, 40);
            // Adds 0 when the road was not taken.
            account->credit += added;
            return wire::map({wire::entry("isCreditModified", wire::flag(modified)),
                              wire::entry("status", wire::integer(1)),
                              wire::entry("gameCreditAddition", wire::integer(added))});
        }
        if (m == "userOpenTableList")
            return openTableList();
        if (m == "getUserDailyStats")
            return dailyStats(*account);
        if (m == "readUserHistory") {
            Node items = wire::list({});
            for (const auto& e : account->awards) items.children.push_back(historyRow(e));
            return wire::map({wire::entry("userHistory", std::move(items))});
        }
        if (m == "getExtraBonus")
            return extraBonusTable();
        if (m == "getPromoResult")
            return promoResult(*account);
        if (m == "submitBigRewardScreeshot" || m == "getDepositNotificationFormData")
            return ok();
        if (m == "getBankAccountFormData")
            return wire::map(
                {wire::entry("bankAccountStatus", wire::str("1")), wire::entry("status", wire::integer(1))});
        if (m == "saveBankAccount")
            return wire::map({wire::entry("resultValidation", wire::hashtable({wire::entry(
                                                                  "info", wire::str(kPracticeOnlyText))})),
                              wire::entry("message", wire::str("Rekening bank")),
                              wire::entry("errorCode", wire::integer(code::kRefused))});
        if (m == "requestCreditWithdrawal")
            return wire::map(
                {wire::entry("creditToBankAccountResult",
                             wire::map({wire::entry("message", wire::str(kPracticeOnlyText)),
                                        wire::entry("errorCode", wire::integer(code::kRefused))})),
                 wire::entry("status", wire::integer(1))});
        // Reached by a method that is in the table but has no branch above.
        return shaped(shape, code::kRefused, kPracticeOnlyText);
    }

    // Runs one call from its body to its reply. Calls that cannot be read, unknown methods and
    // wrong frames are HTTP 500 with a fault; an error of the game itself is a normal reply with
    // status 200 and a code inside.
    Reply soap(const Request& request, Service service) {
        std::string problem;
        const auto call = wire::parseCall(request.body, &problem);
        if (!call)
            return {500, "text/xml; charset=utf-8", wire::fault("Client", problem)};
        const auto& table = methods();
        const auto found = table.find(call->method);
        // A method of the other endpoint is treated like one that does not exist.
        if (found == table.end() || found->second.service != service)
            return {500, "text/xml; charset=utf-8",
                    wire::fault("Client", "No method '" + call->method + "' in this service.")};
        const Shape shape = found->second.shape;
        if (const std::string problem =
                frameProblem(request.contentType, request.soapAction, call->methodNamespace,
                             service == Service::Login ? "LoginConverter" : "InfoConverter", call->method);
            !problem.empty())
            return {500, "text/xml; charset=utf-8", wire::fault("Client", problem)};
        Node result;
        // Cleared for each call, so that a report does not carry the player or the road of an
        // earlier one.
        served = nullptr;
        roadTaken.reset();
        // A forced error takes the place of the whole method: no session is looked up, nothing
        // changes, and the report names no player. The frame has been checked by then, so a faulty
        // call does not use it up.
        if (auto forced = forcedErrors.find(call->method);
            forced != forcedErrors.end() && !forced->second.empty()) {
            result = shaped(shape, forced->second.front().code, forced->second.front().message);
            forced->second.pop_front();
        } else {
            result = answer(*call, shape);
        }
        if (options.onServed) {
            // Built after the answer, so the credit reported below is the one that the call left
            // behind.
            Served report{call->method, errorCodeOf(result), {}, {}, roadTaken};
            if (served != nullptr) {
                report.userId = served->id;
                report.credit = served->credit;
            }
            options.onServed(report);
        }
        // Errors of a compressed method are compressed too.
        const std::string body = shape == Shape::Compressed
                                     ? wire::compressedReply(call->method, kNamespace, result)
                                     : wire::plainReply(call->method, kNamespace, result);
        return {200, "text/xml; charset=utf-8", body};
    }

    // Chooses by HTTP method and then by path. An unknown path gets 404, and a method other than
    // GET or POST gets 405.
    Reply route(const Request& request) {
        // Drops the query. Without a "?" the count is `npos` and the whole path stays.
        const std::string path = request.path.substr(0, request.path.find('?'));
        if (request.method == "GET") {
            static const char* const kPropertiesPaths[] = {"/jwlegacy/morna/JWMorna77LegacyProperties.txt",
                                                           "/jwlegacy/qln/JWQuellan77LegacyProperties.txt",
                                                           "/share/one/version.txt",
                                                           "/share/two/version.txt"};
            // An offered version is checked against the client's; the client's own is not. Now
            // and then the server offers a newer one by itself, never forced, so that a player
            // who answers "Later" still goes on to the login.
            const std::string digest =
                platform::sha256Hex(options.wrongInstallerDigest ? installer + "\n" : installer);
            for (const char* p : kPropertiesPaths)
                if (path == p) {
                    // `soap` clears this for its own calls; the properties file is served without
                    // it.
                    roadTaken.reset();
                    // A version given in the options is offered each time and counts as no road;
                    // the draw is made only without one.
                    const bool offers = !options.offeredVersion.empty() || takeRoad(Road::UpdateOffered);
                    std::string version = kClientVersion;
                    if (!options.offeredVersion.empty())
                        version = options.offeredVersion;
                    else if (offers)
                        version = kNewerVersion;
                    if (options.onServed)
                        options.onServed({p, 0, {}, {}, roadTaken});
                    // If enciphering fails, the body is empty.
                    return {200, "text/plain; charset=utf-8",
                            properties::encipher(properties::practiceXml(options.port, version, offers,
                                                                         kInstallerPaths, digest),
                                                 kKeyA)
                                .value_or("")};
                }
            // Only the first address fails, so a client can be seen to go on to the second.
            if (path == kInstallerPaths[0] && options.firstInstallerUrlFails)
                return {503, "text/plain; charset=utf-8", "This mirror is not available.\n"};
            if (std::find(kInstallerPaths.begin(), kInstallerPaths.end(), path) != kInstallerPaths.end())
                return {200, "application/x-sh", installer};
            // The time token that the login expects back: "W", the time in milliseconds and six
            // random digits, joined by the separator that `splitToken` looks for.
            if (path == "/varno/resources/now")
                return {200, "text/plain; charset=utf-8",
                        "W,;," + std::to_string(now()) + ",;," + newToken(6)};
            return {404, "text/plain; charset=utf-8", "Not found\n"};
        }
        if (request.method == "POST") {
            if (path == "/varno/LoginConverter")
                return soap(request, Service::Login);
            if (path == "/varno/InfoConverter")
                return soap(request, Service::Info);
            return {404, "text/plain; charset=utf-8", "Not found\n"};
        }
        return {405, "text/plain; charset=utf-8", "Method not allowed\n"};
    }
};

PracticeServer::PracticeServer(Options options) : state_(std::make_unique<State>(std::move(options))) {}
// Defined here, where `State` is complete, because the `unique_ptr` has to know the type to delete
// it.
PracticeServer::~PracticeServer() = default;

// No exception leaves this method: it becomes a fault with status 500. Changes made before the
// throw stay in place.
Reply PracticeServer::handle(const Request& request) {
    try {
        return state_->route(request);
    } catch (const std::exception& e) {
        return {500, "text/xml; charset=utf-8", wire::fault("Server", e.what())};
    } catch (...) {
        return {500, "text/xml; charset=utf-8", wire::fault("Server", "Internal error")};
    }
}

// Used by the next round that this player starts at this table. Neither has to exist yet, and a
// second call before that round replaces the deck of the first.
void PracticeServer::stackNextDeck(const std::string& userId, int tableId, std::vector<Card> cards,
                                   int handBonus) {
    state_->stackedDecks[{userId, tableId}] = {std::move(cards), handBonus};
}

// Calls add up: two errors forced for one method answer its next two calls, in that order. The
// name is not checked against the known methods.
void PracticeServer::forceNextError(const std::string& method, int code, std::string message) {
    state_->forcedErrors[method].push_back({code, std::move(message)});
}

// Makes the next login give this answer, whatever the options say, and replaces an answer already
// waiting.
void PracticeServer::forceCaptcha(std::string answer) {
    state_->captcha = std::move(answer);
}

// Nothing when no captcha is waiting, which is also the case once it has been answered.
std::optional<std::string> PracticeServer::captchaAnswer() const {
    return state_->captcha;
}

// Queues the road for the next call that can take it, even with `nowAndThen` off. For roads that
// carry an amount, 0 or less lets the server draw one.
void PracticeServer::sendNext(Road road, int64_t amount) {
    state_->nextRoads[road].push_back(amount);
}

// Does nothing for an unknown player or a table where the player has no seat. Bets must report the
// same table credit, so a client that learned of the old figure has its next bet refused as stale;
// the next login tells it the new one.
void PracticeServer::setTableCredit(const std::string& userId, int tableId, int64_t units) {
    const auto it = state_->accounts.find(userId);
    if (it == state_->accounts.end())
        return;
    for (auto& s : it->second.seats)
        if (s.tableId == tableId)
            s.tableCredit = units;
}

// Counts roads drawn by the server along with those asked for by a hook.
size_t PracticeServer::sent(Road road) const {
    return state_->sentCount[size_t(road)];
}

const char* roadName(Road road) {
    // Has no default branch, so a compiler can warn when a road is added without a name; a value
    // outside the list falls through to "?".
    switch (road) {
        case Road::CreditAddedInBet:
            return "credit-in-bet";
        case Road::CreditAddedInQuery:
            return "credit-in-query";
        case Road::PromoCredit:
            return "promo-credit";
        case Road::CreditDiscrepancy:
            return "discrepancy";
        case Road::StaleReply:
            return "stale-reply";
        case Road::RefusedBet:
            return "refused-bet";
        case Road::RefusedTableType:
            return "refused-type";
        case Road::IdleSessionEnded:
            return "idle-session";
        case Road::Captcha:
            return "captcha";
        case Road::UpdateOffered:
            return "update-offered";
        case Road::TableCredit:
            return "table-credit";
    }
    return "?";
}

// The same bytes that are served and from which the digest is made.
const std::string& PracticeServer::installer() const {
    return state_->installer;
}

// Nothing for a player who has never logged in, which differs from a balance of 0.
std::optional<int64_t> PracticeServer::balance(const std::string& userId) const {
    const auto it = state_->accounts.find(userId);
    if (it == state_->accounts.end())
        return std::nullopt;
    return it->second.credit;
}

// Empty both for an unknown player and for one without an open session.
std::string PracticeServer::sessionToken(const std::string& userId) const {
    const auto it = state_->accounts.find(userId);
    return it == state_->accounts.end() ? std::string{} : it->second.token;
}

}  // namespace practice
