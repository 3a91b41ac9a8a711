#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "mvc/details/DX_UserAwardHistoryDetails.h"
#include "mvc/details/DX_UserDailyStatsDetails.h"
#include "tools/DX_Const.h"
#include "tools/DX_Converter.h"
#include "tools/DX_Messages.h"

namespace {

TEST(Texts, StandAsThePlayerReadsThem) {
    struct Case {
        std::string text, expected;
    };
    const Case cases[] = {
        {DX_Messages::POPUP_TITLE_ERROR, "NOTIFIKASI"},
        {DX_Messages::POPUP_TITLE_NOTIFICATION, "NOTIFIKASI"},
        {DX_Messages::TEXTFIELD_INLOGIN_LOGIN, DX_Messages::BUTTON_CONFIRM},
        {DX_Messages::ERROR_DISCONNECTED_FROM_SERVER, "Hubungan dengan server terputus."},
        {DX_Messages::ERROR_NICKNAME_LENGTH_TOO_SHORT,
         "Nama samaran terlalu pendek, panjang minimum adalah 3 karakter"},
        {DX_Messages::EXIT_BOTH_TABLE2, "APAKAH ANDA INGIN MENINGGALKAN KEDUA MEJA DAN KELUAR PERMAINAN?"},
        {DX_Messages::NOTIF_REGISTRATION_SUCCESS,
         "Proses registrasi anda berhasil.\nAnda dapat segera login ke permainan.\nID Pemain: {user}"},
        {DX_Messages::NOTIF_CREDIT_SUCCESSFULLY_ADDED,
         "{value} kredit telah berhasil ditambahkan ke total kredit anda."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST(HandNames, NameEveryCodeAndNothingBeyond) {
    struct Case {
        std::int32_t code;
        std::string_view name;
    };
    const Case cases[] = {{0, "NONE"},
                          {2, "PAIR OF A"},
                          {19, "FULLHOUSE A"},
                          {25, "STRAIGHT FLUSH 7"},
                          {34, "ROYAL FLUSH 7 MURNI"},
                          {-1, "NONE"},
                          {35, "NONE"},
                          {99, "NONE"}};
    for (const Case& c : cases) {
        EXPECT_EQ(DX_Converter::convertWinningIndexToName(c.code), c.name) << c.code;
    }

    EXPECT_EQ(DX_Const::INDONESIAN_TEXT[25], "STRAIGHT SERI 7");
    EXPECT_EQ(DX_Const::ENGLISH_TEXT[25], "STRAIGHT FLUSH SEVEN");
    std::vector<int> differing;
    for (int code = 0; code <= 34; ++code) {
        if (DX_Const::INDONESIAN_TEXT[code] != DX_Const::ENGLISH_TEXT[code]) {
            differing.push_back(code);
        }
    }
    EXPECT_EQ(differing, (std::vector<int>{21, 22, 24, 25, 26, 28, 29, 32, 33, 34}));
}

TEST(HistoryRecords, DeriveKickersAndNames) {
    DX_UserAwardHistoryDetails record;
    for (auto [tag, kicks] : {std::pair{27, false}, {28, true}, {34, false}, {0, true}, {99, true}}) {
        record.winningTag = tag;
        EXPECT_EQ(record.doKicker(), kicks) << tag;
    }
    EXPECT_EQ(record.winningString(), "NONE");
    record.winningTag = 31;
    const std::string trace = record.toString();
    EXPECT_EQ(trace.substr(0, 26), "winning = 31 , ROYAL FLUSH");
    EXPECT_EQ(std::count(trace.begin(), trace.end(), '\n'), 10);

    DX_UserDailyStatsDetails stats;
    stats.detail.push_back({"Emas", "12"});
    stats.outStartDate = "2026-01-02";
    stats.reset();
    EXPECT_TRUE(stats.detail.empty());
    EXPECT_EQ(stats.outStartDate, "");
}

}  // namespace
