#pragma once

/// Every fixed text that the player reads, in Indonesian. Texts are used exactly as they
/// stand: letter case, punctuation and a missing full stop included. "{user}" and "{value}"
/// are placeholders that the caller replaces, literally and at every occurrence.
struct DX_Messages {
    // Titles of views and screens.
    static constexpr const char* TITLE_ABOUT = "Mengenai";
    static constexpr const char* TITLE_PROMO = "PROMO";
    static constexpr const char* TITLE_ANNOUNCEMENT = "Pengumuman";
    static constexpr const char* TITLE_GAME_SETTING = "Pengaturan Permainan";
    static constexpr const char* TITLE_EXTRA_BONUS = "Bonus Ekstra";
    static constexpr const char* TITLE_GLOBAL_AWARD_HISTORY = "Riwayat Hadiah Global";
    static constexpr const char* TITLE_LOBBY = "Lobi";
    static constexpr const char* TITLE_DEVELOPER = "DEVELOPER REVIEW ONLY";
    static constexpr const char* TITLE_LOGIN = "Login";
    static constexpr const char* TITLE_PLAYER_STATISTIC = "Statistik Pemain";
    static constexpr const char* TITLE_TABLE_HISTORY = "Riwayat Meja";
    static constexpr const char* TITLE_TABLE_LIST = "Daftar Meja";
    static constexpr const char* TITLE_USER_AWARD_HISTORY = "Riwayat Hadiah Pemain";
    static constexpr const char* TITLE_CAPTCHA = "Kode Verifikasi";
    static constexpr const char* TITLE_CHANGE_PASSWORD = "Ubah Kata Sandi";
    static constexpr const char* TITLE_DEPOSIT_FORM = "Formulir Deposit";
    static constexpr const char* TITLE_FORGOT_PASSWORD_FORM = "Lupa Kata Sandi";
    static constexpr const char* TITLE_HOW_TO_PLAY = "Cara Bermain";
    static constexpr const char* TITLE_REGISTER = "Registrasi";
    static constexpr const char* TITLE_CREDIT_CANCELLATION_FORM = "Formulir Cancel Kredit";
    static constexpr const char* TITLE_REGISTER_BANK_ACC_FORM = "Formulir Pendaftaran Rekening Bank";

