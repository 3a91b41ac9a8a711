#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"

namespace platform {
class Clock;
class MainThreadQueue;
}  // namespace platform

namespace practice {
class PracticeServer;
}

namespace testing_support {

/// HTTP that reaches the practice server in-process, with no sockets: each GET and POST is
/// answered by the server's core on the main thread's next drain, never inside the call, so
/// the client's whole protocol stack talks to the real server. Any one request can be made
/// to fail in one of the ways a network fails.
class PracticeServerHttp final : public platform::HttpClient {
public:
    /// How a chosen request fails. Whether the server saw it decides whether, say, a bet was
    /// placed although the client never heard so.
    enum class Failure {
        Refused,    ///< The connection is refused; the server never sees the request.
        CutOff,     ///< The server handles it; the connection drops before the reply.
        Stalled,    ///< The server handles it; no reply byte ever comes, until the idle time-out.
        Status500,  ///< The server answers 500 without handling it.
        Empty,      ///< The server handles it and answers 200 with an empty body.
        Garbage,    ///< The server handles it and answers 200 with bytes that are not XML.
        ErrorCode,  ///< The server answers a SOAP call with the error code below, changing nothing.
    };

    /// The code of a reply failed with `ErrorCode`: one that ends the session.
    static constexpr int kErrorCode = 1;
    static constexpr const char* kErrorMessage = "Sesi anda telah berakhir. Silakan masuk kembali.";

    /// What becomes of one request: how it fails, if it does, and how long its answer (or
    /// its failure) takes on the clock after the server had it. A request that does not
    /// fail may be refused by the server with an error code and message instead.
    struct Fate {
        std::optional<Failure> failure;
        std::int64_t delayMs = 0;
        int errorCode = 0;
        std::string errorMessage;
    };
    /// Asked for every request that `failNext` and `failRequest` leave alone, when it runs.
    using FateOf = std::function<Fate(std::size_t number, const std::string& name)>;

    /// One request as it arrived, in order.
    struct Record {
        std::string name;  ///< The SOAP method of a POST, or the path of a GET.
        std::string body;  ///< What was posted.
        bool reachedServer = false;
    };

    /// `clock` measures the idle time-out of a stalled request; while there is none it stays
    /// pending.
    PracticeServerHttp(practice::PracticeServer& server, platform::MainThreadQueue& mainThread,
                       const platform::Clock* clock = nullptr);
    ~PracticeServerHttp() override;

    void setClock(const platform::Clock* clock) { clock_ = clock; }

    /// The next request of this SOAP method (or GET of this path) fails this way.
    void failNext(const std::string& name, Failure how);
    /// The request with this sequence number (0 for the first one made) fails this way.
    void failRequest(std::size_t number, Failure how);
    /// Decides the fate of every later request; an empty function lets them all through.
    /// Delays need the clock.
    void setFates(FateOf fateOf) { fateOf_ = std::move(fateOf); }

    const std::vector<Record>& requests() const { return requests_; }
    /// How many requests of this method (or path) were made.
    std::size_t count(const std::string& name) const;
    /// How many of them the server handled.
    std::size_t handled(const std::string& name) const;
    /// Requests whose callbacks have not run yet and that were not cancelled.
    std::size_t inFlight() const;

    platform::HttpRequest get(platform::HttpGet request, platform::HttpSuccess onSuccess,
                              platform::HttpFailure onFailure) override;
    platform::HttpRequest post(platform::HttpPost request, platform::HttpSuccess onSuccess,
                               platform::HttpFailure onFailure) override;
    /// Downloads what the server serves at the URL's path, in slices of 16 KiB, one each
    /// 50 ms on the clock, with a progress report after each. `failNext` and `failRequest`
    /// may refuse it, cut it off half way or answer 500.
    platform::HttpRequest download(platform::HttpDownload request,
                                   platform::DownloadHandlers handlers) override;

    static constexpr std::size_t kDownloadSliceBytes = 16 * 1024;
    static constexpr std::int64_t kDownloadSliceMs = 50;

private:
    class Exchange;
    class Transfer;
    void slice(const std::shared_ptr<Transfer>& transfer, std::int64_t total, bool cutOff);
    void waitForSlice(std::weak_ptr<Transfer> weak, std::int64_t deadline, std::int64_t total, bool cutOff);
    struct Outgoing {
        std::string method;  ///< "GET" or "POST".
        std::string url;
        std::string soapAction;
        std::string body;
        std::int64_t idleTimeoutMs = 0;
        std::string contentType;
    };

    platform::HttpRequest start(Outgoing outgoing, platform::HttpSuccess onSuccess,
                                platform::HttpFailure onFailure);
    void run(const std::shared_ptr<Exchange>& exchange);
    /// Runs `then` at the first drain at or after `deadline` on the clock.
    void at(const std::shared_ptr<Exchange>& exchange, std::int64_t deadline,
            std::function<void(Exchange&)> then);
    std::optional<Failure> takeFailure(std::size_t number, const std::string& name);

    practice::PracticeServer& server_;
    platform::MainThreadQueue& mainThread_;
    const platform::Clock* clock_;
    std::vector<Record> requests_;
    std::vector<std::weak_ptr<Exchange>> exchanges_;
    std::map<std::string, std::vector<Failure>> byName_;
    std::map<std::size_t, Failure> byNumber_;
    FateOf fateOf_;
    /// Cleared when the double dies, so that a task still queued does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace testing_support
