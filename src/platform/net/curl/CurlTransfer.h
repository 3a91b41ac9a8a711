#pragma once

#include <curl/curl.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"
#include "platform/net/curl/CurlRequestState.h"

namespace platform {

class MainThreadQueue;

/// Everything that one transfer needs, fixed on the main thread before it starts.
struct CurlPlan {
    enum class Method { Get, Post, Download };
    Method method = Method::Get;
    std::string url;
    std::string contentType;
    std::vector<HttpHeader> headers;
    std::string body;
    std::filesystem::path file;
    std::int64_t idleTimeoutMs = kDefaultIdleTimeoutMs;
    std::size_t maxReplyBytes = 0;
    std::string caFile;
};

/// One easy handle and what it writes to. It lives on the worker thread from `start` on; only
/// its results travel to the main thread, as tasks that call the request's state.
class CurlTransfer {
public:
    CurlTransfer(CurlPlan plan, std::shared_ptr<CurlRequestState> state, MainThreadQueue& mainThread);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    /// Creates and configures the easy handle; false when libcurl refuses, after posting the failure.
    bool start(std::int64_t nowMs);
    CURL* handle() const { return easy_; }

    /// Whether no byte has moved for longer than the idle time-out.
    bool idleSince(std::int64_t nowMs) const;

    /// Posts the outcome of a transfer that libcurl has ended with `result`.
    void finish(CURLcode result);
    /// Posts a time-out failure for a transfer taken off the multi handle.
    void finishIdle();
    /// Drops the transfer silently (its request was cancelled), removing a partial file.
    void abandon();

private:
    enum class Abort { None, TooLarge, File, Status };

    static size_t onBytes(char* data, size_t size, size_t count, void* self);
    static int onProgress(void* self, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal,
                          curl_off_t upNow);
    size_t take(const char* data, size_t bytes);
    bool openFile();
    void closeFile();
    void fail(HttpError error);
    void postOpen();
    void postProgress();
    long status() const;

    CurlPlan plan_;
    std::shared_ptr<CurlRequestState> state_;
    MainThreadQueue& mainThread_;
    CURL* easy_ = nullptr;
    curl_slist* headerList_ = nullptr;
    char errorText_[CURL_ERROR_SIZE] = {};
    std::string reply_;
    std::FILE* file_ = nullptr;
    bool fileOpened_ = false;
    Abort abort_ = Abort::None;
    std::int64_t lastActivityMs_ = 0;
    curl_off_t lastDown_ = 0;
    curl_off_t lastUp_ = 0;
};

}  // namespace platform
