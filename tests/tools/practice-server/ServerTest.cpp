/*
 * Plays against the practice server through its client and checks the replies, the balances the
 * server holds and the calls it reports as served. A test usually logs in, picks a free table with
 * tablesOfType, sits down and bets, in that order, because the later calls need the session token
 * and the seat that the earlier ones yield. Stacked decks, a fixed seed and a fixed clock make the
 * amounts predictable, and countUps adds up a win from the separate fields of an ending reply so
 * that the total can be checked against its parts. The fixture builds a new server for each of its
 * tests, so accounts and credit do not carry over.
 */
#include "Hand.h"
#include "PracticeClient.h"
#include "platform/codec/Base64.h"

#include <functional>
#include <set>

using namespace practice;
using namespace practice::testing;

namespace {

// The clock given to the servers stands still at this instant, so how long a test takes to run
// cannot age a session. The idle test starts from it and moves its own copy forward.
constexpr int64_t kNow = 1798310000000;

// Keeps the order of the reply, which the tests rely on to tell which card was dealt when. A card
// is {face, rank}: the ace of hearts is {2, 14}. A missing face or rank makes std::stoi throw,
// which fails the test.
std::vector<Card> cardsOf(const pugi::xml_node& list) {
    std::vector<Card> out;
    for (auto c : list.children("card"))
        out.push_back({std::stoi(c.child_value("face")), std::stoi(c.child_value("rank"))});
    return out;
}

class PracticeServerTest : public ::testing::Test {
protected:
    // The order of these three members matters. The server's callback writes to served and the
    // player is built on the server, so served must be constructed first and destroyed last.
    std::vector<Served> served;
    PracticeServer server{{.seed = 11,
                           .port = 8477,
                           .clock = [] { return kNow; },
                           .onServed =
                               [this](const Served& s) {
                                   // Stores a copy, because the reference is the server's own and
                                   // need not outlive the callback.
                                   served.push_back(s);
                               }}};
    PracticeClient player{server};

    // The tables of a type, split into free ones and those another player sits at.
    std::pair<std::vector<int>, std::vector<int>> tablesOfType(const std::string& type) {
        // The short form asks as the fixture's own player.
        return tablesOfType(player, type);
    }
    // Static and given a client, so that a test which builds its own server can use it too. A
    // table counts as taken when its id is a key in dataPlayers. If the type has tables 1, 2 and 3
    // and dataPlayers names 2, the result is {1, 3} and {2}, both in the order of the reply.
    static std::pair<std::vector<int>, std::vector<int>> tablesOfType(PracticeClient& who,
                                                                      const std::string& type) {
        // doc has to stay alive to the end of the function: the pugixml nodes read below are
        // handles into it and own nothing.
        auto doc = decode(who.post("InfoConverter", "userSelectTablesType", {type, who.token}));
        auto root = entriesOf(doc, doc->document_element());
        std::vector<int> free, taken;
        std::set<int> occupied;
        for (auto e : root.byKey.at("dataPlayers").children("entry"))
            occupied.insert(std::stoi(e.child("int").child_value()));
        for (auto e : root.byKey.at("tableNamesByTypeIDs").children("entry")) {
            const int id = std::stoi(e.child("int").child_value());
            (occupied.count(id) ? taken : free).push_back(id);
        }
        return {free, taken};
    }

    // Uses EXPECT because the ASSERT macros return without a value and cannot stand in a function
    // that returns a seat. After a refusal the test therefore goes on, with whatever tokens the
    // reply held. The last field starts the count of bets at zero.
    PracticeClient::Seat sit(int tableId) {
        auto e = player.select(tableId);
        EXPECT_EQ(e.code(), 0) << e.text("errorMessage");
        return {e.text("subToken"), e.text("subPlayingToken"), 0};
    }

    // What the table's count-ups add for an ending reply, by the rules the game view follows.
    static long long countUps(const Entries& end) {
        const int tag = int(end.number("winningTag"));
        // A tag with no row in the paytable is a losing hand, and then none of the bonus fields is
        // counted.
        const int row = paytableRow(tag);
        if (row < 0)
            return 0;
        // The extra prize counts only beside a jackpot prize, and a negative one adds nothing: a
        // prize of 100 with an extra of -1 gives 100, while a prize of 0 ignores the extra
        // altogether.
        long long total = 0;
        if (end.number("jpBonusPrize") > 0)
            total += end.number("jpBonusPrize") + std::max(0LL, end.number("jpExtraBonusPrize"));
        // Each entry is a key followed by its amount. The reply may list bonuses for several
        // hands, and just those whose key is that of the winning row are added.
        for (auto e : end.byKey.at("winningHandBonuses").children("entry"))
            if (std::stoi(e.first_child().child_value()) == kPaytable[size_t(row)].key)
                total += std::stoll(e.last_child().child_value());
        // The fifth value is an index into greenBonus, not an amount. Both the length and the
        // range 0 to 3 are checked first, since a shorter list or another value means no green
        // bonus was won. A fifth value of 1 adds greenBonus[1].
        const auto won = end.ints("winningGreenBonuses");
        if (won.size() > 4 && won[4] >= 0 && won[4] < 4)
            total += end.ints("greenBonus").at(size_t(won[4]));
        total += std::max(0LL, end.number("redBonusTop"));
        // Unlike the top bonus, the bottom one depends on a flag: its amount may stand in a reply
        // where it was not won.
        if (end.text("isFullhouseWin") == "true")
            total += end.number("redBonusBottom");
        total += std::max(0LL, end.number("extraBonus"));
        return total;
    }
};

// Fields that give away the outcome of a round. A reply before the last bet must leave them out
// entirely, since even a zero would tell the player something before the next bet.
const std::vector<std::string> kResultKeys{
    "winningTag",   "totalWinningAmount",  "kickers",        "doKicker",   "gameCreditB4Result",
    "jpBonusPrize", "winningGreenBonuses", "isFullhouseWin", "redBonusTop"};

}  // namespace

