#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"

namespace platform {

class MainThreadQueue;
class CurlWorker;
class CurlRequestState;

/// The program's HTTP client, on libcurl. One worker thread runs every transfer, name look-ups
/// included, so no call here blocks a frame. Callbacks are posted to `mainThread`, which must
/// outlive the client, and run when that queue is drained. Destroying the client cancels every
/// request still running; it may wait for a name look-up in progress to end.
class CurlHttpClient final : public HttpClient {
public:
    struct Options {
        /// A PEM file of certificate authorities to trust instead of the system's store.
        std::string caFile;
        /// The bound on a reply held in memory (GET and POST), in bytes.
        std::size_t maxReplyBytes = std::size_t{16} * 1024 * 1024;
    };

    explicit CurlHttpClient(MainThreadQueue& mainThread);
    CurlHttpClient(MainThreadQueue& mainThread, Options options);
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    HttpRequest get(HttpGet request, HttpSuccess onSuccess, HttpFailure onFailure) override;
    HttpRequest post(HttpPost request, HttpSuccess onSuccess, HttpFailure onFailure) override;
    HttpRequest download(HttpDownload request, DownloadHandlers handlers) override;

private:
    struct Plan;
    HttpRequest start(Plan plan, const std::shared_ptr<CurlRequestState>& state);

    MainThreadQueue& mainThread_;
    Options options_;
    std::unique_ptr<CurlWorker> worker_;
    std::uint64_t lastRequestId_ = 0;
    /// Requests started and perhaps still running, cancelled when the client goes.
    std::vector<std::weak_ptr<CurlRequestState>> started_;
};

}  // namespace platform
