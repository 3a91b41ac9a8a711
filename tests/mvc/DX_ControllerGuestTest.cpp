#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "MvcFixture.h"
#include "engine/base/RG_Platform.h"
#include "engine/tools/RG_Blowfish.h"
#include "platform/base/MainThreadQueue.h"
#include "platform/codec/Digest.h"
#include "platform/native/NativeServices.h"
#include "platform/net/curl/CurlHttpClient.h"
#include "tools/DX_Messages.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* KEY = "cHJhY3RpY2Uga2V5IG9ubHkgMjAyNg";

/// The operating system as the update sees it: folders are real, programs are not started.
struct FakeNative : platform::NativeServices {
    int exits = 0;
    std::vector<fs::path> launched;
    std::vector<std::string> launchedContents;
    std::vector<std::string> opened;
    std::vector<fs::path> folders;

    void exit() override { ++exits; }
    std::string applicationVersion() const override { return "1.0.0"; }
    std::unique_ptr<platform::TemporaryFolder> createTemporaryFolder() override {
        auto folder = platform::TemporaryFolder::create();
        if (folder) {
            folders.push_back(folder->path());
        }
        return folder;
    }
    bool launch(const fs::path& file, const std::vector<std::string>&) override {
        launched.push_back(file);
        std::ifstream in(file, std::ios::binary);
        launchedContents.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return true;
    }
    bool openUrl(std::string_view url) override {
        opened.emplace_back(url);
        return platform::isBrowsableUrl(url);
    }
    ~FakeNative() override {
        for (const fs::path& folder : folders) {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        }
    }
    /// Files left in the update folders.
    int filesLeft() const {
        int count = 0;
        for (const fs::path& folder : folders) {
            std::error_code ignored;
            if (fs::exists(folder / DX_ControllerGuest::INSTALLER_NAME, ignored)) {
                ++count;
            }
        }
        return count;
    }
};

std::string properties(const std::string& servers = R"(<server ip="127.0.0.1" port="8477" name="latihan"/>)",
                       const std::string& extra = "") {
    return "<update xmlns=\"urn:varno\"><versionNumber>1.0.1</versionNumber><forceUpdate>TRUE</forceUpdate>"
           "<urls><url>http://127.0.0.1:1/a</url><u>http://127.0.0.1:1/b</u></urls><servers>" +
           servers + "</servers><useSSL>true</useSSL>" + extra +
           "<description>Perbaikan</description></update>";
}

std::string enciphered(const std::string& xml) {
    return *RG_Blowfish::encrypt(xml, KEY);
}

/// The client's platform on loopback: a real HTTP client and server, and a main loop that
/// the test turns until what it waits for has happened.
class Update : public MvcTest {
protected:
    Update() {
        // One request per connection, so that stopping the server waits for no idle connection.
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        serving = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) {
            std::this_thread::sleep_for(1ms);
        }
        platformBundle.http = &http;
        platformBundle.native = &native;
        RG_Root::platform = &platformBundle;
    }
    ~Update() override {
        server.stop();
        serving.join();
        RG_Root::platform = nullptr;
        RG_Root::IS_DEVELOPER = true;
        RG_Root::USE_SSL = false;
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    /// A port on which nothing listens.
    std::string closedUrl() const { return "http://127.0.0.1:1/nothing"; }

    void serve(const std::string& path, std::string body, int status = 200) {
        server.Get(path,
                   [body = std::move(body), status](const httplib::Request&, httplib::Response& response) {
                       response.status = status;
                       response.set_content(body, "text/plain");
                   });
    }

    template <class Done>
    void runUntil(Done done, std::chrono::seconds limit = 20s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            loop.drain();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(done()) << "timed out";
    }

    void check(std::vector<std::string> urls) {
        DX_MVC& mvc = hub();
        mvc.controllerGuest.setUpdateURLArr(std::move(urls));
        mvc.controllerGuest.checkLatestVersion();
    }

    platform::MainThreadQueue loop;
    platform::CurlHttpClient http{loop};
    FakeNative native;
    RG_Platform platformBundle;
    httplib::Server server;
    int port = 0;
    std::thread serving;
};