    // Labels of fields and columns, and the placeholder texts of input fields.
    static constexpr const char* TEXTFIELD_LOGGED_AS = "Log masuk sebagai";
    static constexpr const char* TEXTFIELD_CREDITS = "Kredit";
    static constexpr const char* TEXTFIELD_YOUR_POINT = "Poin Anda";
    static constexpr const char* TEXTFIELD_USERNAME = "ID Pemain";
    static constexpr const char* TEXTFIELD_SFX = "Suara";
    static constexpr const char* TEXTFIELD_EXTRA_BONUS_DESC =
        "*Bonus ekstra hanya diberikan jika kondisi beli full terpenuhi. (Rb = Ribu, Jt = Juta)";
    static constexpr const char* TEXTFIELD_INGAME_CREDIT = "KREDIT";
    static constexpr const char* TEXTFIELD_INGAME_PROMO_BALANCE = "SALDO BONUS";
    static constexpr const char* TEXTFIELD_NICKNAME = "Nama Samaran";
    static constexpr const char* TEXTFIELD_NAME = "Nama";
    static constexpr const char* TEXTFIELD_PASSWORD = "Kata Sandi";
    static constexpr const char* TEXTFIELD_INLOGIN_REGISTER = "REGISTRASI";
    static constexpr const char* TEXTFIELD_INLOGIN_LOGIN = "MASUK";
    static constexpr const char* TEXTFIELD_INLOGIN_QUIT = "KELUAR";
    static constexpr const char* TEXTFIELD_NICKNAME_DESC =
        "*Nama Samaran adalah nama yang akan ditampilkan di meja permainan";
    static constexpr const char* TEXTFIELD_NICKNAME_LABEL = "Silakan masukan nama samaran yang anda inginkan";
    static constexpr const char* TEXTFIELD_USER_ID = "ID Pemain";
    static constexpr const char* TEXTFIELD_TODAY = "Hari Ini";
    static constexpr const char* TEXTFIELD_PERIOD = "Periode";
    static constexpr const char* TEXTFIELD_DETAIL_HISTORY = "Rincian Riwayat";
    static constexpr const char* TEXTFIELD_TABLE = "Meja";
    static constexpr const char* TEXTFIELD_TIME = "Waktu";
    static constexpr const char* TEXTFIELD_TYPE = "Tipe";
    static constexpr const char* TEXTFIELD_PLAYER = "Pemain";
    static constexpr const char* TEXTFIELD_SCORE = "Skor";
    static constexpr const char* TEXTFIELD_STEP = "Step";
    static constexpr const char* TEXTFIELD_OLD_PASSWORD = "Kata Sandi Lama";
    static constexpr const char* TEXTFIELD_NEW_PASSWORD = "Kata Sandi Baru";
    static constexpr const char* TEXTFIELD_VERIFY_PASSWORD = "Ulangi Kata Sandi Baru";
    static constexpr const char* TEXTFIELD_WARNING = "Peringatan";
    static constexpr const char* TEXTFIELD_ACCOUNT_NAME = "Nama Pemilik Rekening";
    static constexpr const char* TEXTFIELD_ACCOUNT_NUMBER = "Nomor Rekening";
    static constexpr const char* TEXTFIELD_BANK = "Bank";
    static constexpr const char* TEXTFIELD_AMOUNT = "Jumlah";
    static constexpr const char* TEXTFIELD_RESET_CODE = "Kode Reset";
    static constexpr const char* TEXTFIELD_CONFIRM_PASSWORD = "Konfirmasi Kata Sandi";
    static constexpr const char* TEXTFIELD_RESOLUTION = "Resolusi";
    static constexpr const char* TEXTFIELD_MOBILE_NUMBER = "Nomor Ponsel";
    static constexpr const char* TEXTFIELD_PASSWORD_DESC =
        "*Kata sandi terdiri dari 6 sampai 12 karakter huruf dan angka";
    static constexpr const char* TEXTFIELD_EMAIL = "Email";
    static constexpr const char* TEXTFIELD_INREGISTERBANKACCFORM_WARNING =
        "*Pastikan nama pemilik dan nomor rekening sudah benar. Rekening akan divalidasi sebelum dapat "
        "digunakan.";

    // Button captions.
    static constexpr const char* BUTTON_OK = "OK";
    static constexpr const char* BUTTON_REFRESH = "PERBARUI";
    static constexpr const char* BUTTON_ON = "ON";
    static constexpr const char* BUTTON_OFF = "OFF";
    static constexpr const char* BUTTON_PREV = "<<";
    static constexpr const char* BUTTON_NEXT = ">>";
    static constexpr const char* BUTTON_BACK = "Kembali";
    static constexpr const char* BUTTON_HISTORY = "RIWAYAT";
    static constexpr const char* BUTTON_CONFIRM = "MASUK";
    static constexpr const char* BUTTON_CANCEL = "BATAL";
    static constexpr const char* BUTTON_SUBMIT = "KIRIM";
    static constexpr const char* BUTTON_RESET = "ULANGI";
    static constexpr const char* BUTTON_ALREADY_HAVE_CODE = "SUDAH PUNYA KODE";
    static constexpr const char* BUTTON_XTRA_SMALL = "SANGAT KECIL";
    static constexpr const char* BUTTON_SMALL = "KECIL";
    static constexpr const char* BUTTON_MEDIUM = "SEDANG";
    static constexpr const char* BUTTON_HIGH = "BESAR";
    static constexpr const char* BUTTON_FULL_SCREEN = "LAYAR PENUH";
    static constexpr const char* BUTTON_WINDOWED = "JENDELA";
    static constexpr const char* BUTTON_SKIP = "LEWATI";