// The first login with an unknown id creates the account with the password given and 100000
// credits; from then on another password gets code 3.
TEST_F(PracticeServerTest, AnUnknownIdIsRegisteredAndThenItsPasswordIsChecked) {
    auto first = player.login("pemain01", "rahasia");
    ASSERT_EQ(first.code(), 0);
    EXPECT_EQ(first.number("gameCredit"), 100000);
    // 1 for a login with no table held; the resume tests below get 2.
    EXPECT_EQ(first.number("loginType"), 1);
    EXPECT_EQ(first.text("userNickname"), "");
    EXPECT_FALSE(first.text("token").empty());
    EXPECT_EQ(player.login("pemain01", "salah").code(), 3);
    EXPECT_EQ(player.login("pemain01", "rahasia").code(), 0);
    // Neither the refused login nor the repeated one changes the starting credit.
    EXPECT_EQ(server.balance("pemain01"), 100000);
    // An id that has not logged in has no balance at all, which differs from a balance of zero.
    EXPECT_EQ(server.balance("nobody"), std::nullopt);
}

TEST_F(PracticeServerTest, AFullRoundSettlesTheCreditExactlyAndResultsComeOnlyAtTheEnd) {
    ASSERT_EQ(player.login("pemain01", "rahasia").code(), 0);
    const int table = tablesOfType("4").first.at(0);  // x2: first bet 50, two credits per unit
    auto seat = sit(table);
    // Four kings at positions 0, 1, 2 and 3; the 2, 5 and 9 lie outside the hand.
    server.stackNextDeck("pemain01", table, {{2, 13}, {1, 13}, {4, 13}, {3, 13}, {2, 2}, {3, 5}, {4, 9}});

    // 140 units in all, which at two credits per unit cost 280. The credit runs 99900, 99820,
    // 99760 and ends at 99720 before the win.
    const int bets[] = {50, 40, 30, 20};
    // The first three bets deal cards one to six. The last brings the seventh and repeats the two
    // that were hidden, hence three again.
    const size_t cardsPerBet[] = {3, 2, 1, 3};
    long long credit = 100000;
    Entries end;
    for (int i = 0; i < 4; ++i) {
        auto reply = player.bet(seat, bets[i]);
        ASSERT_EQ(reply.code(), 0) << reply.text("errorMessage");
        credit -= bets[i] * 2;
        const auto dealt = cardsOf(reply.byKey.at("nextCardSet"));
        EXPECT_EQ(dealt.size(), cardsPerBet[i]);
        EXPECT_EQ(reply.number("numOfBet"), i + 1);
        if (i < 3) {
            EXPECT_EQ(reply.text("isEndOfRound"), "false");
            EXPECT_EQ(reply.number("gameCredit"), credit);
            for (const auto& key : kResultKeys)
                EXPECT_FALSE(reply.has(key)) << key << " in mid-round reply " << i;
            // The second and the fourth card are dealt face down. They are the second of the first
            // three cards and the first of the next two, so the back stands at index 1 here and at
            // index 0 in the reply after it.
            if (i == 0) {
                EXPECT_EQ(dealt.at(1), kBack);
            }
            if (i == 1) {
                EXPECT_EQ(dealt.at(0), kBack);
            }
        } else {
            // The seventh card, then the two hidden ones revealed.
            EXPECT_EQ(dealt, (std::vector<Card>{{4, 9}, {1, 13}, {3, 13}}));
            end = reply;
        }
    }
    EXPECT_EQ(end.text("isEndOfRound"), "true");
    EXPECT_EQ(end.number("winningTag"), hand::kFourOfAKindMurni);
    // Positions in the deal, counted from zero: the kings lie at 0 to 3, which leaves 4, 5 and 6
    // outside the hand.
    EXPECT_EQ(end.ints("kickers"), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(end.text("doKicker"), "true");
    // The last bet is already taken off but the win is not yet added: 99720.
    EXPECT_EQ(end.number("gameCreditB4Result"), credit);
    const long long total = end.number("totalWinningAmount");
    // A lower bound, because bonuses may come on top: 50 times the 140 units bet is 7000. The
    // exact amount is checked against countUps next.
    EXPECT_GE(total, 50 * 140);
    EXPECT_EQ(total, countUps(end));
    EXPECT_EQ(end.ints("winningGreenBonuses").size(),
              5u);  // four bets and four of a kind: the first green bonus
    // The win is counted in units and paid in credits, so it is doubled here just as each bet was.
    EXPECT_EQ(end.number("gameCredit"), credit + total * 2);
    EXPECT_EQ(server.balance("pemain01"), credit + total * 2);
}

// A bet of 0 is the deal: it places nothing and finishes the round with the cards still to come.
TEST_F(PracticeServerTest, DealEndsTheRoundWithWhatRemainsAndCostsNothing) {
    ASSERT_EQ(player.login("pemain02", "rahasia").code(), 0);
    const int table = tablesOfType("2").first.at(0);  // 10c: first bet 10, one credit per unit
    auto seat = sit(table);
    // A losing hand by design: no two ranks are equal, no five follow one another and no five
    // share a face.
    server.stackNextDeck("pemain02", table, {{2, 2}, {1, 7}, {4, 9}, {3, 11}, {1, 4}, {3, 3}, {4, 8}});
    ASSERT_EQ(player.bet(seat, 10).code(), 0);
    ASSERT_EQ(player.bet(seat, 10).code(), 0);
    auto end = player.bet(seat, 0);
    ASSERT_EQ(end.code(), 0);
    // Two bets have dealt five cards, so the sixth and seventh come first. The hidden ones follow
    // in deal order: the second card, {1, 7}, then the fourth, {3, 11}.
    EXPECT_EQ(cardsOf(end.byKey.at("nextCardSet")), (std::vector<Card>{{3, 3}, {4, 8}, {1, 7}, {3, 11}}))
        << "the sixth and seventh cards, then the two hidden ones";
    EXPECT_EQ(end.number("winningTag"), 0);
    EXPECT_EQ(end.number("totalWinningAmount"), 0);
    // Two bets of 10 at one credit per unit. With no win, the credit before and after the result
    // must be the same.
    EXPECT_EQ(end.number("gameCreditB4Result"), 100000 - 20);
    EXPECT_EQ(end.number("gameCredit"), 100000 - 20);
    EXPECT_EQ(end.text("doKicker"), "false");
}

TEST_F(PracticeServerTest, ARedStraightFlushBesideAFullHouseOfTheChosenRankPaysEveryBonus) {
    ASSERT_EQ(player.login("pemain06", "rahasia").code(), 0);
    const int table = tablesOfType("2").first.at(0);  // 10c: first bet 10, one credit per unit
    auto seat = sit(table);
    // Ace to five of hearts with the joker as the five, and three aces beside it: the bets
    // choose aces for the full house. The round's extra bonus names the straight flush.
    server.stackNextDeck("pemain06", table, {{2, 14}, {2, 2}, {2, 3}, {2, 4}, {1, 14}, {3, 14}, {0, 1}},
                         hand::kStraightFlush);
    Entries end;
    for (int i = 0; i < 4; ++i) {
        // The last pass leaves the ending reply in end. Four bets of 10 make the 40 units that the
        // red bonuses below are reckoned on.
        end = player.bet(seat, 10);
        ASSERT_EQ(end.code(), 0) << end.text("errorMessage");
    }
    EXPECT_EQ(end.number("winningTag"), hand::kStraightFlush);
    // Five for each of the 40 units gives 200, and the same again for the bottom bonus.
    EXPECT_EQ(end.number("redBonusTop"), 5 * 40);
    EXPECT_EQ(end.text("isFullhouseWin"), "true");
    EXPECT_EQ(end.number("redBonusBottom"), 5 * 40);
    EXPECT_EQ(end.ints("winningGreenBonuses").at(4), 1) << "the straight flush's green bonus";
    // Reckoned on the first bet of 10 and not on the 40 units: 25 times 10 is 250.
    EXPECT_EQ(end.number("extraBonus"), 25 * 10);
    // No jackpot, so countUps leaves out the extra prize as well.
    EXPECT_EQ(end.number("jpBonusPrize"), 0);
    EXPECT_EQ(end.number("totalWinningAmount"), countUps(end));
    EXPECT_EQ(server.balance("pemain06"), 100000 - 40 + end.number("totalWinningAmount"));
}

TEST_F(PracticeServerTest, DecksGivenAtTheStartAreDealtInTurnWhoeverPlays) {
    // Needs its own server because the decks are given when it is built. They are not tied to a
    // player or a table, unlike those of stackNextDeck.
    PracticeServer stacked({.seed = 3,
                            .port = 8477,
                            .clock = [] { return kNow; },
                            .decks = {{*parseCards("2S 3H 5S 7C 9S JS KS")}, {*parseCards("AH AS")}}});
    PracticeClient other(stacked);
    ASSERT_EQ(other.login("pemain07", "rahasia").code(), 0);
    auto e = other.select(tablesOfType(other, "2").first.at(0));
    ASSERT_EQ(e.code(), 0);
    PracticeClient::Seat seat{e.text("subToken"), e.text("subPlayingToken"), 0};
    ASSERT_EQ(other.bet(seat, 10).code(), 0);
    // The deal completes the first deck. Its five spades, 2, 5, 9, J and K, make the flush; the
    // heart and the club stay out.
    EXPECT_EQ(other.bet(seat, 0).number("winningTag"), hand::kFlush);
    // bet counts upwards in the seat, so a new round has to start again from zero. The server
    // refuses a bet whose count does not match the round.
    seat.bets = 0;
    const auto dealt = cardsOf(other.bet(seat, 10).byKey.at("nextCardSet"));
    ASSERT_EQ(dealt.size(), 3u);
    // The first card is the one to look at: the second ace is dealt face down and would show as a
    // back in this reply.
    EXPECT_EQ(dealt[0], (Card{2, 14})) << "the second deck, then the shuffle";
}

TEST_F(PracticeServerTest, TokensAndBetSizesAreCheckedWithTheirErrorCodes) {
    ASSERT_EQ(player.login("pemain03", "rahasia").code(), 0);
    auto seat = sit(tablesOfType("2").first.at(0));
    // Places a bet under another session token. The first swap leaves the real token in the
    // parameter, and the second puts it back. The seat is passed by value, so the caller's copy is
    // not changed by the attempt.
    auto withToken = [&](std::string token, PracticeClient::Seat s, int amount) {
        std::swap(player.token, token);
        auto e = player.bet(s, amount);
        std::swap(player.token, token);
        return e;
    };
    EXPECT_EQ(withToken("not-a-session", seat, 10).code(), 1);
    // A real round token with an unknown table token: the table is looked up first, hence 5 and
    // not -22.
    PracticeClient::Seat unknown{"not-a-seat", seat.playing, 0};
    EXPECT_EQ(player.bet(unknown, 10).code(), 5);
    // A fresh table, so that the checks which follow start with a round in which nothing has been
    // bet.
    seat = sit(tablesOfType("2").first.at(1));
    EXPECT_EQ(player.bet(seat, 0).code(), 4) << "a deal before any bet";
    EXPECT_EQ(player.bet(seat, 20).code(), 4) << "a first bet other than the table's";
    // Copied before the bet, because an accepted bet moves seat on to the next round token while
    // the copy keeps the used one.
    auto stale = seat;
    ASSERT_EQ(player.bet(seat, 10).code(), 0);
    EXPECT_EQ(player.bet(stale, 10).code(), -22) << "a round token already used";
    const auto refused = player.bet(seat, 20);
    EXPECT_EQ(refused.code(), 4) << "a further bet above the one before";
    // A refusal still reports the credit, and it shows the one accepted bet and no more.
    EXPECT_EQ(refused.number("gameCredit"), 100000 - 10);
    EXPECT_EQ(player.bet(seat, 10).code(), 0) << "a refused bet leaves the round playable";
}

TEST_F(PracticeServerTest, ABetBeyondTheCreditIsRefused) {
    ASSERT_EQ(player.login("pemain04", "rahasia").code(), 0);
    const int table = tablesOfType("6").first.at(0);  // x10: every unit costs ten credits
    auto seat = sit(table);
    // Rounds of four bets of 50 that lose cost 2000 each; fifty of them spend it all.
    for (int round = 0; round < 50; ++round) {
        // Stacked anew for each round. A shuffled deck could win, and the credit would then not
        // come down to exactly zero.
        server.stackNextDeck("pemain04", table, {{2, 2}, {1, 7}, {4, 9}, {3, 11}, {1, 4}, {3, 3}, {4, 8}});
        for (int bet = 0; bet < 4; ++bet) ASSERT_EQ(player.bet(seat, 50).code(), 0) << round << " " << bet;
        // The finished round's count must not be carried into the next one.
        seat.bets = 0;
    }
    EXPECT_EQ(server.balance("pemain04"), 0);
    // The amount itself is right for this table, so the code is 10 for too little credit, not 4
    // for a wrong bet.
    const auto refused = player.bet(seat, 50);
    EXPECT_EQ(refused.code(), 10);
    EXPECT_EQ(refused.number("gameCredit"), 0);
}

TEST_F(PracticeServerTest, APlayerHoldsTwoTablesThatResumeInMidRound) {
    ASSERT_EQ(player.login("pemain05", "rahasia").code(), 0);
    const auto [free, taken] = tablesOfType("2");
    // Some tables are occupied by other players from the start; without one the next check would
    // have nothing to select.
    ASSERT_FALSE(taken.empty());
    EXPECT_EQ(player.select(taken.at(0)).code(), -13);
    auto a = sit(free.at(0));
    auto b = sit(free.at(1));
    EXPECT_EQ(player.select(free.at(2)).code(), -23) << "a third table";
    EXPECT_EQ(player.select(free.at(0)).code(), -23) << "a table already held";
    // Only the first table gets a bet. The resume records and the exit at the end depend on this
    // difference.
    ASSERT_EQ(player.bet(a, 10).code(), 0);

    // Saved before the second login, which gives the player a new session token.
    std::string oldToken = player.token;
    auto again = player.login("pemain05", "rahasia");
    ASSERT_EQ(again.code(), 0);
    EXPECT_EQ(again.number("loginType"), 2);
    std::vector<Entries> records;
    for (auto map : again.byKey.at("resumeTables").children("map"))
        records.push_back(entriesOf(again.doc, map));
    ASSERT_EQ(records.size(), 2u);
    // The tables come back in the order they were taken, with their tokens unchanged, so the seats
    // a and b stay usable after the new login.
    EXPECT_EQ(records[0].text("subToken"), a.subToken);
    EXPECT_EQ(records[0].text("subPlayingToken"), a.playing);
    EXPECT_EQ(records[0].ints("bets"), std::vector<int>{10});
    // What one bet has dealt. The second table has no bets yet, and its record says so with an
    // empty list.
    EXPECT_EQ(cardsOf(records[0].byKey.at("cardSet")).size(), 3u);
    EXPECT_EQ(records[0].number("betMax"), 10);
    EXPECT_EQ(records[1].ints("bets"), std::vector<int>{});

    // Puts the first login's token in for one bet; the second swap brings the current one back.
    std::swap(player.token, oldToken);
    EXPECT_EQ(player.bet(a, 10).code(), 1) << "the session of the first login has ended";
    std::swap(player.token, oldToken);
    auto next = player.bet(a, 10);
    EXPECT_EQ(next.code(), 0);
    EXPECT_EQ(cardsOf(next.byKey.at("nextCardSet")).size(), 2u) << "the round goes on where it stopped";

    // The table left here has no bets. The login after it must list a single record, which is
    // checked by the first one having no next sibling.
    player.call("InfoConverter", "userExitTable", {player.token, b.subToken});
    EXPECT_EQ(
        player.login("pemain05", "rahasia").byKey.at("resumeTables").children("map").begin()->next_sibling(),
        pugi::xml_node{})
        << "only the table with bets is still held";
}

TEST_F(PracticeServerTest, MalformedRequestsGetASoapFault) {
    const std::string wrap =
        R"(<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/">)";
    // From an empty body to one of 100000 characters, each must be answered with status 500 and a
    // fault. The messages below cut the body to 60 characters so that a failure stays readable.
    const std::pair<std::string, std::string> cases[] = {
        {"LoginConverter", ""},
        {"LoginConverter", "garbage<"},
        {"LoginConverter", "<notAnEnvelope/>"},
        {"LoginConverter", wrap + "<soapenv:Body/></soapenv:Envelope>"},
        {"LoginConverter", envelope("noSuchMethod", {})},
        {"InfoConverter", envelope("playerLogin", {})},  // a method of the other service
        {"InfoConverter", std::string(100000, '<')},
    };
    for (const auto& [service, body] : cases) {
        const Reply reply = server.handle({"POST", "/varno/" + service, "", body, kContentType});
        EXPECT_EQ(reply.status, 500) << body.substr(0, 60);
        EXPECT_NE(reply.body.find("<soapenv:Fault>"), std::string::npos) << body.substr(0, 60);
    }
    EXPECT_EQ(server.handle({"GET", "/nothing/here", "", "", ""}).status, 404);
    // Missing values are no fault: they are answered as the server's own refusal.
    EXPECT_EQ(PracticeClient(server).call("InfoConverter", "userPlaceBet", {}).code(), 1);
}

