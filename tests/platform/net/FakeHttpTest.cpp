/*
 * Drives a fake HTTP client by hand: requests are recorded in order, and nothing reaches their
 * callbacks until the test answers, cuts or delivers. The first case covers plain requests, the
 * second a download written to a real file, including what dropping its handle does.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "support/FakeHttp.h"

namespace platform {
namespace {

using testing_support::FakeHttp;

TEST(FakeHttp, RecordsRequestsAndAnswersThemOnlyWhenTold) {
    FakeHttp http;
    std::vector<std::string> seen;
    HttpRequest post = http.post(
        {"http://127.0.0.1:8477/varno/InfoConverter",
         "text/xml; charset=utf-8",
         {{"SOAPAction", "\"bet\""}},
         "<bet/>",
         60000},
        [&](std::string body) { seen.push_back(body); },
        [&](const HttpError& e) { seen.push_back("failed: " + e.message); });
    HttpRequest get = http.get(
        {"http://127.0.0.1:8477/varno/resources/now"}, [&](std::string b) { seen.push_back(b); },
        [&](const HttpError& e) { seen.push_back("failed: " + e.message); });
    ASSERT_EQ(http.count(), 2u);
    EXPECT_EQ(http.calls()[0]->header("SOAPAction"), "\"bet\"");
    EXPECT_EQ(http.calls()[0]->idleTimeoutMs, 60000);
    EXPECT_TRUE(seen.empty());

    // The earliest unfinished request comes first, so cut() ends the post and leaves the get as
    // the one that last() answers.
    EXPECT_EQ(http.nextPending(), http.calls()[0].get());
    http.nextPending()->cut();
    http.last().answer("W,;,1,;,x");
    http.last().answer("twice");  // a finished request takes no second answer
    EXPECT_EQ(seen, (std::vector<std::string>{"failed: connection cut", "W,;,1,;,x"}));
    EXPECT_FALSE(post.pending());
    EXPECT_EQ(http.nextPending(), nullptr);
}

TEST(FakeHttp, ACancelledRequestHearsNothingAndLeavesNoFile) {
    FakeHttp http;
    auto file = std::filesystem::temp_directory_path() / ("varno-fake-" + std::to_string(::getpid()));
    int callbacks = 0;
    DownloadHandlers handlers{[&] { ++callbacks; }, [&](std::int64_t, std::int64_t) { ++callbacks; },
                              [&] { ++callbacks; },
                              [&](const HttpError&) {
                                  ++callbacks;
                              }};
    {
        // The handle lives just for this block. Its destruction cancels the download, which
        // removes the partly written file and silences the handlers.
        HttpRequest download = http.download({"http://127.0.0.1:8477/installer", file}, handlers);
        http.last().deliver("MZ", 4);
        EXPECT_TRUE(std::filesystem::exists(file));
        EXPECT_EQ(callbacks, 2);  // open and progress
    }
    EXPECT_TRUE(http.last().cancelled());
    EXPECT_FALSE(std::filesystem::exists(file));
    // Completing a cancelled call must not reach the handlers, so the count stays at 2.
    http.last().complete();
    EXPECT_EQ(callbacks, 2);

    HttpRequest again = http.download({"http://127.0.0.1:8477/installer", file}, handlers);
    http.last().answer("MZ..");
    // The whole answer adds three calls to the earlier two: open, progress and completion.
    EXPECT_EQ(callbacks, 5);
    std::ifstream in(file);
    std::string content;
    in >> content;
    EXPECT_EQ(content, "MZ..");
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace platform
