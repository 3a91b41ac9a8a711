#include "platform/net/curl/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "platform/base/MainThreadQueue.h"
#include "platform/net/curl/CurlRequestState.h"
#include "platform/net/curl/CurlTransfer.h"
#include "platform/net/curl/CurlWorker.h"

namespace platform {
namespace {

void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            throw std::runtime_error("libcurl cannot be initialised");
        }
    });
}

}  // namespace

struct CurlHttpClient::Plan : CurlPlan {};

CurlHttpClient::CurlHttpClient(MainThreadQueue& mainThread) : CurlHttpClient(mainThread, Options{}) {}

CurlHttpClient::CurlHttpClient(MainThreadQueue& mainThread, Options options)
    : mainThread_(mainThread), options_(std::move(options)) {
    initialiseCurlOnce();
    worker_ = std::make_unique<CurlWorker>();
}

CurlHttpClient::~CurlHttpClient() {
    for (const auto& weak : started_) {
        if (auto state = weak.lock()) {
            state->cancel();
        }
    }
    worker_.reset();
}

HttpRequest CurlHttpClient::get(HttpGet request, HttpSuccess onSuccess, HttpFailure onFailure) {
    Plan plan;
    plan.method = CurlPlan::Method::Get;
    plan.url = std::move(request.url);
    plan.idleTimeoutMs = request.idleTimeoutMs;
    return start(std::move(plan),
                 std::make_shared<CurlRequestState>(std::move(onSuccess), std::move(onFailure)));
}

HttpRequest CurlHttpClient::post(HttpPost request, HttpSuccess onSuccess, HttpFailure onFailure) {
    Plan plan;
    plan.method = CurlPlan::Method::Post;
    plan.url = std::move(request.url);
    plan.contentType = std::move(request.contentType);
    plan.headers = std::move(request.headers);
    plan.body = std::move(request.body);
    plan.idleTimeoutMs = request.idleTimeoutMs;
    return start(std::move(plan),
                 std::make_shared<CurlRequestState>(std::move(onSuccess), std::move(onFailure)));
}

HttpRequest CurlHttpClient::download(HttpDownload request, DownloadHandlers handlers) {
    Plan plan;
    plan.method = CurlPlan::Method::Download;
    plan.url = std::move(request.url);
    plan.file = std::move(request.file);
    plan.idleTimeoutMs = request.idleTimeoutMs;
    return start(std::move(plan), std::make_shared<CurlRequestState>(std::move(handlers)));
}

HttpRequest CurlHttpClient::start(Plan plan, const std::shared_ptr<CurlRequestState>& state) {
    std::erase_if(started_, [](const auto& weak) { return weak.expired(); });
    started_.push_back(state);
    if (!isHttpUrl(plan.url)) {
        // Reported like any other failure: later, from the queue, and only if not cancelled first.
        mainThread_.post([state, url = plan.url] {
            state->deliverFailure({HttpError::Kind::BadUrl, 0, "not an http or https URL: " + url});
        });
        return HttpRequest(state);
    }
    plan.maxReplyBytes = options_.maxReplyBytes;
    plan.caFile = options_.caFile;
    std::uint64_t id = ++lastRequestId_;
    std::weak_ptr<CurlWorker::Channel> channel = worker_->channel();
    state->stopTransfer = [channel, id] {
        if (auto open = channel.lock()) {
            open->cancel(id);
        }
    };
    worker_->channel()->submit(id, std::make_unique<CurlTransfer>(std::move(plan), state, mainThread_));
    return HttpRequest(state);
}

}  // namespace platform