TEST_F(PracticeServerTest, ScenariosCanDemandACaptchaAndForceAnErrorCode) {
    server.forceCaptcha("4821");
    auto demanded = player.login("pemain06", "rahasia");
    EXPECT_EQ(demanded.code(), -2);
    // The answer travels enciphered with the shared key beside the picture, so a test can read it
    // without looking at the image.
    EXPECT_EQ(DX_StringCipher(kSharedKey, kSeed).decrypt(demanded.text("textCaptcha"), kSharedKey), "4821");
    // The first four bytes of a PNG file. If the decoding fails, value_or gives an empty string,
    // so the check fails instead of reading an empty optional.
    EXPECT_EQ(platform::base64Decode(demanded.text("imageCaptcha")).value_or("").substr(0, 4), "\x89PNG");
    EXPECT_EQ(player.login("pemain06", "rahasia", "4821").code(), 0);

    // Applies to the next call of the method named here and is then used up; the same call two
    // steps later gets its real answer.
    server.forceNextError("userOpenTableList", -24, "Daftar meja ditutup.");
    auto forced = player.call("InfoConverter", "userOpenTableList", {player.token});
    // The code and message are read from the entries of the document's root element, as with the
    // other table lists.
    auto inner = entriesOf(forced.doc, forced.doc->document_element());
    EXPECT_EQ(inner.code(), -24);
    EXPECT_EQ(inner.text("errorMessage"), "Daftar meja ditutup.");
    EXPECT_TRUE(player.call("InfoConverter", "userOpenTableList", {player.token}).has("typeIdNamesAndRanks"));
}