TEST_F(Update, TheCheckFailsOverToTheNextUrlAndAppliesTheFileInOrder) {
    serve("/broken", "Not here", 404);
    serve("/good", " \r\n" +
                       enciphered(properties(
                           R"(<a ip="127.0.0.1" port="8477" name="satu"/>)"
                           R"(<b ip="10.0.0.2" port="80" name="dua"/><c ip="x" port="1" name="tiga"/>)")) +
                       "\n");
    ChangeLog changes(hub().modelGuest);
    bool sslWhenServersCame = false;
    hub().modelGuest.addListener(Model::CHANGE, {this}, [&](platform::Event& event) {
        if (event.text() == "serverURLArr") {
            sslWhenServersCame = RG_Root::USE_SSL;
        }
    });
    check({url("/broken"), url("/good")});
    runUntil([&] { return !hub().modelGuest.descriptionWindows().empty(); });

    const DX_ModelGuest& guest = hub().modelGuest;
    EXPECT_EQ(guest.updateURLIdx(), 2);
    EXPECT_EQ(changes.names, (std::vector<std::string>{"updateURL", "updateURLIdx", "updateURLIdx",
                                                       "latestVersion", "forceUpdate", "installerDigest",
                                                       "fileURL", "serverURLArr", "descriptionWindows"}));
    EXPECT_EQ(guest.latestVersion(), "1.0.1");
    EXPECT_FALSE(guest.forceUpdate());  // Only the exact word counts.
    EXPECT_FALSE(RG_Root::IS_DEVELOPER);
    EXPECT_TRUE(sslWhenServersCame);
    EXPECT_EQ(guest.fileURLArr(), (std::vector<std::string>{"http://127.0.0.1:1/a", "http://127.0.0.1:1/b"}));
    ASSERT_EQ(guest.serverURLArr().size(), 3u);
    EXPECT_EQ(guest.serverURLArr()[1], (DX_ServerEntry{"10.0.0.2", "80", "dua"}));
    EXPECT_TRUE(confirmation.shown.empty());
}

TEST_F(Update, EveryUrlFailingEndsInTheDialogWhoseOkExits) {
    check({closedUrl(), closedUrl()});
    runUntil([&] { return !confirmation.shown.empty(); });
    EXPECT_EQ(hub().modelGuest.updateURLIdx(), 2);
    EXPECT_EQ(confirmation.shown[0].title, "NOTIFIKASI");
    EXPECT_EQ(confirmation.shown[0].text, DX_Messages::ERROR_CONNECT_SERVER);
    EXPECT_FALSE(confirmation.shown[0].showNoButton);
    EXPECT_EQ(confirmation.shown[0].yesLabel, "OK");
    EXPECT_EQ(native.exits, 0);
    confirmation.pressYes();
    EXPECT_EQ(native.exits, 1);

    // Escape closes it too, and without a screen to go back to, that must end the client as well.
    check({closedUrl()});
    runUntil([&] { return confirmation.shown.size() == 2; });
    confirmation.pressNo();
    EXPECT_EQ(native.exits, 2);
}

