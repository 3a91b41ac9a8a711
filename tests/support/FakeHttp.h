#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "platform/net/HttpClient.h"

namespace testing_support {

/// An HTTP client that sends nothing: it records each request and leaves it pending until the
/// test answers, fails or cuts it by hand. A request the test leaves alone is a stalled one.
/// Callbacks run inside those calls, on the test's thread, as they would when the main
/// thread drains its queue; nothing runs inside `get`, `post` or `download`.
class FakeHttp final : public platform::HttpClient {
public:
    enum class Method { Get, Post, Download };

    /// One request as the client made it, and the test's hand on it.
    class Call final : public platform::HttpRequest::Control {
    public:
        Method method = Method::Get;
        std::string url;
        std::string contentType;
        std::vector<platform::HttpHeader> headers;
        std::string body;
        std::filesystem::path file;
        std::int64_t idleTimeoutMs = 0;

        /// The value of a header sent with a POST, "" when it was not sent.
        std::string header(const std::string& name) const;

        /// Succeeds with the body; a download writes it to its file, then opens, reports the
        /// whole size and completes.
        void answer(std::string reply);
        /// A download only: opens the file if not yet open, appends a chunk and reports progress.
        void deliver(const std::string& chunk, std::int64_t total);
        /// A download only: completes after the chunks delivered so far.
        void complete();
        void fail(platform::HttpError error);
        /// The server answered with a status outside 2xx.
        void failWithStatus(int status);
        /// The connection dropped before the reply was whole.
        void cut();
        /// No byte moved for the idle time-out.
        void timeOut();

        bool cancelled() const { return cancelled_; }
        /// Neither answered, failed nor cancelled yet.
        bool pending() const { return !finished(); }

        void cancel() override;
        bool finished() const override { return done_ || cancelled_; }

    private:
        friend class FakeHttp;
        platform::HttpSuccess onSuccess_;
        platform::HttpFailure onFailure_;
        platform::DownloadHandlers download_;
        bool opened_ = false;
        std::int64_t loaded_ = 0;
        bool done_ = false;
        bool cancelled_ = false;
    };

    platform::HttpRequest get(platform::HttpGet request, platform::HttpSuccess onSuccess,
                              platform::HttpFailure onFailure) override;
    platform::HttpRequest post(platform::HttpPost request, platform::HttpSuccess onSuccess,
                               platform::HttpFailure onFailure) override;
    platform::HttpRequest download(platform::HttpDownload request,
                                   platform::DownloadHandlers handlers) override;

    /// Every request made so far, oldest first.
    const std::deque<std::shared_ptr<Call>>& calls() const { return calls_; }
    std::size_t count() const { return calls_.size(); }
    /// The latest request; the test fails loudly when there is none.
    Call& last();
    /// The oldest request still pending, or null.
    Call* nextPending();
    /// Drops the requests that are over from `calls`, for a run that makes very many.
    void forgetFinished();

private:
    Call& record(Method method, std::string url);
    std::deque<std::shared_ptr<Call>> calls_;
};

}  // namespace testing_support