// The calls made by the helpers are reported too: tablesOfType and sit each add one row between
// the credit queries and the bet.
TEST_F(PracticeServerTest, EveryCallIsReportedWithItsErrorCodePlayerAndCreditAfterwards) {
    ASSERT_EQ(player.login("pemain07", "rahasia").code(), 0);
    EXPECT_EQ(player.login("pemain07", "salah").code(), 3);
    // Queued for this one method, so it meets the valid call first. The call after it fails for
    // its own reason, the unknown token.
    server.forceNextError("requestCreditBalance", 7, "Dipaksa.");
    player.call("InfoConverter", "requestCreditBalance", {player.token});
    player.call("InfoConverter", "requestCreditBalance", {std::string("not-a-session")});
    auto seat = sit(tablesOfType("2").first.at(0));  // 10c: first bet 10, one credit per unit
    ASSERT_EQ(player.bet(seat, 10).code(), 0);
    server.handle({"POST", "/varno/InfoConverter", "", envelope("noSuchMethod", {}), kContentType});

    struct Row {
        std::string method;
        int errorCode;
        std::string userId;
        std::optional<int64_t> credit;
    };
    // In the order of the calls. A wrong password still names the account and its credit, while a
    // forced error or an unknown token leaves the user empty and the credit unset.
    const std::vector<Row> expected{
        {"playerLogin", 0, "pemain07", 100000},        {"playerLogin", 3, "pemain07", 100000},
        {"requestCreditBalance", 7, "", std::nullopt},  // a forced error touches no account
        {"requestCreditBalance", 1, "", std::nullopt}, {"userSelectTablesType", 0, "pemain07", 100000},
        {"userSelectTable1", 0, "pemain07", 100000},   {"userPlaceBet", 0, "pemain07", 100000 - 10},
    };
    // Ends the test if the number differs, because the loop indexes served by the expected rows.
    ASSERT_EQ(served.size(), expected.size()) << "an unknown method is not reported";
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(served[i].method, expected[i].method) << i;
        EXPECT_EQ(served[i].errorCode, expected[i].errorCode) << i;
        EXPECT_EQ(served[i].userId, expected[i].userId) << i;
        EXPECT_EQ(served[i].credit, expected[i].credit) << i;
    }
}

