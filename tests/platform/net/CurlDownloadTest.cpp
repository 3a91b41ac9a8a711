#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "HttpServer.h"
#include "Loopback.h"
#include "platform/net/curl/CurlHttpClient.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using loopback::HttpServer;
using loopback::MainLoop;
using loopback::RawServer;

/// Records every notification of one download.
struct Recorder {
    int opens = 0;
    std::vector<std::pair<std::int64_t, std::int64_t>> progress;
    int completes = 0;
    std::optional<HttpError> error;
    bool done() const { return completes > 0 || error.has_value(); }

    DownloadHandlers handlers() {
        return {[this] { ++opens; },
                [this](std::int64_t loaded, std::int64_t total) { progress.emplace_back(loaded, total); },
                [this] { ++completes; },
                [this](const HttpError& e) {
                    error = e;
                }};
    }
};

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class CurlDownloadTest : public testing::Test {
protected:
    CurlDownloadTest() {
        folder = std::filesystem::temp_directory_path() / ("varno-download-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        file = folder / "Quellan77.exe";
    }
    ~CurlDownloadTest() override { std::filesystem::remove_all(folder); }

    MainLoop loop;
    CurlHttpClient client{loop.queue};
    std::filesystem::path folder;
    std::filesystem::path file;
};

TEST_F(CurlDownloadTest, StreamsTheFileToDiskReportingProgress) {
    std::string installer(3u << 20, '\0');
    for (std::size_t i = 0; i < installer.size(); ++i) {
        installer[i] = static_cast<char>(i * 131 % 251);
    }
    HttpServer server;
    // The reply comes in pieces with pauses between them, so that even a busy machine drains
    // more than one progress report.
    constexpr std::size_t kPieces = 8;
    server.server.Get("/installer", [&](const httplib::Request&, httplib::Response& r) {
        r.set_content_provider(installer.size(), "application/octet-stream",
                               [&](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                   const std::size_t piece = installer.size() / kPieces;
                                   if (offset > 0) {
                                       std::this_thread::sleep_for(std::chrono::milliseconds(30));
                                   }
                                   sink.write(installer.data() + offset,
                                              std::min(piece, installer.size() - offset));
                                   return true;
                               });
    });
    server.start();

    Recorder recorder;
    HttpRequest request = client.download({server.url("/installer"), file}, recorder.handlers());
    ASSERT_TRUE(loop.runUntil([&] { return recorder.done(); }));
    ASSERT_FALSE(recorder.error) << recorder.error->message;
    EXPECT_EQ(recorder.opens, 1);
    EXPECT_EQ(recorder.completes, 1);
    ASSERT_GT(recorder.progress.size(), 1u) << "the reply came in one piece, not streamed";
    for (std::size_t i = 1; i < recorder.progress.size(); ++i) {
        EXPECT_GT(recorder.progress[i].first, recorder.progress[i - 1].first);
    }
    const auto total = static_cast<std::int64_t>(installer.size());
    EXPECT_EQ(recorder.progress.back(), std::make_pair(total, total));
    EXPECT_EQ(readFile(file), installer);
}

TEST_F(CurlDownloadTest, AFailedDownloadLeavesNoFile) {
    HttpServer server;
    server.server.Get("/gone", [](const httplib::Request&, httplib::Response& r) { r.status = 404; });
    server.start();
    // Headers promise 100000 bytes; 1000 come, then the connection drops.
    RawServer cutting([](int) {
        return RawServer::Reply{"HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + std::string(1000, 'x'),
                                true};
    });

    struct Row {
        std::string url;
        std::filesystem::path target;
        HttpError::Kind kind;
    };
    const Row rows[] = {
        {server.url("/gone"), file, HttpError::Kind::Status},
        {cutting.url("/installer"), file, HttpError::Kind::Network},
        {cutting.url("/installer"), folder / "no such folder" / "Quellan77.exe", HttpError::Kind::File},
    };
    for (const Row& row : rows) {
        std::ofstream(file) << "an older attempt";
        Recorder recorder;
        HttpRequest request = client.download({row.url, row.target}, recorder.handlers());
        ASSERT_TRUE(loop.runUntil([&] { return recorder.done(); })) << row.url;
        ASSERT_TRUE(recorder.error) << row.url;
        EXPECT_EQ(recorder.error->kind, row.kind) << row.url << ": " << recorder.error->message;
        EXPECT_EQ(recorder.completes, 0);
        EXPECT_FALSE(std::filesystem::exists(row.target)) << row.url;
    }
}

TEST_F(CurlDownloadTest, CancellingFromAProgressReportStopsItAndRemovesThePartialFile) {
    // The reply never ends: after its first bytes the server goes quiet.
    RawServer endless([](int) {
        return RawServer::Reply{"HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + std::string(1000, 'x')};
    });
    Recorder recorder;
    HttpRequest request;
    DownloadHandlers handlers = recorder.handlers();
    handlers.onProgress = [&](std::int64_t loaded, std::int64_t total) {
        recorder.progress.emplace_back(loaded, total);
        request.cancel();
    };
    request = client.download({endless.url("/installer"), file}, std::move(handlers));
    ASSERT_TRUE(loop.runUntil([&] { return !recorder.progress.empty(); }));
    EXPECT_EQ(recorder.progress.front(), std::make_pair(std::int64_t{1000}, std::int64_t{100000}));
    ASSERT_TRUE(loop.runUntil([&] { return !std::filesystem::exists(file); }));
    loop.runFor(100ms);
    EXPECT_EQ(recorder.progress.size(), 1u);
    EXPECT_FALSE(recorder.done());
}

}  // namespace
}  // namespace platform
