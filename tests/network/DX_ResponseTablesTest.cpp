#include <gtest/gtest.h>

#include <chrono>

#include "ProtocolFixture.h"

namespace protocol_test {
namespace {

std::string colour(int a, int r, int g, int b) {
    return "<awt-color><red>" + std::to_string(r) + "</red><green>" + std::to_string(g) + "</green><blue>" +
           std::to_string(b) + "</blue><alpha>" + std::to_string(a) + "</alpha></awt-color>";
}

std::string historyRow(int tag, const std::string& date2) {
    return "<row>" + num(tag) + num(100) + "<cards><c><face>1</face><rank>14</rank></c></cards>" + str("u1") +
           num(4) + str("2026-01-02") + num(500) + str("Meja 1") + num(3) + num(12) + num(0) + str(date2) +
           "</row>";
}

std::string catalogue() {
    return "<hashtable>" + entry("status", num(1)) +
           entry("colorByTableId", "<map>" + entry("", num(1) + colour(255, 255, 0, 0)) + "<entry>" + num(2) +
                                       colour(255, 0, 0, 255) + "</entry><entry>" + num(3) +
                                       "<awt-color reference=\"../../entry[2]/awt-color\"/></entry><entry>" +
                                       num(4) + "<awt-color reference=\"../awt-color\"/></entry></map>") +
           entry("tableNamesByTypeIDs", "<map><entry>" + num(3) + str("Tiga") + "</entry><entry>" + num(1) +
                                            str("Satu") + "</entry><entry>" + num(2) + str("Dua") +
                                            "</entry></map>") +
           entry("dataPlayers", "<map><entry>" + num(1) + str("pemain9") + "</entry></map>") +
           entry("greenBonusesByTableIDs",
                 "<map><entry>" + num(1) + "<list>" + num(10) + num(20) + "</list></entry></map>") +
           entry("dataHistory", "<map><entry>" + str("1") + "<list>" + historyRow(20, "2026-01-02 10:00:00") +
                                    "<row/>" + historyRow(5, "b") + "</list></entry></map>") +
           "</hashtable>";
}

class Catalogue : public ProtocolTest {};

TEST_F(Catalogue, TypesThenTablesOfAType) {
    request->userOpenTableList("tok");
    answer(soapReply(
        "<map>" +
        entry("typeIdNamesAndRanks",
              "<map>" +
                  entry("ranksTypeNames", "<map><entry>" + num(2) + str("Perak") + "</entry><entry>" +
                                              num(1) + str("Emas") + "</entry></map>") +
                  entry("typeNamesTypeIDs",
                        "<map>" + entry("Perak", str("7")) + entry("Emas", str("8")) + "</map>") +
                  "</map>") +
        entry("winningTexts", "<map>" + entry("a", str("x")) + entry("b", str("y")) + "</map>") + "</map>"));
    EXPECT_EQ(mvc->modelGameSetting.ranksTypeNames(), (std::vector<std::string>{"Perak", "Emas"}));
    EXPECT_EQ(mvc->modelGameSetting.typeNamesTypeIDs().at("Emas"), "8");
    EXPECT_EQ(mvc->modelGameSetting.winningTexts(), (std::vector<std::string>{"x", "y"}));

    mvc->controllerInfo.setLatestTableType("7");
    request->userSelectTablesType("7", "tok");
    answer(compressedReply(catalogue()));
    const auto& tables = mvc->modelInfo.tables();
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_EQ(tables[0].tableNames, "Tiga");
    EXPECT_EQ(tables[1].tableID, 1);
    EXPECT_EQ(tables[1].userID, "pemain9");
    EXPECT_EQ(tables[1].greenBonuses, (std::vector<std::int32_t>{10, 20}));
    EXPECT_EQ(tables[1].color, 0xFFFF0000u);
    EXPECT_EQ(tables[2].color, 0xFF0000FFu);
    EXPECT_EQ(tables[0].color, 0xFF0000FFu);  // refers back to the second entry
    ASSERT_TRUE(tables[1].details);
    ASSERT_EQ(tables[1].details->size(), 3u);
    EXPECT_EQ((*tables[1].details)[1].winningTag, 99);
    EXPECT_EQ((*tables[1].details)[0].date2, "2026-01-02 10:00:00");
    EXPECT_EQ((*tables[1].details)[0].cards.front().rank, 14);
    EXPECT_TRUE(tables[2].greenBonuses.empty());

    // The stored reply rebuilds the same rows without asking the server.
    std::size_t sent = http.count();
    mvc->controllerInfo.setTables({});
    request->response().userSelectTablesTypeHandlerOffline(mvc->modelInfo.tableTypeList().at("7"));
    EXPECT_EQ(http.count(), sent);
    ASSERT_EQ(mvc->modelInfo.tables().size(), 3u);
    EXPECT_EQ((*mvc->modelInfo.tables()[1].details)[0].date2, "2026-01-02 10:00:00");
}

TEST_F(Catalogue, ATableListedTwiceKeepsItsBonusesAndHistoryEachTime) {
    mvc->controllerInfo.setLatestTableType("7");
    request->userSelectTablesType("7", "tok");
    answer(
        compressedReply("<hashtable>" +
                        entry("tableNamesByTypeIDs",
                              "<map><entry>" + num(1) + str("Satu") + "</entry><entry>" + num(2) +
                                  str("Dua") + "</entry><entry>" + num(1) + str("Satu") + "</entry></map>") +
                        entry("greenBonusesByTableIDs", "<map><entry>" + num(1) + "<list>" + num(10) +
                                                            num(20) + "</list></entry></map>") +
                        entry("dataHistory", "<map><entry>" + str("1") + "<list>" + historyRow(20, "a") +
                                                 historyRow(5, "b") + "</list></entry></map>") +
                        "</hashtable>"));
    const auto& tables = mvc->modelInfo.tables();
    ASSERT_EQ(tables.size(), 3u);
    for (std::size_t at : {0u, 2u}) {
        SCOPED_TRACE(at);
        EXPECT_EQ(tables[at].tableID, 1);
        EXPECT_EQ(tables[at].greenBonuses, (std::vector<std::int32_t>{10, 20}));
        ASSERT_TRUE(tables[at].details);
        EXPECT_EQ(tables[at].details->size(), 2u);
    }
}

// Entries are taken at any depth in the maps that allow it, in document order, and the markup
// may be laid out, commented and escaped as any document may.
TEST_F(Catalogue, ReadsEntriesAtAnyDepthOfALaidOutReply) {
    mvc->controllerInfo.setLatestTableType("7");
    request->userSelectTablesType("7", "tok");
    answer(compressedReply(
        "<?xml version=\"1.0\"?>\n<hashtable>\n  <!-- tables -->\n  " +
        entry("tableNamesByTypeIDs", "\n    <map><entry>" + num(2) + "<string>D&amp;a</string><entry>" +
                                         num(1) +
                                         "<string><![CDATA[<1>]]></string></entry></entry>"
                                         "<group><entry> <int> 3 </int> " +
                                         str("Tiga") + " </entry></group></map>\n  ") +
        "\n  " +
        entry("dataHistory", "<map>\n    <entry>" + str("1") + "<list>\n      " + historyRow(20, "a") +
                                 "\n      <row/>\n    </list></entry>"
                                 "<group><entry>" +
                                 str("3") + "<list>" + historyRow(5, "b") + "</list></entry></group></map>") +
        "\n</hashtable>\n"));
    const auto& tables = mvc->modelInfo.tables();
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_EQ(tables[0].tableID, 2);
    EXPECT_EQ(tables[0].tableNames, "D&a");
    EXPECT_EQ(tables[1].tableID, 1);
    EXPECT_EQ(tables[1].tableNames, "<1>");
    EXPECT_EQ(tables[2].tableID, 3);
    EXPECT_EQ(tables[2].tableNames, "Tiga");
    // History entries count only directly inside their map.
    ASSERT_TRUE(tables[1].details);
    ASSERT_EQ(tables[1].details->size(), 2u);
    EXPECT_EQ((*tables[1].details)[0].date2, "a");
    EXPECT_EQ((*tables[1].details)[0].userID, "u1");
    EXPECT_EQ((*tables[1].details)[0].cards, (std::vector<DX_CardEntry>{{.rank = 14, .face = 1}}));
    EXPECT_EQ((*tables[1].details)[1].winningTag, 99);
    EXPECT_FALSE(tables[2].details);
}

TEST_F(Catalogue, APayloadThatIsNoDocumentChangesNothing) {
    mvc->controllerInfo.setLatestTableType("7");
    request->userSelectTablesType("7", "tok");
    answer(compressedReply(catalogue()));
    ASSERT_EQ(mvc->modelInfo.tables().size(), 3u);
    const std::string stored = mvc->modelInfo.tableTypeList().at("7");

    request->userSelectTablesType("7", "tok");
    std::string broken = catalogue();
    broken.resize(broken.size() - 1);
    answer(compressedReply(broken));
    EXPECT_EQ(mvc->modelInfo.tables().size(), 3u);
    EXPECT_EQ(mvc->modelInfo.tableTypeList().at("7"), stored);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Catalogue, ARefusalKeepsTheCatalogue) {
    mvc->controllerInfo.setLatestTableType("7");
    request->userSelectTablesType("7", "tok");
    answer(compressedReply("<root>" + entry("errorCode", num(-24)) + "</root>"));
    EXPECT_EQ(dialogs.only(), "Hubungan dengan server terputus.\n\n(KODE ERROR : -24)");
    dialogs.pressOK();
    EXPECT_TRUE(screens.changes.empty());
    EXPECT_TRUE(mvc->modelInfo.tableTypeList().empty());
}

TEST_F(Catalogue, DecodingCostsLittleMoreThanInflatingAndParsing) {
    // Three hundred tables with twenty history rows each: some megabytes of markup.
    std::string names, history;
    for (int id = 1; id <= 300; ++id) {
        names += "<entry>" + num(id) + str("Meja " + std::to_string(id)) + "</entry>";
        history += "<entry>" + str(std::to_string(id)) + "<list>";
        for (int row = 0; row < 20; ++row) {
            history += historyRow(row, "2026-01-02 10:00:00");
        }
        history += "</list></entry>";
    }
    std::string payload = "<hashtable>" + entry("tableNamesByTypeIDs", "<map>" + names + "</map>") +
                          entry("dataHistory", "<map>" + history + "</map>") + "</hashtable>";
    std::string raw = platform::base64Encode(platform::zlibDeflate(payload));

    auto start = std::chrono::steady_clock::now();
    platform::XmlDocument::parse(*platform::zlibInflate(*platform::base64Decode(raw), 64u << 20));
    auto baseline = std::chrono::steady_clock::now() - start;
    start = std::chrono::steady_clock::now();
    request->response().userSelectTablesTypeHandlerOffline(raw);
    auto decoding = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(mvc->modelInfo.tables().size(), 300u);
    RecordProperty("payloadBytes", static_cast<int>(payload.size()));
    RecordProperty("baselineMicroseconds",
                   static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(baseline).count()));
    RecordProperty("decodingMicroseconds",
                   static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(decoding).count()));
    // Optimised, the rows are read as the markup streams past, without a tree; the address
    // sanitizer's allocator makes every small string dear, so the bound is wider there.
#ifdef __SANITIZE_ADDRESS__
    constexpr int factor = 12;
#else
    constexpr int factor = 3;
#endif
    EXPECT_LT(decoding, baseline * factor + std::chrono::milliseconds(20))
        << "baseline " << std::chrono::duration<double, std::milli>(baseline).count() << " ms, decoding "
        << std::chrono::duration<double, std::milli>(decoding).count() << " ms";
}