TEST_F(PracticeServerTest, ACallOutsideItsServicesFrameGetsASoapFault) {
    const std::string body = envelope("sayHello", {std::string("pemain")});
    const std::string action = soapActionOf("LoginConverter", "sayHello");
    // The 24 characters replaced are the whole service namespace. The new one is longer, which
    // replace allows; should the namespace not be found, replace throws and the test fails.
    std::string otherNamespace = body;
    otherNamespace.replace(otherNamespace.find("http://ws.varno.example/"), 24,
                           "http://ws.elsewhere.example/");
    struct Row {
        const char* what;
        std::string soapAction;
        std::string contentType;
        std::string body;
    };
    // Each row departs from a good call in one point and leaves the rest right, so the fault can
    // be put down to that point.
    const Row rows[] = {
        {"no SOAPAction", "", kContentType, body},
        {"another method's action", soapActionOf("LoginConverter", "playerLogin"), kContentType, body},
        {"the other service's action", soapActionOf("InfoConverter", "sayHello"), kContentType, body},
        {"no content type", action, "", body},
        {"a form's content type", action, "application/x-www-form-urlencoded", body},
        {"another character set", action, "text/xml; charset=iso-8859-1", body},
        {"another service namespace", action, kContentType, otherNamespace},
    };
    for (const Row& row : rows) {
        const Reply reply =
            server.handle({"POST", "/varno/LoginConverter", row.soapAction, row.body, row.contentType});
        EXPECT_EQ(reply.status, 500) << row.what;
        EXPECT_NE(reply.body.find("<soapenv:Fault>"), std::string::npos) << row.what;
    }
    // Calls turned away by the frame check must not reach the callback, or they would look like
    // answered calls.
    EXPECT_TRUE(served.empty()) << "a call outside its frame is not served";
    // The action may stand unquoted, and the type may leave out its character set.
    const std::string bare = action.substr(1, action.size() - 2);
    EXPECT_EQ(server.handle({"POST", "/varno/LoginConverter", bare, body, "text/xml"}).status, 200);
    EXPECT_EQ(server.handle({"POST", "/varno/LoginConverter", action, body, "Text/XML;charset=UTF-8"}).status,
              200);
}

