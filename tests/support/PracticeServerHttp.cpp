/*
 * Serves the client's HTTP requests from an in-process practice server and can make chosen ones go
 * wrong. Each request is logged in requests_ and queued on the main-thread queue, so the server is
 * asked and callbacks run when that queue is drained. GET and POST go from start to run, which
 * picks the reply or failure; downloads advance through slice and waitForSlice. Queued tasks hold
 * weak references and the shared alive_ flag, so those left by a dropped request or a destroyed
 * client do nothing.
 */
#include "support/PracticeServerHttp.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "PracticeServer.h"
#include "platform/base/Clock.h"
#include "platform/base/MainThreadQueue.h"

namespace testing_support {

using platform::HttpError;

namespace {

// "http://127.0.0.1:8477/varno/InfoConverter" → "/varno/InfoConverter".
std::string pathOf(const std::string& url) {
    const std::size_t scheme = url.find("://");
    const std::size_t start = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    return start == std::string::npos ? "/" : url.substr(start);
}

// The operation of a SOAP envelope: the first element of the service namespace in the body.
std::string soapMethodOf(const std::string& body) {
    // Matches the Body tag whatever its prefix, so a "<web:" element in the envelope's header is
    // passed over. "<soap:Body><web:Login>" gives "Login".
    const std::size_t bodyTag = body.find("Body>");
    const std::size_t open = body.find("<web:", bodyTag == std::string::npos ? 0 : bodyTag);
    if (open == std::string::npos) {
        return {};
    }
    const std::size_t start = open + 5;
    // The name ends at the bracket, at a space before attributes or at the slash of an empty
    // element, so "<web:Ping/>" gives "Ping".
    const std::size_t end = body.find_first_of("> /", start);
    return body.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace

/// One request between the call that made it and its last callback.
class PracticeServerHttp::Exchange final : public platform::HttpRequest::Control {
public:
    Outgoing outgoing;
    // The index of this request's record in requests_, which is also the number that failRequest
    // takes.
    std::size_t number = 0;
    // Filled in when the queued task runs, as are the delay and the error below it.
    std::optional<Failure> failure;
    std::int64_t delayMs = 0;
    int errorCode = 0;
    std::string errorMessage;
    platform::HttpSuccess onSuccess;
    platform::HttpFailure onFailure;

    void cancel() override {
        cancelled_ = true;
        onSuccess = nullptr;
        onFailure = nullptr;
    }
    bool finished() const override { return done_ || cancelled_; }

    void succeed(std::string body) {
        if (finished()) {
            return;
        }
        // Marked done before the callback runs, so a second succeed or fail from inside it returns
        // at once.
        done_ = true;
        auto callback = std::move(onSuccess);
        onFailure = nullptr;
        if (callback) {
            callback(std::move(body));
        }
    }
    void fail(HttpError error) {
        if (finished()) {
            return;
        }
        done_ = true;
        auto callback = std::move(onFailure);
        onSuccess = nullptr;
        if (callback) {
            callback(error);
        }
    }

private:
    bool done_ = false;
    bool cancelled_ = false;
};

PracticeServerHttp::PracticeServerHttp(practice::PracticeServer& server,
                                       platform::MainThreadQueue& mainThread, const platform::Clock* clock)
    : server_(server), mainThread_(mainThread), clock_(clock) {}

// Queued tasks may outlive this object. Each holds its own share of alive_ and reads it before
// using any member.
PracticeServerHttp::~PracticeServerHttp() {
    *alive_ = false;
}

void PracticeServerHttp::failNext(const std::string& name, Failure how) {
    // Failures for one name line up and are used one per request, in the order given. The name is
    // the SOAP operation for a POST and the path for a GET or a download.
    byName_[name].push_back(how);
}

void PracticeServerHttp::failRequest(std::size_t number, Failure how) {
    // Numbers start at 0 and run across GET, POST and downloads together. A second choice for the
    // same number replaces the first.
    byNumber_[number] = how;
}

std::size_t PracticeServerHttp::count(const std::string& name) const {
    return static_cast<std::size_t>(
        std::count_if(requests_.begin(), requests_.end(), [&](const Record& r) { return r.name == name; }));
}

// Counts what the server processed, whatever the client heard: a POST whose reply was cut off is
// included, a refused one is not.
std::size_t PracticeServerHttp::handled(const std::string& name) const {
    return static_cast<std::size_t>(std::count_if(requests_.begin(), requests_.end(), [&](const Record& r) {
        return r.name == name && r.reachedServer;
    }));
}

// Covers GET and POST only, since downloads are not entered in exchanges_. An exchange whose
// handle was dropped no longer locks and so does not count.
std::size_t PracticeServerHttp::inFlight() const {
    return static_cast<std::size_t>(std::count_if(exchanges_.begin(), exchanges_.end(), [](const auto& weak) {
        const auto exchange = weak.lock();
        return exchange && !exchange->finished();
    }));
}

platform::HttpRequest PracticeServerHttp::get(platform::HttpGet request, platform::HttpSuccess onSuccess,
                                              platform::HttpFailure onFailure) {
    return start({"GET", std::move(request.url), "", "", request.idleTimeoutMs, ""}, std::move(onSuccess),
                 std::move(onFailure));
}

platform::HttpRequest PracticeServerHttp::post(platform::HttpPost request, platform::HttpSuccess onSuccess,
                                               platform::HttpFailure onFailure) {
    // Stays empty when the header is missing; if it is sent twice, the last one counts.
    std::string action;
    for (const platform::HttpHeader& header : request.headers) {
        if (header.name == "SOAPAction") {
            action = header.value;
        }
    }
    return start({"POST", std::move(request.url), std::move(action), std::move(request.body),
                  request.idleTimeoutMs, std::move(request.contentType)},
                 std::move(onSuccess), std::move(onFailure));
}

/// One download between the call that made it and its last callback. The file goes away
/// when the download fails or is cancelled before it is whole.
class PracticeServerHttp::Transfer final : public platform::HttpRequest::Control {
public:
    std::filesystem::path file;
    platform::DownloadHandlers handlers;
    std::string body;
    // Bytes of body already in the file, and so the offset of the next slice.
    std::size_t written = 0;
    std::ofstream out;

    void cancel() override {
        // The file is removed only while the transfer is unfinished, so a cancel after completion
        // leaves the whole file in place.
        if (!finished()) {
            discard();
        }
        cancelled_ = true;
        handlers = {};
    }
    bool finished() const override { return done_ || cancelled_; }

    void fail(const HttpError& error) {
        if (finished()) {
            return;
        }
        done_ = true;
        // The partial file is gone before the failure callback runs, so a client that retries from
        // there starts without it.
        discard();
        auto callback = std::move(handlers.onFailure);
        handlers = {};
        if (callback) {
            callback(error);
        }
    }
    void complete() {
        done_ = true;
        // Closed before the callback, so the client can read or move the finished file from inside
        // it.
        out.close();
        auto callback = std::move(handlers.onComplete);
        handlers = {};
        if (callback) {
            callback();
        }
    }

private:
    void discard() {
        // Closed first because some platforms refuse to remove an open file. The error code keeps
        // a file that was never created from throwing.
        out.close();
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    }

    bool done_ = false;
    bool cancelled_ = false;
};

platform::HttpRequest PracticeServerHttp::download(platform::HttpDownload request,
                                                   platform::DownloadHandlers handlers) {
    auto transfer = std::make_shared<Transfer>();
    transfer->file = request.file;
    transfer->handlers = std::move(handlers);
    const std::string path = pathOf(request.url);
    // Read before the record is appended, so it is that record's index.
    const std::size_t number = requests_.size();
    requests_.push_back({path, "", false});
    std::weak_ptr<Transfer> weak = transfer;
    mainThread_.post([this, weak, number, path, alive = alive_] {
        auto live = weak.lock();
        if (!live || !*alive || live->finished()) {
            return;
        }
        // Refused, Status500 and CutOff shape a download; another kind is used up without effect.
        // The fateOf_ hook is not asked here.
        const std::optional<Failure> failure = takeFailure(number, path);
        if (failure == Failure::Refused) {
            live->fail({HttpError::Kind::Network, 0, "connection refused"});
            return;
        }
        // Unlike a GET or POST, a download given Status500 does reach the server and is marked so;
        // only its reply is replaced.
        const practice::Reply reply = server_.handle({"GET", path, "", "", ""});
        requests_[number].reachedServer = true;
        if (!platform::isSuccessStatus(reply.status) || failure == Failure::Status500) {
            const int status = failure == Failure::Status500 ? 500 : reply.status;
            live->fail({HttpError::Kind::Status, status, "status " + std::to_string(status)});
            return;
        }
        live->out.open(live->file, std::ios::binary | std::ios::trunc);
        if (!live->out) {
            live->fail({HttpError::Kind::File, 0, "the file could not be written"});
            return;
        }
        // A connection cut off drops the transfer half way.
        live->body = failure == Failure::CutOff ? reply.body.substr(0, reply.body.size() / 2) : reply.body;
        if (live->handlers.onOpen) {
            live->handlers.onOpen();
        }
        // The total is the full size even when the body was halved: a 10-byte file cut off reports
        // progress up to 5 of 10 and then fails.
        slice(live, static_cast<std::int64_t>(reply.body.size()), failure == Failure::CutOff);
    });
    return platform::HttpRequest(transfer);
}

// Writes one slice and queues the next. The end is noticed only on the call after the last write,
// so completion comes one wait after the final progress report: a body of two and a half slices
// takes three writes and finishes on the fourth call. An empty body completes on the first call
// without progress.
void PracticeServerHttp::slice(const std::shared_ptr<Transfer>& transfer, std::int64_t total, bool cutOff) {
    if (transfer->written >= transfer->body.size()) {
        if (cutOff) {
            transfer->fail({HttpError::Kind::Network, 0, "connection closed before the file was whole"});
        } else {
            transfer->complete();
        }
        return;
    }
    const std::size_t length = std::min(kDownloadSliceBytes, transfer->body.size() - transfer->written);
    transfer->out.write(transfer->body.data() + transfer->written, static_cast<std::streamsize>(length));
    // Flushed so that the bytes are in the file before progress reports them, and so that a write
    // error shows now instead of at closing.
    transfer->out.flush();
    if (!transfer->out) {
        transfer->fail({HttpError::Kind::File, 0, "the file could not be written"});
        return;
    }
    transfer->written += length;
    if (transfer->handlers.onProgress) {
        transfer->handlers.onProgress(static_cast<std::int64_t>(transfer->written), total);
    }
    if (transfer->finished()) {
        return;
    }
    // The next slice comes a while later on the clock, or at the next drain without one.
    const std::int64_t next = clock_ != nullptr ? clock_->milliseconds() + kDownloadSliceMs : 0;
    std::weak_ptr<Transfer> weak = transfer;
    waitForSlice(weak, next, total, cutOff);
}

// Queues itself again until the deadline has passed. The deadline is set from the time of the last
// write, so one long frame brings one slice, not all those that would have fitted in it. Without a
// clock the next slice is written as soon as the task runs.
void PracticeServerHttp::waitForSlice(std::weak_ptr<Transfer> weak, std::int64_t deadline, std::int64_t total,
                                      bool cutOff) {
    mainThread_.post([this, weak, deadline, total, cutOff, alive = alive_] {
        auto live = weak.lock();
        if (!live || !*alive || live->finished()) {
            return;
        }
        if (clock_ != nullptr && clock_->milliseconds() < deadline) {
            waitForSlice(weak, deadline, total, cutOff);
            return;
        }
        slice(live, total, cutOff);
    });
}

platform::HttpRequest PracticeServerHttp::start(Outgoing outgoing, platform::HttpSuccess onSuccess,
                                                platform::HttpFailure onFailure) {
    auto exchange = std::make_shared<Exchange>();
    exchange->number = requests_.size();
    // The name and the record are taken from outgoing before it is moved into the exchange.
    const std::string name = outgoing.method == "POST" ? soapMethodOf(outgoing.body) : pathOf(outgoing.url);
    requests_.push_back({name, outgoing.body, false});
    exchange->outgoing = std::move(outgoing);
    exchange->onSuccess = std::move(onSuccess);
    exchange->onFailure = std::move(onFailure);
    exchanges_.push_back(exchange);

    // The handle owns the exchange; the queued task only looks at it, so a cancelled or
    // dropped request is never served. Its failure is chosen when it runs, so that a test may
    // still choose one for a request that its client made while it was being built.
    std::weak_ptr<Exchange> weak = exchange;
    mainThread_.post([this, weak, name, alive = alive_] {
        if (auto live = weak.lock(); live && *alive && !live->finished()) {
            live->failure = takeFailure(live->number, name);
            // A failure chosen through failNext or failRequest takes precedence; fateOf_ is then
            // not asked, and the request gets no delay.
            if (!live->failure && fateOf_) {
                Fate fate = fateOf_(live->number, name);
                live->failure = fate.failure;
                live->delayMs = fate.delayMs;
                live->errorCode = fate.errorCode;
                live->errorMessage = std::move(fate.errorMessage);
            }
            run(live);
        }
    });
    return platform::HttpRequest(exchange);
}

std::optional<PracticeServerHttp::Failure> PracticeServerHttp::takeFailure(std::size_t number,
                                                                           const std::string& name) {
    // A failure set for the number beats one set for the name, which stays queued for the next
    // request of that name. Either kind is used once.
    if (auto found = byNumber_.find(number); found != byNumber_.end()) {
        const Failure how = found->second;
        byNumber_.erase(found);
        return how;
    }
    // A list that has been used up stays in the map, hence the check for an empty one.
    if (auto found = byName_.find(name); found != byName_.end() && !found->second.empty()) {
        const Failure how = found->second.front();
        found->second.erase(found->second.begin());
        return how;
    }
    return std::nullopt;
}

// Settles what the exchange will hear. Refused and Status500 answer without asking the server; the
// other outcomes come after the server has handled the request, so its state may have changed even
// when the client hears of a failure.
void PracticeServerHttp::run(const std::shared_ptr<Exchange>& exchange) {
    const Outgoing& out = exchange->outgoing;
    const std::optional<Failure> failure = exchange->failure;
    // What the client hears, at once or after the exchange's delay.
    const auto answer = [&](std::function<void(Exchange&)> then) {
        // With the clock at 1000 and a delay of 200, the client hears at the first drain that
        // finds the clock at 1200 or later. Without a clock the delay is skipped.
        if (exchange->delayMs > 0 && clock_ != nullptr) {
            at(exchange, clock_->milliseconds() + exchange->delayMs, std::move(then));
        } else {
            then(*exchange);
        }
    };
    if (failure == Failure::Refused) {
        answer([](Exchange& e) { e.fail({HttpError::Kind::Network, 0, "connection refused"}); });
        return;
    }
    if (failure == Failure::Status500) {
        answer([](Exchange& e) { e.fail({HttpError::Kind::Status, 500, "internal server error"}); });
        return;
    }

    // The error is set just before the server is called, so that this request is the one to meet
    // it. A GET has no operation to fail this way, so ErrorCode leaves its reply as it is.
    if (failure == Failure::ErrorCode && out.method == "POST") {
        server_.forceNextError(requests_[exchange->number].name, kErrorCode, kErrorMessage);
    } else if (exchange->errorCode != 0) {
        server_.forceNextError(requests_[exchange->number].name, exchange->errorCode, exchange->errorMessage);
    }
    const practice::Reply reply =
        server_.handle({out.method, pathOf(out.url), out.soapAction, out.body, out.contentType});
    requests_[exchange->number].reachedServer = true;

    if (!failure || failure == Failure::ErrorCode) {
        // The reply is captured by copy because a delayed answer runs after this function has
        // returned.
        answer([reply](Exchange& e) {
            if (platform::isSuccessStatus(reply.status)) {
                e.succeed(reply.body);
            } else {
                e.fail({HttpError::Kind::Status, reply.status, "status " + std::to_string(reply.status)});
            }
        });
        return;
    }
    switch (*failure) {
        case Failure::CutOff:
            answer([](Exchange& e) {
                e.fail({HttpError::Kind::Network, 0, "connection closed before the reply"});
            });
            break;
        // Goes to at directly, so a delay from fateOf_ adds nothing. With the clock at 5000 and an
        // idle time-out of 30000, the failure comes once the clock reaches 35000.
        case Failure::Stalled:
            // No byte moves until the idle time-out, as a transfer sees at every poll. One
            // stalled before the clock is handed in counts from the clock's zero, when the
            // client that made it was started.
            at(exchange, (clock_ != nullptr ? clock_->milliseconds() : 0) + out.idleTimeoutMs,
               [](Exchange& e) {
                   e.fail({HttpError::Kind::Timeout, 0, "no byte moved for the idle time-out"});
               });
            break;
        // Empty and Garbage succeed as far as HTTP goes, so it is left to the client's reading of
        // the body to notice them.
        case Failure::Empty:
            answer([](Exchange& e) { e.succeed(""); });
            break;
        case Failure::Garbage:
            answer([](Exchange& e) { e.succeed("\x1f\x8b\x08 <<not a reply>> \xff\xfe"); });
            break;
        // These three have returned above and are listed only to give the switch a case for them.
        case Failure::Refused:
        case Failure::Status500:
        case Failure::ErrorCode:
            break;
    }
}

// A waiting exchange looks at the clock at every drain, as a transfer would at every poll.
void PracticeServerHttp::at(const std::shared_ptr<Exchange>& exchange, std::int64_t deadline,
                            std::function<void(Exchange&)> then) {
    // Held weakly, so a client that drops its handle also ends the wait.
    std::weak_ptr<Exchange> weak = exchange;
    mainThread_.post([this, weak, deadline, then = std::move(then), alive = alive_]() mutable {
        auto live = weak.lock();
        if (!live || !*alive || live->finished()) {
            return;
        }
        // Without a clock the exchange keeps waiting, where waitForSlice would go ahead. The
        // callback is moved on from task to task, which is why the lambda is mutable.
        if (clock_ == nullptr || clock_->milliseconds() < deadline) {
            at(live, deadline, std::move(then));
            return;
        }
        then(*live);
    });
}

}  // namespace testing_support