    // Entries of the main menu and its sub-menus.
    static constexpr const char* MENU_BANK = "BANK";
    static constexpr const char* MENU_LOBBY = "LOBI";
    static constexpr const char* MENU_TABLE_LIST = "DAFTAR MEJA";
    static constexpr const char* MENU_GAME = "MAIN";
    static constexpr const char* MENU_HISTORY = "RIWAYAT";
    static constexpr const char* MENU_CHAT = "CHAT";
    static constexpr const char* MENU_SWAP = "GANTI MEJA";
    static constexpr const char* MENU_OPTION = "PENGATURAN";
    static constexpr const char* MENU_LOGOUT = "LOGOUT";
    static constexpr const char* MENU_USER_AWARD_HISTORY = "RIWAYAT HADIAH PEMAIN";
    static constexpr const char* MENU_GLOBAL_AWARD_HISTORY = "RIWAYAT HADIAH GLOBAL";
    static constexpr const char* MENU_USER_DAILY_STATS = "STATISTIK HARIAN PEMAIN";
    static constexpr const char* MENU_DEPOSIT_NOTIFICATION = "NOTIFIKASI DEPOSIT";
    static constexpr const char* MENU_CREDIT_CANCELATION = "CANCEL KREDIT";
    static constexpr const char* MENU_CHANGE_THEME = "UBAH TEMA";
    static constexpr const char* MENU_CHANGE_PASSWORD = "UBAH SANDI";
    static constexpr const char* MENU_HOW_TO_PLAY = "CARA BERMAIN";
    static constexpr const char* MENU_ABOUT = "PROFIL";
    static constexpr const char* MENU_EXTRA_BONUS = "TABEL BONUS EKSTRA";
    static constexpr const char* MENU_GAME_SETTING = "PENGATURAN PERMAINAN";

    // Titles of the dialogs.
    static constexpr const char* POPUP_TITLE_ERROR = "NOTIFIKASI";
    static constexpr const char* POPUP_TITLE_NOTIFICATION = "NOTIFIKASI";
    static constexpr const char* POPUP_TITLE_EXIT = "KELUAR";
    static constexpr const char* POPUP_TITLE_CONFIRMATION = "KONFIRMASI";
    static constexpr const char* POPUP_TITLE_OFFLINE = "OFFLINE";