TEST_F(PracticeServerTest, ALoginFromAnUnknownKindOfClientOrDeviceIsRefused) {
    const DX_StringCipher cipher(kSharedKey, kSeed);
    // The id and password are enciphered with a key derived from the time token, and the same
    // token goes along in the call so that the server can derive the key too.
    const std::string key = cipher.passwordForToken(kTimeToken);
    // Builds the call by hand so that the client type and the serial can be varied, with the
    // remaining values kept valid.
    auto login = [&](const std::string& clientType, const std::string& serial) {
        return player.call(
            "LoginConverter", "playerLogin",
            {cipher.encrypt("pemain08", key), cipher.encrypt("rahasia", key), std::string("0.0.0.0"),
             clientType, std::string(""), std::string(kTimeToken), serial, std::string(kSiteCode)});
    };
    // The types "0" and "3" are accepted further down; another number or an empty value gets code
    // 2.
    EXPECT_EQ(login("1", kSerialNumber).code(), 2);
    EXPECT_EQ(login("", kSerialNumber).code(), 2);
    EXPECT_EQ(login("3", "").code(), 2);
    EXPECT_EQ(login("3", "0a1b-2c3d-4e5f-6071-8293-a4b5").code(), 2) << "the serial is upper case";
    // Right in its characters but one group short: five groups of four where the one before has
    // six.
    EXPECT_EQ(login("3", "0A1B-2C3D-4E5F-6071-8293").code(), 2);
    EXPECT_EQ(server.balance("pemain08"), std::nullopt) << "no refused login registers the player";
    EXPECT_EQ(login("0", kSerialNumber).code(), 0);
    EXPECT_EQ(login("3", kSerialNumber).code(), 0);
}

TEST_F(PracticeServerTest, ABetThatMisreportsTheCreditOrTheRoundIsRefusedAndChangesNothing) {
    ASSERT_EQ(player.login("pemain09", "rahasia").code(), 0);
    auto seat = sit(tablesOfType("2").first.at(0));  // 10c: first bet 10
    ASSERT_EQ(player.bet(seat, 10).code(), 0);
    // The client's own idea of its credit, which it reports with a bet. It is also the balance
    // that must be left after each refusal.
    const long long credit = player.credit;
    struct Row {
        const char* what;
        std::function<void(PracticeClient&, PracticeClient::Seat&)> misreport;
        int code;
        bool discrepancy;
    };
    // The rows fall into two kinds. A wrong credit gives code 1 and sets the discrepancy flag; a
    // wrong account of the round gives -22 without it. The real first bet was 10, so {20} is false
    // and an empty list leaves it out.
    const Row rows[] = {
        {"a credit too high", [](PracticeClient& p, PracticeClient::Seat&) { p.credit += 1; }, 1, true},
        {"a credit below zero", [](PracticeClient& p, PracticeClient::Seat&) { p.credit = -1; }, 1, true},
        {"one bet too few", [](PracticeClient&, PracticeClient::Seat& s) { s.bets = 0; }, -22, false},
        {"another first bet", [](PracticeClient&, PracticeClient::Seat& s) { s.amounts = {20}; }, -22, false},
        {"no previous bets", [](PracticeClient&, PracticeClient::Seat& s) { s.amounts.clear(); }, -22, false},
        {"table credit it does not have", [](PracticeClient&, PracticeClient::Seat& s) { s.tableCredit = 5; },
         -22, false},
    };
    for (const Row& row : rows) {
        // Both are copied for each row, so one false report does not affect the next and the real
        // player and seat stay in step with the server.
        PracticeClient::Seat wrong = seat;
        PracticeClient misreporting = player;
        row.misreport(misreporting, wrong);
        const auto reply = misreporting.bet(wrong, 10);
        EXPECT_EQ(reply.code(), row.code) << row.what;
        EXPECT_EQ(reply.text("hasCreditDiscrepancy") == "true", row.discrepancy) << row.what;
        EXPECT_EQ(server.balance("pemain09"), credit) << row.what;
    }
    // The second bet of the round: six refusals have neither counted as bets nor used up the round
    // token.
    EXPECT_EQ(player.bet(seat, 10).number("numOfBet"), 2) << "the round goes on where it stood";
}

