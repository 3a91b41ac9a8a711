#include <gtest/gtest.h>

#include "components/DX_ExitQuestion.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRed = 0xFF0000;

DX_ExitState seatedAt(std::optional<std::vector<DX_ExitTable>> tables, int numOfBet = 0) {
    DX_ExitState state;
    state.token = "T";
    state.subToken = "S";
    state.tables = std::move(tables);
    state.numOfBet = numOfBet;
    return state;
}

const std::vector<DX_ExitTable> kTwo(int a, int b) {
    return {{"S1", a}, {"S2", b}};
}

TEST(ExitQuestion, EachStateAsksItsQuestionAndLeavesOnlyTheTablesWithoutBets) {
    struct Case {
        const char* name;
        DX_ExitState state;
        const char* loginText;
        std::uint32_t loginColour;
        DX_LogoutCall loginCall;
        const char* quitText;
        std::uint32_t quitColour;
        DX_LogoutCall quitCall;
    };
    DX_ExitState lobby;
    lobby.token = "T";
    const Case cases[] = {
        {"no table",
         lobby,
         "Apakah anda ingin kembali ke layar login?",
         kWhite,
         {"T"},
         "Apakah anda ingin keluar dari permainan?",
         kWhite,
         {"T", "null", "null", false, false, true}},
        {"two without bets",
         seatedAt(kTwo(0, 0)),
         "APAKAH ANDA INGIN MENINGGALKAN KEDUA MEJA DAN KEMBALI KE LAYAR LOGIN?",
         kRed,
         {"T", "S1", "S2", true, true},
         "APAKAH ANDA INGIN MENINGGALKAN KEDUA MEJA DAN KELUAR PERMAINAN?",
         kRed,
         {"T", "S1", "S2", true, true, true}},
        {"two with bets",
         seatedAt(kTwo(1, 2)),
         "Apakah anda ingin menggantung kedua meja dan kembali ke layar login?",
         kWhite,
         {"T", "S1", "S2"},
         "Apakah anda ingin menggantung kedua meja dan keluar permainan?",
         kWhite,
         {"T", "S1", "S2", false, false, true}},
        {"bets at the second only",
         seatedAt(kTwo(0, 1)),
         "Apakah anda ingin meninggalkan meja pertama & menggantung meja kedua dan kembali ke layar login?",
         kRed,
         {"T", "S1", "S2", true, false},
         "Apakah anda ingin meninggalkan meja pertama & menggantung meja kedua dan keluar permainan?",
         kRed,
         {"T", "S1", "S2", true, false, true}},
        {"bets at the first only",
         seatedAt(kTwo(3, 0)),
         "Apakah anda ingin meninggalkan meja kedua & menggantung meja pertama dan kembali ke layar login?",
         kRed,
         {"T", "S1", "S2", false, true},
         "Apakah anda ingin meninggalkan meja kedua & menggantung meja pertama dan keluar permainan?",
         kRed,
         {"T", "S1", "S2", false, true, true}},
        {"one without bets",
         seatedAt(std::nullopt),
         "APAKAH ANDA INGIN MENINGGALKAN MEJA DAN KEMBALI KE LAYAR LOGIN?",
         kRed,
         {"T", "S", "null", true},
         "Apakah anda ingin meninggalkan meja dan keluar dari permainan?",
         kWhite,
         {"T", "S", "null", true, false, true}},
        {"one with bets",
         seatedAt(std::vector<DX_ExitTable>{{"S", 2}}, 2),
         "Apakah anda ingin menggantung meja dan kembali ke layar login?",
         kWhite,
         {"T", "S"},
         "Apakah anda ingin menggantung meja dan keluar dari permainan?",
         kWhite,
         {"T", "S", "null", false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DX_ExitQuestion login = logoutQuestion(c.state);
        EXPECT_EQ(login.title, "KELUAR");
        EXPECT_EQ(login.text, c.loginText);
        EXPECT_EQ(login.colour, c.loginColour);
        EXPECT_EQ(login.logout, c.loginCall);
        const DX_ExitQuestion quit = backKeyQuestion(c.state);
        EXPECT_EQ(quit.title, "KELUAR");
        EXPECT_EQ(quit.text, c.quitText);
        EXPECT_EQ(quit.colour, c.quitColour);
        EXPECT_EQ(quitLogout(c.state), c.quitCall);
    }
}

TEST(ExitQuestion, WithoutALoginTheApplicationExitsAtOnce) {
    const DX_ExitState loggedOut;
    const DX_ExitQuestion window = logoutQuestion(loggedOut);
    EXPECT_EQ(window.title, "KONFIRMASI");
    EXPECT_EQ(window.text, "Apakah anda ingin keluar dari permainan?");
    EXPECT_FALSE(window.logout);
    EXPECT_EQ(backKeyQuestion(loggedOut).text, "Apakah anda ingin keluar dari permainan?");
    EXPECT_FALSE(quitLogout(loggedOut));
    // The menubar skips the login test: a player on the main screen is logged in.
    EXPECT_EQ(logoutQuestion(loggedOut, false).text, "Apakah anda ingin kembali ke layar login?");
}

TEST(ExitQuestion, TheWindowClosesAtOnceOnlyWithNothingAtStakeAndNoSeat) {
    DX_ExitState lobby;
    lobby.token = "T";
    EXPECT_TRUE(windowMayClose(lobby));
    DX_ExitState credit = lobby;
    credit.activeTableCredit = 5;
    EXPECT_FALSE(windowMayClose(credit));
    EXPECT_FALSE(windowMayClose(seatedAt(std::nullopt)));
}

}  // namespace
