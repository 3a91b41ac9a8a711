#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "mvc/details/DX_UserAwardHistoryDetails.h"
#include "mvc/details/DX_UserDailyStatsDetails.h"
#include "tools/DX_Const.h"
#include "tools/DX_Converter.h"
#include "tools/DX_Messages.h"

namespace {

// Every text the player reads that has a fixed wording, exactly as it must stand.
TEST(Texts, StandAsThePlayerReadsThem) {
    struct Case {
        const char* name;
        std::string text, expected;
    };
#define TEXT(constant, expected) \
    { #constant, DX_Messages::constant, expected }
    const Case cases[] = {
        TEXT(TITLE_ABOUT, "Mengenai"),
        TEXT(TITLE_PROMO, "PROMO"),
        TEXT(TITLE_ANNOUNCEMENT, "Pengumuman"),
        TEXT(TITLE_GAME_SETTING, "Pengaturan Permainan"),
        TEXT(TITLE_EXTRA_BONUS, "Bonus Ekstra"),
        TEXT(TITLE_GLOBAL_AWARD_HISTORY, "Riwayat Hadiah Global"),
        TEXT(TITLE_LOBBY, "Lobi"),
        TEXT(TITLE_DEVELOPER, "DEVELOPER REVIEW ONLY"),
        TEXT(TITLE_LOGIN, "Login"),
        TEXT(TITLE_PLAYER_STATISTIC, "Statistik Pemain"),
        TEXT(TITLE_TABLE_HISTORY, "Riwayat Meja"),
        TEXT(TITLE_TABLE_LIST, "Daftar Meja"),
        TEXT(TITLE_USER_AWARD_HISTORY, "Riwayat Hadiah Pemain"),
        TEXT(TEXTFIELD_LOGGED_AS, "Log masuk sebagai"),
        TEXT(TEXTFIELD_CREDITS, "Kredit"),
        TEXT(TEXTFIELD_YOUR_POINT, "Poin Anda"),
        TEXT(TEXTFIELD_USERNAME, "ID Pemain"),
        TEXT(TEXTFIELD_SFX, "Suara"),
        TEXT(TEXTFIELD_EXTRA_BONUS_DESC,
             "*Bonus ekstra hanya diberikan jika kondisi beli full terpenuhi. (Rb = Ribu, Jt = Juta)"),
        TEXT(TEXTFIELD_INGAME_CREDIT, "KREDIT"),
        TEXT(TEXTFIELD_INGAME_PROMO_BALANCE, "SALDO BONUS"),
        TEXT(TEXTFIELD_NICKNAME, "Nama Samaran"),
        TEXT(TEXTFIELD_NAME, "Nama"),
        TEXT(TEXTFIELD_PASSWORD, "Kata Sandi"),
        TEXT(TEXTFIELD_INLOGIN_REGISTER, "REGISTRASI"),
        TEXT(TEXTFIELD_INLOGIN_LOGIN, "MASUK"),
        TEXT(TEXTFIELD_INLOGIN_QUIT, "KELUAR"),
        TEXT(TEXTFIELD_NICKNAME_DESC, "*Nama Samaran adalah nama yang akan ditampilkan di meja permainan"),
        TEXT(TEXTFIELD_NICKNAME_LABEL, "Silakan masukan nama samaran yang anda inginkan"),
        TEXT(TEXTFIELD_USER_ID, "ID Pemain"),
        TEXT(TEXTFIELD_TODAY, "Hari Ini"),
        TEXT(TEXTFIELD_PERIOD, "Periode"),
        TEXT(TEXTFIELD_DETAIL_HISTORY, "Rincian Riwayat"),
        TEXT(TEXTFIELD_TABLE, "Meja"),
        TEXT(TEXTFIELD_TIME, "Waktu"),
        TEXT(TEXTFIELD_TYPE, "Tipe"),
        TEXT(TEXTFIELD_PLAYER, "Pemain"),
        TEXT(TEXTFIELD_SCORE, "Skor"),
        TEXT(TEXTFIELD_STEP, "Step"),
        TEXT(BUTTON_OK, "OK"),
        TEXT(BUTTON_REFRESH, "PERBARUI"),
        TEXT(BUTTON_ON, "ON"),
        TEXT(BUTTON_OFF, "OFF"),
        TEXT(BUTTON_PREV, "<<"),
        TEXT(BUTTON_NEXT, ">>"),
        TEXT(BUTTON_BACK, "Kembali"),
        TEXT(BUTTON_HISTORY, "RIWAYAT"),
        TEXT(BUTTON_CONFIRM, "MASUK"),
        TEXT(MENU_BANK, "BANK"),
        TEXT(MENU_LOBBY, "LOBI"),
        TEXT(MENU_TABLE_LIST, "DAFTAR MEJA"),
        TEXT(MENU_GAME, "MAIN"),
        TEXT(MENU_HISTORY, "RIWAYAT"),
        TEXT(MENU_CHAT, "CHAT"),
        TEXT(MENU_SWAP, "GANTI MEJA"),
        TEXT(MENU_OPTION, "PENGATURAN"),
        TEXT(MENU_LOGOUT, "LOGOUT"),
        TEXT(MENU_USER_AWARD_HISTORY, "RIWAYAT HADIAH PEMAIN"),
        TEXT(MENU_GLOBAL_AWARD_HISTORY, "RIWAYAT HADIAH GLOBAL"),
        TEXT(MENU_USER_DAILY_STATS, "STATISTIK HARIAN PEMAIN"),
        TEXT(MENU_DEPOSIT_NOTIFICATION, "NOTIFIKASI DEPOSIT"),
        TEXT(MENU_CREDIT_CANCELATION, "CANCEL KREDIT"),
        TEXT(MENU_CHANGE_THEME, "UBAH TEMA"),
        TEXT(MENU_CHANGE_PASSWORD, "UBAH SANDI"),
        TEXT(MENU_HOW_TO_PLAY, "CARA BERMAIN"),
        TEXT(MENU_ABOUT, "PROFIL"),
        TEXT(MENU_EXTRA_BONUS, "TABEL BONUS EKSTRA"),
        TEXT(MENU_GAME_SETTING, "PENGATURAN PERMAINAN"),
        TEXT(POPUP_TITLE_ERROR, "NOTIFIKASI"),
        TEXT(POPUP_TITLE_NOTIFICATION, "NOTIFIKASI"),
        TEXT(POPUP_TITLE_EXIT, "KELUAR"),
        TEXT(POPUP_TITLE_CONFIRMATION, "KONFIRMASI"),
        TEXT(POPUP_TITLE_OFFLINE, "OFFLINE"),
        TEXT(ERROR_NICKNAME_NULL, "Nama samaran tidak boleh kosong."),
        TEXT(ERROR_NICKNAME_LENGTH_TOO_SHORT,
             "Nama samaran terlalu pendek, panjang minimum adalah 3 karakter"),
        TEXT(ERROR_NICKNAME_LENGTH_TOO_LONG,
             "Nama samaran terlalu panjang, panjang maksimum adalah 12 karakter"),
        TEXT(ERROR_HAS_ANOTHER_GAME, "Anda mempunyai permainan di meja lain."),
        TEXT(ERROR_HAS_ANOTHER_TWO_GAME, "Kosongkan meja untuk berpindah ke meja lain."),
        TEXT(ERROR_AUTH_FAILED, "Gagal otentikasi untuk chatting."),
        TEXT(ERROR_OP_OFFLINE,
             "Mohon maaf, seluruh operator kami sedang offline, silakan hubungi agen anda jika anda "
             "membutuhkan bantuan."),
        TEXT(ERROR_CONNECT_SERVER,
             "Gagal melakukan validasi versi terhadap aplikasi permainan. Untuk mencoba kembali, silakan "
             "jalankan kembali aplikasi permainan."),
        TEXT(ERROR_CONNECT_UPDATE_SERVER,
             "Gagal menghubungi server pembaruan aplikasi permainan. Untuk mencoba kembali, silakan jalankan "
             "kembali aplikasi permainan."),
        TEXT(ERROR_DISCONNECTED_FROM_SERVER, "Hubungan dengan server terputus."),
        TEXT(ERROR_UNVERIFIED_BANK_ACCOUNT,
             "Mohon maaf, kami tidak dapat memproses permintaan cancel kredit anda. Silakan menunggu sampai "
             "nomor rekening anda tervalidasi."),
        TEXT(ERROR_BANK_ACC_NOT_SUPPORTED, "Bank tujuan tidak terdaftar."),
        TEXT(ERROR_TABLE_OCCUPIED, "Mohon maaf, meja sudah terisi pemain."),
        TEXT(NOTIF_INSUFFICIENT_CREDIT, "Kredit tidak mencukupi. Silakan tambahkan kredit anda."),
        TEXT(NOTIF_CREDIT_CANCELATION,
             "Untuk melakukan cancel kredit, silakan keluar dari permainan, lalu login kembali."),
        TEXT(NOTIF_MAX_TABLE_CREDIT, "Kredit meja sudah mencapai batas maksimum yang diijinkan."),
        TEXT(NOTIF_USERNAME_EMAIL_EMPTY, "ID pemain dan sandi tidak boleh dikosongkan."),
        TEXT(NOTIF_SUCCESS_UPDATE_ACC_NUMBER,
             "Nomor rekening berhasil disimpan. Proses validasi terhadap nomor rekening akan segera "
             "dilakukan."),
        TEXT(NOTIF_REGISTRATION_SUCCESS,
             "Proses registrasi anda berhasil.\nAnda dapat segera login ke permainan.\nID Pemain: {user}"),
        TEXT(NOTIF_CREDIT_SUCCESSFULLY_ADDED,
             "{value} kredit telah berhasil ditambahkan ke total kredit anda."),
        TEXT(CNFRM_CHANGE_TABLE, "Apakah anda ingin pindah meja?"),
        TEXT(CNFRM_ADD_SECOND_TABLE, "Apakah anda ingin membuka meja kedua?"),
        TEXT(CNFRM_EXIT_GAME, "Apakah anda ingin keluar dari permainan?"),
        TEXT(CNFRM_EXIT_GAME_PLUS_TABLE, "Apakah anda ingin meninggalkan meja dan keluar dari permainan?"),
        TEXT(CNFRM_EXIT_GAME_WITH_TABLE, "Apakah anda ingin menggantung meja dan keluar dari permainan?"),
        TEXT(EXIT_CONFIRMATION, "Apakah anda ingin kembali ke layar login?"),
        TEXT(EXIT_CONFIRMATION_WITH_TABLE, "Apakah anda ingin menggantung meja dan kembali ke layar login?"),
        TEXT(EXIT_CONFIRMATION_PLUS_TABLE, "APAKAH ANDA INGIN MENINGGALKAN MEJA DAN KEMBALI KE LAYAR LOGIN?"),
        TEXT(EXIT_BOTH_TABLE, "APAKAH ANDA INGIN MENINGGALKAN KEDUA MEJA DAN KEMBALI KE LAYAR LOGIN?"),
        TEXT(EXIT_A_TABLE,
             "Apakah anda ingin meninggalkan meja pertama & menggantung meja kedua dan kembali ke layar "
             "login?"),
        TEXT(EXIT_B_TABLE,
             "Apakah anda ingin meninggalkan meja kedua & menggantung meja pertama dan kembali ke layar "
             "login?"),
        TEXT(EXIT_BOTH_TABLE2, "APAKAH ANDA INGIN MENINGGALKAN KEDUA MEJA DAN KELUAR PERMAINAN?"),
        TEXT(EXIT_A_TABLE2,
             "Apakah anda ingin meninggalkan meja pertama & menggantung meja kedua dan keluar permainan?"),
        TEXT(EXIT_B_TABLE2,
             "Apakah anda ingin meninggalkan meja kedua & menggantung meja pertama dan keluar permainan?"),
        TEXT(HOLD_BOTH_TABLE, "Apakah anda ingin menggantung kedua meja dan kembali ke layar login?"),
        TEXT(HOLD_BOTH_TABLE2, "Apakah anda ingin menggantung kedua meja dan keluar permainan?"),
        TEXT(QUIT_TABLE_A, "Apakah anda ingin keluar meja pertama dan melanjutkan meja kedua?"),
        TEXT(QUIT_TABLE_B, "Apakah anda ingin keluar meja kedua dan melanjutkan meja pertama?"),
        TEXT(QUIT_TABLE_A_DISABLE, "Anda harus mengosongkan meja pertama terlebih dahulu"),
        TEXT(QUIT_TABLE_B_DISABLE, "Anda harus mengosongkan meja kedua terlebih dahulu"),
    };
#undef TEXT
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, c.expected) << c.name;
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