TEST_F(Update, AnUnreadableBodyIsPassedOverAndSetsNothing) {
    const std::pair<const char*, std::string> bodies[] = {
        {"not Base64", "<update/>"},
        {"empty text", enciphered("")},
        {"not XML", enciphered("versi 1.0.1")},
        {"no urls", enciphered("<update><servers><s ip=\"127.0.0.1\" port=\"1\"/></servers></update>")},
        {"two urls",
         enciphered("<update><urls/><urls/><servers><s ip=\"127.0.0.1\" port=\"1\"/></servers></update>")},
        {"no server", enciphered(properties(""))},
        {"host with a path", enciphered(properties(R"(<s ip="evil.example/x?" port="80"/>)"))},
        {"host with a user", enciphered(properties(R"(<s ip="a@evil.example" port="80"/>)"))},
        {"port with more", enciphered(properties(R"(<s ip="127.0.0.1" port="80/x"/>)"))},
        {"port out of range", enciphered(properties(R"(<s ip="127.0.0.1" port="70000"/>)"))},
    };
    int n = 0;
    for (const auto& [what, body] : bodies) {
        serve("/bad" + std::to_string(n++), body);
    }
    serve("/good", enciphered(properties()));
    std::vector<std::string> urls;
    for (int i = 0; i < n; ++i) {
        urls.push_back(url("/bad" + std::to_string(i)));
    }

    // Every unreadable body moves on to the next URL; the good one at the end applies.
    urls.push_back(url("/good"));
    check(urls);
    runUntil([&] { return !hub().modelGuest.descriptionWindows().empty(); });
    EXPECT_EQ(hub().modelGuest.updateURLIdx(), n + 1);
    EXPECT_EQ(hub().modelGuest.serverURLArr().size(), 1u);

    // One as the last URL ends in the dialog, with nothing set.
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(bodies[i].first);
        confirmation.shown.clear();
        DX_ModelGuest& guest = hub().modelGuest;
        ChangeLog changes(guest);
        guest.updateURLIdx.set(0);
        check({url("/bad" + std::to_string(i))});
        runUntil([&] { return !confirmation.shown.empty(); });
        EXPECT_EQ(confirmation.shown[0].text, DX_Messages::ERROR_CONNECT_SERVER);
        EXPECT_EQ(std::count(changes.names.begin(), changes.names.end(), "serverURLArr"), 0);
        guest.removeListener(Model::CHANGE, {&changes});
    }
}

class Download : public Update {
protected:
    Download() {
        mobile_ = false;
        RG_Root::IS_MOBILE = false;
    }

    void serveInstaller(const std::string& path, std::string bytes) {
        server.Get(path, [bytes = std::move(bytes)](const httplib::Request&, httplib::Response& response) {
            response.set_content(bytes, "application/octet-stream");
        });
    }

    void start(std::vector<std::string> urls, const std::string& digest) {
        DX_ControllerGuest& guest = hub().controllerGuest;
        guest.setInstallerDigest(digest);
        guest.setFileURLArr(urls);
        guest.downloadUpdate(urls.front());
    }

    bool ended() const { return !native.launched.empty() || !confirmation.shown.empty(); }
};

TEST_F(Download, ReportsProgressAndStartsAnInstallerWhoseDigestMatches) {
    const std::string installer(300'000, 'x');
    serveInstaller("/installer", installer);
    std::vector<double> progress;
    hub().modelGuest.addListener(Model::CHANGE, {this}, [&](platform::Event& event) {
        if (event.text() == "percentDone") {
            progress.push_back(hub().modelGuest.percentDone());
        }
    });

    start({url("/installer")}, [&] {
        std::string digest = platform::sha256Hex(installer);
        std::transform(digest.begin(), digest.end(), digest.begin(), ::toupper);  // Letter case is no matter.
        return digest;
    }());
    EXPECT_EQ(hub().modelGuest.fileURLIdx(), 1);
    runUntil([&] { return ended(); });

    ASSERT_EQ(native.launched.size(), 1u);
    EXPECT_EQ(native.launched[0].filename(), "Quellan77.exe");
    EXPECT_EQ(native.launchedContents[0], installer);
    EXPECT_EQ(native.exits, 1);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 100);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(DX_ControllerGuest::percentOf(1234, 5000), 24.68);
    EXPECT_EQ(DX_ControllerGuest::percentOf(2, 3), 66.66);
    EXPECT_EQ(DX_ControllerGuest::percentOf(5, 0), 0);
}