    // Error notices.
    static constexpr const char* ERROR_NICKNAME_NULL = "Nama samaran tidak boleh kosong.";
    static constexpr const char* ERROR_NICKNAME_LENGTH_TOO_SHORT =
        "Nama samaran terlalu pendek, panjang minimum adalah 3 karakter";
    static constexpr const char* ERROR_NICKNAME_LENGTH_TOO_LONG =
        "Nama samaran terlalu panjang, panjang maksimum adalah 12 karakter";
    static constexpr const char* ERROR_HAS_ANOTHER_GAME = "Anda mempunyai permainan di meja lain.";
    static constexpr const char* ERROR_HAS_ANOTHER_TWO_GAME = "Kosongkan meja untuk berpindah ke meja lain.";
    static constexpr const char* ERROR_AUTH_FAILED = "Gagal otentikasi untuk chatting.";
    static constexpr const char* ERROR_OP_OFFLINE =
        "Mohon maaf, seluruh operator kami sedang offline, silakan hubungi agen anda jika anda membutuhkan "
        "bantuan.";
    static constexpr const char* ERROR_CONNECT_SERVER =
        "Gagal melakukan validasi versi terhadap aplikasi permainan. Untuk mencoba kembali, silakan "
        "jalankan kembali aplikasi permainan.";
    static constexpr const char* ERROR_CONNECT_UPDATE_SERVER =
        "Gagal menghubungi server pembaruan aplikasi permainan. Untuk mencoba kembali, silakan jalankan "
        "kembali aplikasi permainan.";
    static constexpr const char* ERROR_DISCONNECTED_FROM_SERVER = "Hubungan dengan server terputus.";
    static constexpr const char* ERROR_UNVERIFIED_BANK_ACCOUNT =
        "Mohon maaf, kami tidak dapat memproses permintaan cancel kredit anda. Silakan menunggu sampai "
        "nomor rekening anda tervalidasi.";
    static constexpr const char* ERROR_BANK_ACC_NOT_SUPPORTED = "Bank tujuan tidak terdaftar.";
    static constexpr const char* ERROR_TABLE_OCCUPIED = "Mohon maaf, meja sudah terisi pemain.";
    static constexpr const char* ERROR_BANK_EMPTY = "Bank tidak boleh kosong.";
    static constexpr const char* ERROR_CREDIT_EMPTY = "Kredit tidak boleh kosong.";
    static constexpr const char* ERROR_INVALID_RESOLUTION = "Resolusi layar tidak didukung.";
    static constexpr const char* ERROR_ID_NULL = "ID pemain tidak boleh kosong.";
    static constexpr const char* ERROR_ID_LENGTH_INVALID = "Panjang ID pemain harus 6 sampai 12 karakter.";
    static constexpr const char* ERROR_PASSWORD_NULL = "Kata sandi tidak boleh kosong.";
    static constexpr const char* ERROR_PASSWORD_LENGTH_INVALID =
        "Panjang kata sandi harus 6 sampai 12 karakter.";
    static constexpr const char* ERROR_CONFPASSWORD_NULL = "Konfirmasi kata sandi tidak boleh kosong.";
    static constexpr const char* ERROR_PASSWORD_NOT_SAME = "Kata sandi dan konfirmasi kata sandi tidak sama.";
    static constexpr const char* ERROR_PASSWORD_INVALID = "Kata sandi hanya boleh berisi huruf dan angka.";
    static constexpr const char* ERROR_PHONE_NULL = "Nomor ponsel tidak boleh kosong.";
    static constexpr const char* ERROR_PHONE_LENGTH_INVALID =
        "Panjang nomor ponsel harus 10 sampai 13 angka.";
    static constexpr const char* ERROR_ACCNUMBER_NULL = "Nomor rekening tidak boleh kosong.";
    static constexpr const char* ERROR_ACCNUMBER_LENGTH_INVALID = "Panjang nomor rekening tidak sesuai.";
    static constexpr const char* ERROR_ACCNAME_NULL = "Nama pemilik rekening tidak boleh kosong.";
    static constexpr const char* ERROR_EMAIL_NULL = "Email tidak boleh kosong.";
    static constexpr const char* ERROR_EMAIL_INVALID = "Format email tidak sah.";
    static constexpr const char* ERROR_HAS_TABLE_CREDIT =
        "Anda masih mempunyai kredit di meja. Silakan kosongkan meja terlebih dahulu.";
    static constexpr const char* ERROR_ZERO_CREDIT = "Kredit anda kosong.";
    static constexpr const char* ERROR_AMOUNT_EMPTY = "Jumlah tidak boleh kosong.";
    static constexpr const char* ERROR_PASSWORD_EMPTY = "Kata sandi tidak boleh kosong.";
    static constexpr const char* ERROR_AMOUNT_INVALID = "Jumlah tidak sah.";
    static constexpr const char* ERROR_ACC_NAME_EMPTY = "Nama rekening tidak boleh kosong.";
    static constexpr const char* ERROR_ACC_NUMBER_EMPTY = "Nomor rekening tidak boleh kosong.";

    // Notices.
    static constexpr const char* NOTIF_INSUFFICIENT_CREDIT =
        "Kredit tidak mencukupi. Silakan tambahkan kredit anda.";
    static constexpr const char* NOTIF_CREDIT_CANCELATION =
        "Untuk melakukan cancel kredit, silakan keluar dari permainan, lalu login kembali.";
    static constexpr const char* NOTIF_MAX_TABLE_CREDIT =
        "Kredit meja sudah mencapai batas maksimum yang diijinkan.";
    static constexpr const char* NOTIF_USERNAME_EMAIL_EMPTY = "ID pemain dan sandi tidak boleh dikosongkan.";
    static constexpr const char* NOTIF_SUCCESS_UPDATE_ACC_NUMBER =
        "Nomor rekening berhasil disimpan. Proses validasi terhadap nomor rekening akan segera dilakukan.";
    static constexpr const char* NOTIF_REGISTRATION_SUCCESS =
        "Proses registrasi anda berhasil.\nAnda dapat segera login ke permainan.\nID Pemain: {user}";
    static constexpr const char* NOTIF_CREDIT_SUCCESSFULLY_ADDED =
        "{value} kredit telah berhasil ditambahkan ke total kredit anda.";
    static constexpr const char* NOTIF_MAXIMUM_CREDIT = "Kredit anda sudah mencapai batas maksimum.";
    static constexpr const char* NOTIF_CONTACT_US = "Hubungi Kami";
    static constexpr const char* NOTIF_CONTACT_US_TEXT =
        "Jika anda membutuhkan bantuan, silakan hubungi agen anda atau layanan pelanggan kami.";

