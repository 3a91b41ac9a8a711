#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "HttpServer.h"
#include "Loopback.h"
#include "platform/net/curl/CurlHttpClient.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using loopback::HttpServer;
using loopback::MainLoop;
using loopback::RawServer;

/// What one GET or POST ended in.
struct Outcome {
    std::optional<std::string> body;
    std::optional<HttpError> error;
    int callbacks = 0;
    bool done() const { return callbacks > 0; }

    HttpSuccess success() {
        return [this](std::string b) {
            body = std::move(b);
            ++callbacks;
        };
    }
    HttpFailure failure() {
        return [this](const HttpError& e) {
            error = e;
            ++callbacks;
        };
    }
};

class CurlHttpClientTest : public testing::Test {
protected:
    MainLoop loop;
    CurlHttpClient client{loop.queue};
};

TEST_F(CurlHttpClientTest, GetDeliversTheBodyOnTheDrainingThreadAndAsksForNoCache) {
    HttpServer server;
    std::string cacheControl;
    server.server.Get("/varno/resources/now",
                      [&](const httplib::Request& request, httplib::Response& response) {
                          cacheControl = request.get_header_value("Cache-Control");
                          response.set_content("W,;,1798310000000,;,a1b2c3", "text/plain");
                      });
    server.start();

    Outcome outcome;
    std::thread::id callbackThread;
    HttpRequest request = client.get(
        {server.url("/varno/resources/now")},
        [&](std::string body) {
            callbackThread = std::this_thread::get_id();
            outcome.success()(std::move(body));
        },
        outcome.failure());
    EXPECT_TRUE(request.pending());
    ASSERT_TRUE(loop.runUntil([&] { return outcome.done(); }));
    EXPECT_EQ(outcome.body, "W,;,1798310000000,;,a1b2c3");
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_EQ(cacheControl, "no-cache");
    EXPECT_FALSE(request.pending());
}

TEST_F(CurlHttpClientTest, PostSendsItsContentTypeHeaderAndBody) {
    HttpServer server;
    httplib::Request seen;
    server.server.Post("/varno/LoginConverter",
                       [&](const httplib::Request& request, httplib::Response& response) {
                           seen = request;
                           response.set_content("<return>ok</return>", "text/xml");
                       });
    server.start();

    Outcome outcome;
    HttpPost post{server.url("/varno/LoginConverter"),
                  "text/xml; charset=utf-8",
                  {{"SOAPAction", "\"http://ws.varno.example/LoginConverterEndpoint/sayHelloRequest\""}},
                  "<soapenv:Envelope>\xc3\xa9</soapenv:Envelope>",
                  60000};
    HttpRequest request = client.post(post, outcome.success(), outcome.failure());
    ASSERT_TRUE(loop.runUntil([&] { return outcome.done(); }));
    EXPECT_EQ(outcome.body, "<return>ok</return>");
    EXPECT_EQ(seen.get_header_value("Content-Type"), "text/xml; charset=utf-8");
    EXPECT_EQ(seen.get_header_value("SOAPAction"),
              "\"http://ws.varno.example/LoginConverterEndpoint/sayHelloRequest\"");
    EXPECT_EQ(seen.body, post.body);
}