TEST_F(Download, FailsOverAndNeverStartsAFileWithTheWrongDigest) {
    const std::string installer = "MZ installer";
    serveInstaller("/installer", installer);
    serve("/gone", "", 500);

    // The first URL fails, the second brings the right file.
    start({url("/gone"), url("/installer")}, platform::sha256Hex(installer));
    runUntil([&] { return ended(); });
    EXPECT_EQ(native.launched.size(), 1u);
    EXPECT_EQ(hub().modelGuest.fileURLIdx(), 2);

    // Both bring a file that is not the one named: deleted, never started, then the dialog.
    native.launched.clear();
    native.exits = 0;
    hub().controllerGuest.setFileURLIdx(0);
    start({url("/installer"), url("/installer")}, platform::sha256Hex("another installer"));
    runUntil([&] { return ended(); });
    EXPECT_TRUE(native.launched.empty());
    EXPECT_EQ(native.filesLeft(), 1);  // Only the one started earlier.
    ASSERT_EQ(confirmation.shown.size(), 1u);
    EXPECT_EQ(confirmation.shown[0].text, DX_Messages::ERROR_CONNECT_UPDATE_SERVER);
    EXPECT_EQ(hub().modelGuest.percentDone(), 0);
    confirmation.pressYes();
    EXPECT_EQ(native.exits, 1);
}

TEST_F(Download, AFailedWriteCountsAsAFailedDownloadAndLeavesNoFile) {
    serveInstaller("/installer", std::string(4'000'000, 'x'));
    // Writes past 1 MB fail with EFBIG, as on a full disk.
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    struct rlimit small = old;
    small.rlim_cur = 1'000'000;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);

    start({url("/installer"), url("/installer")}, platform::sha256Hex(std::string(4'000'000, 'x')));
    runUntil([&] { return ended(); });
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(native.launched.empty());
    EXPECT_EQ(native.folders.size(), 2u);
    EXPECT_EQ(native.filesLeft(), 0);
    ASSERT_EQ(confirmation.shown.size(), 1u);
    EXPECT_EQ(confirmation.shown[0].text, DX_Messages::ERROR_CONNECT_UPDATE_SERVER);
}

long peakResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return 0;
}

TEST_F(Download, StreamsALargeInstallerWithoutHoldingIt) {
    static constexpr std::size_t SIZE = 256u << 20;
    static constexpr std::size_t CHUNK = 64u << 10;
    server.Get("/large", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(SIZE, "application/octet-stream",
                                      [](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                          static const std::string chunk(CHUNK, 'z');
                                          sink.write(chunk.data(), std::min(length, CHUNK));
                                          (void)offset;
                                          return true;
                                      });
    });
    const long before = peakResidentKilobytes();
    start({url("/large")}, std::string(64, '0'));
    runUntil([&] { return ended(); }, 120s);
    const long grown = peakResidentKilobytes() - before;

    EXPECT_TRUE(native.launched.empty());  // The digest is not the file's.
    EXPECT_LT(grown, 64 * 1024) << "peak resident size grew by " << grown << " kB for a 256 MB download";
    std::cout << "peak resident growth for 256 MB: " << grown << " kB\n";
}

TEST_F(Download, OnMobileTheBrowserTakesTheUrlAndTheClientExits) {
    RG_Root::IS_MOBILE = true;
    hub().controllerGuest.setFileURLArr({"https://127.0.0.1/app.apk"});
    hub().controllerGuest.downloadUpdate("https://127.0.0.1/app.apk");
    EXPECT_EQ(native.opened, std::vector<std::string>{"https://127.0.0.1/app.apk"});
    EXPECT_EQ(native.exits, 1);
    EXPECT_EQ(hub().modelGuest.fileURLIdx(), 0);

    // No URL, or one no browser should open, ends in the dialog instead.
    hub().controllerGuest.downloadUpdate("");
    EXPECT_EQ(native.exits, 1);
    ASSERT_EQ(confirmation.shown.size(), 1u);
    EXPECT_EQ(confirmation.shown[0].text, DX_Messages::ERROR_CONNECT_UPDATE_SERVER);
}

}  // namespace