    // Yes-or-no questions.
    static constexpr const char* CNFRM_CHANGE_TABLE = "Apakah anda ingin pindah meja?";
    static constexpr const char* CNFRM_ADD_SECOND_TABLE = "Apakah anda ingin membuka meja kedua?";
    static constexpr const char* CNFRM_EXIT_GAME = "Apakah anda ingin keluar dari permainan?";
    static constexpr const char* CNFRM_EXIT_GAME_PLUS_TABLE =
        "Apakah anda ingin meninggalkan meja dan keluar dari permainan?";
    static constexpr const char* CNFRM_EXIT_GAME_WITH_TABLE =
        "Apakah anda ingin menggantung meja dan keluar dari permainan?";

    // Exit questions, named by the open tables that they leave or hold: back to the login
    // screen (no suffix) or out of the application (suffix 2).
    static constexpr const char* EXIT_CONFIRMATION = "Apakah anda ingin kembali ke layar login?";
    static constexpr const char* EXIT_CONFIRMATION_WITH_TABLE =
        "Apakah anda ingin menggantung meja dan kembali ke layar login?";
    static constexpr const char* EXIT_CONFIRMATION_PLUS_TABLE =
        "APAKAH ANDA INGIN MENINGGALKAN MEJA DAN KEMBALI KE LAYAR LOGIN?";
    static constexpr const char* EXIT_BOTH_TABLE =
        "APAKAH ANDA INGIN MENINGGALKAN KEDUA MEJA DAN KEMBALI KE LAYAR LOGIN?";
    static constexpr const char* EXIT_A_TABLE =
        "Apakah anda ingin meninggalkan meja pertama & menggantung meja kedua dan kembali ke layar login?";
    static constexpr const char* EXIT_B_TABLE =
        "Apakah anda ingin meninggalkan meja kedua & menggantung meja pertama dan kembali ke layar login?";
    static constexpr const char* EXIT_BOTH_TABLE2 =
        "APAKAH ANDA INGIN MENINGGALKAN KEDUA MEJA DAN KELUAR PERMAINAN?";
    static constexpr const char* EXIT_A_TABLE2 =
        "Apakah anda ingin meninggalkan meja pertama & menggantung meja kedua dan keluar permainan?";
    static constexpr const char* EXIT_B_TABLE2 =
        "Apakah anda ingin meninggalkan meja kedua & menggantung meja pertama dan keluar permainan?";

    // Exit questions that hold both open tables.
    static constexpr const char* HOLD_BOTH_TABLE =
        "Apakah anda ingin menggantung kedua meja dan kembali ke layar login?";
    static constexpr const char* HOLD_BOTH_TABLE2 =
        "Apakah anda ingin menggantung kedua meja dan keluar permainan?";

    // Leaving one of two open tables.
    static constexpr const char* QUIT_TABLE_A =
        "Apakah anda ingin keluar meja pertama dan melanjutkan meja kedua?";
    static constexpr const char* QUIT_TABLE_B =
        "Apakah anda ingin keluar meja kedua dan melanjutkan meja pertama?";
    static constexpr const char* QUIT_TABLE_A_DISABLE =
        "Anda harus mengosongkan meja pertama terlebih dahulu";
    static constexpr const char* QUIT_TABLE_B_DISABLE = "Anda harus mengosongkan meja kedua terlebih dahulu";
};