class TableChoice : public ProtocolTest {
protected:
    std::string accepted(const std::string& id) {
        return soapReply("<map>" + entry("tableId", str(id)) + entry("maxBet", num(100)) +
                         entry("tableMultiplier", num(10)) +
                         entry("greenBonus", "<list>" + num(5) + num(6) + "</list>") +
                         entry("subToken", str("seat-" + id)) + entry("subPlayingToken", str("play-" + id)) +
                         entry("tableWhMultipliers", "<map>" + entry("20", num(50)) + "</map>") + "</map>");
    }
};

TEST_F(TableChoice, AFirstTableThenASecond) {
    request->userSelectTable(1, "tok", "", "Meja 1");
    answer(accepted("1"));
    const auto& tables = mvc->modelGame.tableArray();
    ASSERT_TRUE(tables);
    ASSERT_EQ(tables->size(), 1u);
    EXPECT_EQ((*tables)[0].tableName, "Meja 1");
    EXPECT_EQ((*tables)[0].subToken, "seat-1");
    EXPECT_EQ(mvc->modelGame.tableName(), "Meja 1");
    EXPECT_EQ(mvc->modelGame.WHMultipliers().at(20), 50);
    EXPECT_EQ(mvc->modelGame.tableTempName(), "");

    request->userSelectSecondTable(2, "tok", "", "Meja 2");
    answer(accepted("2"));
    ASSERT_EQ(mvc->modelGame.tableArray()->size(), 2u);
    EXPECT_EQ(mvc->modelGame.currentTable(), 1);
    EXPECT_EQ(mvc->modelGame.subToken(), "seat-2");
    EXPECT_EQ(mvc->modelGame.tableName(), "Meja 2");
}