TEST_F(CurlHttpClientTest, AStatusOutside2xxAndAnUnfollowedRedirectAreFailures) {
    HttpServer server;
    server.server.Get("/missing", [](const httplib::Request&, httplib::Response& r) { r.status = 404; });
    server.server.Post("/broken", [](const httplib::Request&, httplib::Response& r) {
        r.status = 500;
        r.set_content("<fault/>", "text/xml");
    });
    server.server.Post("/moved",
                       [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/elsewhere"); });
    server.start();

    Outcome missing, broken, moved;
    HttpRequest a = client.get({server.url("/missing")}, missing.success(), missing.failure());
    HttpRequest b =
        client.post({server.url("/broken"), "text/xml", {}, "x"}, broken.success(), broken.failure());
    HttpRequest c =
        client.post({server.url("/moved"), "text/xml", {}, "x"}, moved.success(), moved.failure());
    ASSERT_TRUE(loop.runUntil([&] { return missing.done() && broken.done() && moved.done(); }));
    struct Row {
        Outcome& outcome;
        int status;
    };
    for (const Row& row : {Row{missing, 404}, Row{broken, 500}, Row{moved, 302}}) {
        ASSERT_TRUE(row.outcome.error);
        EXPECT_FALSE(row.outcome.body);
        EXPECT_EQ(row.outcome.error->kind, HttpError::Kind::Status);
        EXPECT_EQ(row.outcome.error->status, row.status);
    }
}

TEST_F(CurlHttpClientTest, OnlyHttpUrlsAreTriedAndOthersFailLaterNotInsideTheCall) {
    for (std::string url :
         {"ftp://127.0.0.1/x", "file:///etc/passwd", "", "127.0.0.1:8477/x", "https://", "dict://x"}) {
        Outcome outcome;
        HttpRequest request = client.get({url}, outcome.success(), outcome.failure());
        EXPECT_FALSE(outcome.done()) << url;
        ASSERT_TRUE(loop.runUntil([&] { return outcome.done(); })) << url;
        ASSERT_TRUE(outcome.error) << url;
        EXPECT_EQ(outcome.error->kind, HttpError::Kind::BadUrl) << url;
    }
}

TEST_F(CurlHttpClientTest, ARequestWithNoByteForItsIdleTimeOutFails) {
    RawServer silent(nullptr);
    Outcome outcome;
    auto started = std::chrono::steady_clock::now();
    HttpRequest request =
        client.post({silent.url(), "text/xml", {}, "<bet/>", 300}, outcome.success(), outcome.failure());
    ASSERT_TRUE(loop.runUntil([&] { return outcome.done(); }));
    auto took = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->kind, HttpError::Kind::Timeout);
    EXPECT_GE(took, 300ms);
    EXPECT_LT(took, 2s);
    EXPECT_EQ(silent.requests(), 1);
}

TEST_F(CurlHttpClientTest, AReplyPastTheBoundFails) {
    HttpServer server;
    server.server.Get("/big", [](const httplib::Request&, httplib::Response& r) {
        r.set_content(std::string(5000, 'x'), "text/plain");
    });
    server.start();
    MainLoop ownLoop;
    CurlHttpClient bounded(ownLoop.queue, {.caFile = "", .maxReplyBytes = 4096});
    Outcome big, fits;
    HttpRequest a = bounded.get({server.url("/big")}, big.success(), big.failure());
    HttpRequest b = client.get({server.url("/big")}, fits.success(), fits.failure());
    ASSERT_TRUE(ownLoop.runUntil([&] { return big.done(); }));
    ASSERT_TRUE(loop.runUntil([&] { return fits.done(); }));
    ASSERT_TRUE(big.error);
    EXPECT_EQ(big.error->kind, HttpError::Kind::TooLarge);
    EXPECT_EQ(fits.body->size(), 5000u);
}

// The trap: when a reused keep-alive connection dies before the reply, libcurl sends the POST
// again on a new connection. The server here answers the first request with keep-alive and
// closes every later connection as soon as it has read the request.
TEST_F(CurlHttpClientTest, APostIsNeverSentTwiceWhenTheConnectionDies) {
    RawServer server([](int request) {
        if (request == 0) {
            return RawServer::Reply{
                "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: keep-alive\r\n\r\nok"};
        }
        return RawServer::Reply{"", true};
    });
    Outcome first, second;
    HttpRequest a = client.post({server.url("/varno/InfoConverter"), "text/xml", {}, "<bet n='1'/>"},
                                first.success(), first.failure());
    ASSERT_TRUE(loop.runUntil([&] { return first.done(); }));
    ASSERT_EQ(first.body, "ok");
    HttpRequest b = client.post({server.url("/varno/InfoConverter"), "text/xml", {}, "<bet n='2'/>"},
                                second.success(), second.failure());
    ASSERT_TRUE(loop.runUntil([&] { return second.done(); }));
    ASSERT_TRUE(second.error);
    EXPECT_EQ(second.error->kind, HttpError::Kind::Network);
    loop.runFor(200ms);  // time for a repeat to arrive, were one sent
    EXPECT_EQ(server.requests(), 2);
    EXPECT_EQ(server.connections(), 2);
}

TEST_F(CurlHttpClientTest, CancelNeverBlocksAndSilencesTheRequest) {
    RawServer silent(nullptr);
    Outcome cancelled, dropped;
    HttpRequest request = client.get({silent.url()}, cancelled.success(), cancelled.failure());
    std::optional<HttpRequest> held =
        client.post({silent.url(), "text/xml", {}, "x"}, dropped.success(), dropped.failure());
    ASSERT_TRUE(loop.runUntil([&] { return silent.requests() == 2; }));

    auto before = std::chrono::steady_clock::now();
    request.cancel();
    held.reset();  // destroying the handle cancels too
    EXPECT_LT(std::chrono::steady_clock::now() - before, 50ms);
    EXPECT_FALSE(request.pending());
    loop.runFor(300ms);
    EXPECT_EQ(cancelled.callbacks + dropped.callbacks, 0);
}

TEST_F(CurlHttpClientTest, AReplyThatArrivesAfterCancelIsNeverDelivered) {
    HttpServer server;
    std::atomic<bool> received{false}, release{false}, answered{false};
    server.server.Get("/slow", [&](const httplib::Request&, httplib::Response& r) {
        received = true;
        while (!release) {
            std::this_thread::sleep_for(1ms);
        }
        r.set_content("late", "text/plain");
        answered = true;
    });
    server.start();
    Outcome outcome;
    HttpRequest request = client.get({server.url("/slow")}, outcome.success(), outcome.failure());
    ASSERT_TRUE(loop.runUntil([&] { return received.load(); }));
    request.cancel();
    release = true;
    ASSERT_TRUE(loop.runUntil([&] { return answered.load(); }));
    loop.runFor(200ms);
    EXPECT_EQ(outcome.callbacks, 0);
}

TEST(CurlHttpClientLifetime, DestroyingTheClientSilencesWhatItStillRuns) {
    RawServer silent(nullptr);
    MainLoop loop;
    Outcome outcome;
    HttpRequest request;
    {
        CurlHttpClient client(loop.queue);
        request = client.get({silent.url()}, outcome.success(), outcome.failure());
        ASSERT_TRUE(loop.runUntil([&] { return silent.requests() == 1; }));
    }
    EXPECT_FALSE(request.pending());
    request.cancel();  // harmless once the client is gone
    loop.runFor(100ms);
    EXPECT_EQ(outcome.callbacks, 0);
}

}  // namespace
}  // namespace platform