TEST_F(PracticeServerTest, CreditAddedOnTheServersSideComesWithTheNextReplyAndTheBalance) {
    ASSERT_EQ(player.login("pemain10", "rahasia").code(), 0);
    auto seat = sit(tablesOfType("2").first.at(0));
    // Both are armed for the same bet and must arrive together in one reply.
    server.sendNext(Road::CreditAddedInBet, 500);
    server.sendNext(Road::PromoCredit, 250);
    const auto first = player.bet(seat, 10);
    EXPECT_EQ(first.number("gameCreditAddition"), 500);
    // 250 is written as an amount with two decimals, so the promotion credit counts in hundredths
    // here.
    EXPECT_EQ(first.text("usedPromoCredit"), "2.50");
    EXPECT_EQ(first.number("gameCredit"), 100000 - 10 + 500) << "promotion credit leaves the balance alone";
    EXPECT_EQ(server.balance("pemain10"), 100000 - 10 + 500);
    EXPECT_FALSE(player.bet(seat, 10).has("gameCreditAddition")) << "only the one reply";

    // The round's last reply: the credit before the result holds the addition too.
    server.sendNext(Road::CreditAddedInBet, 100);
    const auto end = player.bet(seat, 0);
    // Two bets of 10 are gone and both additions, 500 and 100, are in: 100580.
    EXPECT_EQ(end.number("gameCreditB4Result"), 100000 - 20 + 600);
    EXPECT_EQ(end.number("gameCredit"), end.number("gameCreditB4Result") + end.number("totalWinningAmount"));

    // Asked first with nothing armed, to show that the query by itself reports no change.
    const auto none = player.call("InfoConverter", "userIsCreditModified", {player.token});
    EXPECT_EQ(none.text("isCreditModified"), "false");
    EXPECT_EQ(none.number("gameCreditAddition"), 0);
    server.sendNext(Road::CreditAddedInQuery, 300);
    // Read afresh, because the deck was not stacked and the round may have won something.
    const long long before = *server.balance("pemain10");
    const auto added = player.call("InfoConverter", "userIsCreditModified", {player.token});
    EXPECT_EQ(added.text("isCreditModified"), "true");
    EXPECT_EQ(added.number("gameCreditAddition"), 300);
    EXPECT_EQ(server.balance("pemain10"), before + 300);
    // The count goes by road: the two additions that came with bets and the one from the query are
    // kept apart.
    EXPECT_EQ(server.sent(Road::CreditAddedInBet), 2u);
    EXPECT_EQ(server.sent(Road::CreditAddedInQuery), 1u);
}

TEST_F(PracticeServerTest, StaleRepliesDiscrepanciesAndRefusalsOnDemandPlaceNoBet) {
    ASSERT_EQ(player.login("pemain11", "rahasia").code(), 0);
    auto seat = sit(tablesOfType("2").first.at(0));
    ASSERT_EQ(player.bet(seat, 10).code(), 0);
    // Kept because the replies below may change the token in the seat; it is the one the round is
    // still waiting for.
    const std::string token = seat.playing;

    server.sendNext(Road::StaleReply);
    // The code says success, yet the old round token in the reply does not match the one just
    // sent. That mismatch is how a client can tell the reply is not for its bet, and no cards come
    // with it.
    const auto stale = player.bet(seat, 10);
    EXPECT_EQ(stale.code(), 0) << "the client finds the stale token by itself";
    EXPECT_FALSE(stale.text("oldSubPlayingToken").empty());
    EXPECT_NE(stale.text("oldSubPlayingToken"), token);
    EXPECT_EQ(stale.text("subPlayingToken"), token);
    EXPECT_FALSE(stale.has("nextCardSet"));

    server.sendNext(Road::CreditDiscrepancy);
    EXPECT_EQ(player.bet(seat, 10).text("hasCreditDiscrepancy"), "true");
    server.sendNext(Road::RefusedBet);
    const int refused = player.bet(seat, 10).code();
    // Either refusal is allowed, a wrong bet or too little credit, so the test does not depend on
    // which one the server picks.
    EXPECT_TRUE(refused == 4 || refused == 10) << refused;
    // Just the first bet has been paid; the three answers on demand have cost nothing.
    EXPECT_EQ(server.balance("pemain11"), 100000 - 10);

    // Puts the round token back, so that the bet is the one the server expects.
    seat.playing = token;
    EXPECT_EQ(player.bet(seat, 10).number("numOfBet"), 2) << "the same token still takes the bet";
    server.sendNext(Road::RefusedTableType);
    auto type = player.call("InfoConverter", "userSelectTablesType", {std::string("2"), player.token});
    EXPECT_EQ(entriesOf(type.doc, type.doc->document_element()).code(), -24);
}

TEST(PracticeServerIdle, ASessionIdleLongerThanTheTimeOutEnds) {
    // The clock reads this variable by reference, so adding to it moves the server's time without
    // waiting.
    int64_t now = kNow;
    PracticeServer server({.seed = 3, .port = 8477, .clock = [&] { return now; }, .idleTimeoutMs = 60000});
    PracticeClient player(server);
    ASSERT_EQ(player.login("pemain12", "rahasia").code(), 0);
    now += 59000;
    EXPECT_EQ(player.call("InfoConverter", "requestCreditBalance", {player.token}).code(), 0);
    // 118000 ms have now passed since the login, more than the limit of 60000, but 59000 since the
    // last call. The session lives because the limit counts from the last call.
    now += 59000;
    EXPECT_EQ(player.call("InfoConverter", "requestCreditBalance", {player.token}).code(), 0)
        << "each call keeps the session";
    // One millisecond past the limit.
    now += 60001;
    EXPECT_EQ(player.call("InfoConverter", "requestCreditBalance", {player.token}).code(), 1);
    EXPECT_EQ(player.call("InfoConverter", "requestCreditBalance", {player.token}).code(), 1)
        << "it stays ended";
    // The session ends once, so the second refused call must not raise the count.
    EXPECT_EQ(server.sent(Road::IdleSessionEnded), 1u);
    EXPECT_EQ(player.login("pemain12", "rahasia").code(), 0);
}