TEST_F(TableChoice, ARefusedMoveKeepsTheHeldTablesName) {
    request->userSelectTable(1, "tok", "", "Meja 1");
    answer(accepted("1"));
    request->userSelectTable(2, "tok", "seat-1", "Meja 2");
    answer(soapReply("<map>" + entry("errorCode", num(-23)) + entry("errorMessage", str("Tidak bisa")) +
                     "</map>"));
    EXPECT_EQ(dialogs.only(), "Tidak bisa\n\n(KODE ERROR : -23)");
    EXPECT_EQ(mvc->modelGame.tableArray()->front().tableName, "Meja 1");

    request->userSelectTable(3, "tok", "seat-1", "Meja 3");
    answer(accepted("3"));
    ASSERT_EQ(mvc->modelGame.tableArray()->size(), 1u);
    EXPECT_EQ(mvc->modelGame.tableArray()->front().tableName, "Meja 3");
    EXPECT_EQ(mvc->modelGame.tableArray()->front().subToken, "seat-3");
}

TEST_F(TableChoice, ATakenTableShowsTheCatalogueAgain) {
    mvc->controllerUser.setToken("tok");
    request->userSelectTablesType("7", "tok");
    answer(compressedReply(catalogue()));
    request->userSelectTable(1, "tok", "", "Meja 1");
    answer(soapReply("<map>" + entry("errorCode", num(-13)) + "</map>"));
    EXPECT_EQ(dialogs.only(), "Mohon maaf, meja sudah terisi pemain.");
    dialogs.pressOK();
    EXPECT_NE(http.last().body.find("<string>7</string>"), std::string::npos);
    EXPECT_NE(http.last().header("SOAPAction").find("userSelectTablesType"), std::string::npos);
    EXPECT_FALSE(mvc->modelGame.tableArray());
}

}  // namespace
}  // namespace protocol_test
