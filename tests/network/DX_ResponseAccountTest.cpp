/*
 * Feeds ready-made SOAP replies to the account calls and checks what lands in the models and
 * dialogs. Each test sends a request through the facade, answers it, and reads the result back.
 * Many replies are read by position and not by name, so the empty elements in the test data hold
 * places and cannot be removed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ProtocolFixture.h"
#include "network/DX_Response.h"

namespace protocol_test {
namespace {

// The digits alone count, so dots, commas, signs and letters drop out: "Rp -5,00" becomes 500.
// From 1000 the amount is shown in Rb and from 1000000 in Jt, without rounding: 999999 gives
// 999.999Rb and 12345678 gives 12.345678Jt. An empty cell counts as 0.
TEST(MoneyCell, ShortensAmounts) {
    struct Case {
        const char* cell;
        const char* shown;
    } cases[] = {
        {"1500000", "Rp 1.5Jt"},
        {"1.500.000", "Rp 1.5Jt"},
        {"2000000", "Rp 2Jt"},
        {"750000", "Rp 750Rb"},
        {"1000", "Rp 1Rb"},
        {"999", "Rp 999"},
        {"", "Rp 0"},
        {"999999", "Rp 999.999Rb"},
        {"12.345.678", "Rp 12.345678Jt"},
        {"Rp -5,00", "Rp 500"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DX_Response::moneyCell(c.cell), c.shown) << c.cell;
    }
}

class AccountReply : public ProtocolTest {};

TEST_F(AccountReply, DailyStatisticsOrTheirError) {
    // Read by position: the table type is the fifth child and the round the seventh, whatever the
    // element names.
    std::string row = "<map><a/><b/><c/><d/>" + str("Emas") + "<e/>" + str("12") + "</map>";
    request->getUserDailyStats("tok");
    answer(soapReply("<map>" + entry("#result-set-1", "<list>" + row + row + row + "</list>") +
                     entry("#update-count-1", str("many")) + entry("outstartdt", str("2026-01-01")) +
                     entry("userId", str("77")) + "</map>"));
    const auto& stats = mvc->modelUser.userDailyStatsDetails();
    ASSERT_EQ(stats.detail.size(), 3u);
    EXPECT_EQ(stats.detail[0].tableType, "Emas");
    EXPECT_EQ(stats.detail[0].round, "12");
    // "many" is not a number, so the count falls back to 0 and the rest of the reply is still
    // taken.
    EXPECT_EQ(stats.updateCount, 0);
    EXPECT_EQ(mvc->modelUser.userid(), "77");

    request->getUserDailyStats("tok");
    answer(soapReply("<map>" + entry("errorCode", num(9)) +
                     entry("#result-set-1", "<list>" + row + "</list>") + "</map>"));
    EXPECT_EQ(dialogs.only(), "Hubungan dengan server terputus.\n\n(KODE ERROR : 9)");
    // This reply also carries one row, but its error code keeps it out, so the three rows from
    // before stay.
    EXPECT_EQ(mvc->modelUser.userDailyStatsDetails().detail.size(), 3u);
}

TEST_F(AccountReply, AwardHistoryNeedsItsKey) {
    std::string item = "<item>" + num(20) + num(100) + "<cards/>" + str("u") + num(4) + str("d") + num(1) +
                       str("Meja") + num(2) + num(3) + num(0) + "</item>";
    request->readUserHistoryRequest("tok");
    answer(soapReply("<map>" + entry("other", "<list>" + item + "</list>") + "</map>"));
    // The list is well formed but stands under another key, so it is ignored.
    EXPECT_TRUE(mvc->modelUser.awardsHistory().empty());

    request->readUserHistoryRequest("tok");
    answer(soapReply("<map>" + entry("userHistory", "<list>" + item + item + "</list>") + "</map>"));
    ASSERT_EQ(mvc->modelUser.awardsHistory().size(), 2u);
    EXPECT_EQ(mvc->modelUser.awardsHistory()[0].winningTag, 20);
    EXPECT_EQ(mvc->modelUser.awardsHistory()[0].tableName, "Meja");
    EXPECT_EQ(mvc->modelUser.awardsHistory()[0].date2, "");
}

TEST_F(AccountReply, ExtraBonusPromoAndCredit) {
    request->getExtraBonus("tok");
    // The first row is a heading and stays as it is, so its "100" gets no currency. In the row
    // after it only the second cell is shortened: "1.500.000" becomes "Rp 1.5Jt" while "2000" is
    // left alone.
    answer(soapReply("<list><string-array>" + str("Tangan") + str("100") + "</string-array><string-array>" +
                     str("2000") + str("1.500.000") + "</string-array></list>"));
    EXPECT_EQ(mvc->modelInfo.extraBonusStringArray(),
              (std::vector<std::vector<std::string>>{{"Tangan", "100"}, {"2000", "Rp 1.5Jt"}}));

    request->getPromoResult("tok", 1, 2);
    answer(soapReply("<list><map><a/><b/><c/><d/>" + str("12.5") + "</map></list>"));
    EXPECT_DOUBLE_EQ(mvc->modelInfo.myPoint(), 12.5);
    request->getPromoResult("tok", 1, 2);
    answer(soapReply("<list><map><a/></map></list>"));
    // The points are the fifth child of the map; when it is missing the value becomes NaN, not
    // zero.
    EXPECT_TRUE(std::isnan(mvc->modelInfo.myPoint()));

    mvc->controllerUser.setCredit(1000);
    request->userIsCreditModified("tok");
    // The addition goes on top of the credit held, 1000 + 500 = 1500. The status of 0 in the same
    // reply adds a second dialog and does not undo the addition.
    answer(soapReply("<map>" + entry("gameCreditAddition", num(500)) + entry("status", num(0)) + "</map>"));
    EXPECT_EQ(mvc->modelUser.gameCredit(), 1500);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text, "500 kredit telah berhasil ditambahkan ke total kredit anda.");
    EXPECT_EQ(dialogs.shown[1].text, "Hubungan dengan server terputus.");
}

TEST_F(AccountReply, FormsShowTheServersTexts) {
    request->saveBankAccount("tok", 3, "Budi", "123");
    EXPECT_NE(http.last().body.find("<entry><string>inBank</string><int>3</int></entry>"), std::string::npos);
    answer(soapReply("<map>" + entry("errorCode", str("0")) + "</map>"));
    EXPECT_EQ(dialogs.shown.back().button, "Ya");
    dialogs.pressOK();

    request->requestCreditWithdrawal({"a", "b", "c", "d"});
    answer(
        soapReply("<map>" +
                  entry("creditToBankAccountResult", "<map>" + entry("message", str("Dana <b>dikirim</b>")) +
                                                         entry("errorCode", num(0)) + "</map>") +
                  "</map>"));
    // The message sits in a map inside the reply's map, and its markup is stripped before it is
    // shown.
    EXPECT_EQ(dialogs.shown.back().text, "Dana dikirim");

    // Every form value is "v", so the name in the dialog can only have come from the controller.
    mvc->controllerGuest.setUsername("pemain07");
    request->submitPlayerRegistrationFormData(std::vector<std::string>(9, "v"));
    answer(soapReply("<hashtable>" + entry("errorCode", num(0)) + "</hashtable>"));
    EXPECT_NE(dialogs.shown.back().text.find("pemain07"), std::string::npos);
}

}  // namespace
}  // namespace protocol_test