TEST_F(PracticeServerTest, AResumedTableCarriesItsTableCreditWhichBetsMustReport) {
    ASSERT_EQ(player.login("pemain13", "rahasia").code(), 0);
    const int table = tablesOfType("2").first.at(0);
    auto seat = sit(table);
    // Set while the player holds the table; the login that follows brings it to the client in the
    // resume record.
    server.setTableCredit("pemain13", table, 120);
    auto resumed = player.login("pemain13", "rahasia");
    ASSERT_EQ(resumed.number("loginType"), 2);
    auto record = entriesOf(resumed.doc, resumed.byKey.at("resumeTables").child("map"));
    EXPECT_EQ(record.number("tableCredit"), 120);
    // The seat was made before the credit was set and still reports none. The refusal leaves the
    // round open, so the same bet passes once 120 is reported.
    EXPECT_EQ(player.bet(seat, 10).code(), -22) << "a bet that reports no table credit";
    seat.tableCredit = 120;
    EXPECT_EQ(player.bet(seat, 10).code(), 0);
}

TEST_F(PracticeServerTest, TableCreditSentOnItsOwnComesFromOutsideTheAccountAtTheLoginThatResumes) {
    // Armed while the player holds no table. The first login cannot use it and leaves it waiting,
    // which the count of 0 confirms.
    server.sendNext(Road::TableCredit, 70);
    ASSERT_EQ(player.login("pemain14", "rahasia").code(), 0) << "a login with no table held";
    EXPECT_EQ(server.sent(Road::TableCredit), 0u);
    const int table = tablesOfType("2").first.at(0);
    auto seat = sit(table);
    ASSERT_EQ(player.bet(seat, 10).code(), 0);
    // Taken after the bet, so that a difference at the next login could come only from the table
    // credit.
    const int64_t credit = *server.balance("pemain14");
    auto resumed = player.login("pemain14", "rahasia");
    auto record = entriesOf(resumed.doc, resumed.byKey.at("resumeTables").child("map"));
    EXPECT_EQ(record.number("tableCredit"), 70);
    EXPECT_EQ(resumed.number("gameCredit"), credit) << "the account pays nothing for it";
    EXPECT_EQ(server.sent(Road::TableCredit), 1u);
    // The last call served is the login that resumed. The road is checked for a value before it is
    // dereferenced.
    ASSERT_TRUE(served.back().road);
    EXPECT_EQ(*served.back().road, Road::TableCredit);
    seat.tableCredit = 70;
    EXPECT_EQ(player.bet(seat, 10).code(), 0);
}

TEST(PracticeServerCaptcha, WithACaptchaDemandedEveryLoginAnswersAFreshOne) {
    // With this option logins go on demanding a captcha, whereas forceCaptcha was satisfied by one
    // right answer.
    PracticeServer strict({.seed = 5, .port = 8477, .clock = [] { return kNow; }, .captcha = true});
    PracticeClient guest(strict);
    const DX_StringCipher cipher(kSharedKey, kSeed);
    auto answerOf = [&](const Entries& e) {
        return cipher.decrypt(e.text("textCaptcha"), kSharedKey);
    };
    const auto first = guest.login("pemain14", "rahasia");
    ASSERT_EQ(first.code(), -2);
    const std::string answer = answerOf(first);
    ASSERT_EQ(answer.size(), 4u);
    // The guess must be wrong whatever was drawn, so it switches to "1111" if the answer happens
    // to be "0000". The right answer still passes afterwards, so a failed try does not replace it.
    EXPECT_EQ(guest.login("pemain14", "rahasia", "0000" == answer ? "1111" : "0000").code(), -2);
    EXPECT_EQ(guest.login("pemain14", "rahasia", answer).code(), 0);
    // An answer that has passed is used up.
    const auto next = guest.login("pemain14", "rahasia", answer);
    EXPECT_EQ(next.code(), -2) << "the next login draws a new one";
    // A refreshed picture comes with a new answer; the one before no longer passes.
    auto picture = decode(guest.post("LoginConverter", "refreshCaptcha", {std::string("")}));
    EXPECT_EQ(platform::base64Decode(picture->child("byte-array").child_value()).value_or("").substr(0, 4),
              "\x89PNG");
    EXPECT_EQ(guest.login("pemain14", "rahasia", answerOf(next)).code(), -2);
}

TEST_F(PracticeServerTest, DailyStatisticsLeadWithTheHeaderLineThenOneRowOfDataForEachTableType) {
    ASSERT_EQ(player.login("pemain15", "rahasia").code(), 0);
    auto seat = sit(tablesOfType("2").first.at(0));  // 10c
    // The round has to be finished: one bet and then the deal, which gives the single round
    // expected for 10c.
    ASSERT_EQ(player.bet(seat, 10).code(), 0);
    ASSERT_EQ(player.bet(seat, 0).text("isEndOfRound"), "true");

    auto doc = decode(player.post("InfoConverter", "getUserDailyStats", {player.token}));
    auto stats = entriesOf(doc, doc->document_element());
    // The view shows children 4 and 6 of the first row as its header line, the others as rows.
    std::vector<std::pair<std::string, std::string>> rows;
    for (auto row : stats.byKey.at("#result-set-1").children("map")) {
        std::vector<pugi::xml_node> cells(row.begin(), row.end());
        // Ends the test before cells 4 and 6 are read from a row that is too short.
        ASSERT_EQ(cells.size(), 7u);
        rows.emplace_back(cells[4].child_value(), cells[6].child_value());
    }
    ASSERT_EQ(rows.size(), 7u) << "the header and six table types";
    EXPECT_EQ(rows[0], (std::pair<std::string, std::string>{"Tipe Meja", "Jumlah Ronde"}));
    // A table type without rounds still has its row, with a count of 0, so the rows keep their
    // places.
    EXPECT_EQ(rows[1], (std::pair<std::string, std::string>{"1c", "0"}));
    EXPECT_EQ(rows[2], (std::pair<std::string, std::string>{"10c", "1"})) << "the first data row after it";
    EXPECT_EQ(stats.text("userId"), "pemain15");
}
