#include "platform/net/curl/CurlTransfer.h"

#include <chrono>
#include <system_error>

#include "platform/base/MainThreadQueue.h"

namespace platform {
namespace {

constexpr long kMaxRedirects = 5;

std::int64_t steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool isHttps(const std::string& url) {
    return isHttpUrl(url) && (url[4] == 's' || url[4] == 'S');
}

}  // namespace

CurlTransfer::CurlTransfer(CurlPlan plan, std::shared_ptr<CurlRequestState> state,
                           MainThreadQueue& mainThread)
    : plan_(std::move(plan)), state_(std::move(state)), mainThread_(mainThread) {}

CurlTransfer::~CurlTransfer() {
    closeFile();
    if (easy_) {
        curl_easy_cleanup(easy_);
    }
    curl_slist_free_all(headerList_);
}

bool CurlTransfer::start(std::int64_t nowMs) {
    lastActivityMs_ = nowMs;
    easy_ = curl_easy_init();
    if (!easy_) {
        fail({HttpError::Kind::Network, 0, "cannot create a transfer"});
        return false;
    }
    auto set = [this](CURLoption option, auto value) {
        return curl_easy_setopt(easy_, option, value) == CURLE_OK;
    };
    bool ok = set(CURLOPT_URL, plan_.url.c_str()) && set(CURLOPT_PROTOCOLS_STR, "http,https") &&
              // Signals cannot reach the worker thread; time-outs are kept by the worker instead.
              set(CURLOPT_NOSIGNAL, 1L) &&
              // Dropping a transfer in the middle of a name look-up leaves the look-up's thread to
              // end alone instead of waiting for it, which would hold up every other transfer.
              set(CURLOPT_QUICK_EXIT, 1L) && set(CURLOPT_ERRORBUFFER, errorText_) &&
              set(CURLOPT_WRITEFUNCTION, &CurlTransfer::onBytes) && set(CURLOPT_WRITEDATA, this) &&
              set(CURLOPT_NOPROGRESS, 0L) && set(CURLOPT_XFERINFOFUNCTION, &CurlTransfer::onProgress) &&
              set(CURLOPT_XFERINFODATA, this) && set(CURLOPT_SSL_VERIFYPEER, 1L) &&
              set(CURLOPT_SSL_VERIFYHOST, 2L) &&
              set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1)) &&
              set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(plan_.idleTimeoutMs));
    if (ok && !plan_.caFile.empty()) {
        ok = set(CURLOPT_CAINFO, plan_.caFile.c_str());
    }

    std::vector<std::string> lines;
    if (plan_.method == CurlPlan::Method::Post) {
        // On a reused connection libcurl may repeat a POST by itself when the connection dies
        // before the reply starts, which would place a bet twice. A connection of its own, closed
        // afterwards, is never retried.
        ok = ok && set(CURLOPT_FRESH_CONNECT, 1L) && set(CURLOPT_FORBID_REUSE, 1L) && set(CURLOPT_POST, 1L) &&
             set(CURLOPT_POSTFIELDS, plan_.body.data()) &&
             set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(plan_.body.size())) &&
             set(CURLOPT_FOLLOWLOCATION, 0L);
        lines.push_back("Content-Type: " + plan_.contentType);
        for (const HttpHeader& header : plan_.headers) {
            lines.push_back(header.name + ": " + header.value);
        }
        // A large body would otherwise wait for a "100 Continue" that many servers never send.
        lines.push_back("Expect:");
    } else {
        // A redirect may keep its scheme or go from http to https, never down from https.
        ok = ok && set(CURLOPT_FOLLOWLOCATION, 1L) && set(CURLOPT_MAXREDIRS, kMaxRedirects) &&
             set(CURLOPT_REDIR_PROTOCOLS_STR, isHttps(plan_.url) ? "https" : "http,https");
        lines.push_back("Cache-Control: no-cache");
        lines.push_back("Pragma: no-cache");
    }
    for (const std::string& line : lines) {
        headerList_ = curl_slist_append(headerList_, line.c_str());
    }
    ok = ok && headerList_ && set(CURLOPT_HTTPHEADER, headerList_);
    if (!ok) {
        fail({HttpError::Kind::Network, 0, "cannot configure a transfer"});
        return false;
    }
    return true;
}

bool CurlTransfer::idleSince(std::int64_t nowMs) const {
    return nowMs - lastActivityMs_ > plan_.idleTimeoutMs;
}

size_t CurlTransfer::onBytes(char* data, size_t size, size_t count, void* self) {
    return static_cast<CurlTransfer*>(self)->take(data, size * count);
}

int CurlTransfer::onProgress(void* self, curl_off_t, curl_off_t downNow, curl_off_t, curl_off_t upNow) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    if (downNow != transfer->lastDown_ || upNow != transfer->lastUp_) {
        transfer->lastDown_ = downNow;
        transfer->lastUp_ = upNow;
        transfer->lastActivityMs_ = steadyMs();
    }
    return 0;
}

long CurlTransfer::status() const {
    long code = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code);
    return code;
}

size_t CurlTransfer::take(const char* data, size_t bytes) {
    lastActivityMs_ = steadyMs();
    long code = status();
    if (code >= 300 && code <= 399) {
        return bytes;  // the body of a redirect, followed or not, is no reply
    }
    if (!isSuccessStatus(code)) {
        abort_ = Abort::Status;
        return 0;
    }
    if (plan_.method != CurlPlan::Method::Download) {
        if (bytes > plan_.maxReplyBytes - reply_.size()) {
            abort_ = Abort::TooLarge;
            return 0;
        }
        reply_.append(data, bytes);
        return bytes;
    }
    if (!fileOpened_ && !openFile()) {
        return 0;
    }
    if (std::fwrite(data, 1, bytes, file_) != bytes) {
        abort_ = Abort::File;
        return 0;
    }
    curl_off_t announced = -1;
    curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    state_->total.store(announced > 0 ? announced : 0, std::memory_order_release);
    state_->loaded.fetch_add(static_cast<std::int64_t>(bytes), std::memory_order_acq_rel);
    postProgress();
    return bytes;
}

bool CurlTransfer::openFile() {
    file_ = std::fopen(plan_.file.c_str(), "wb");
    if (!file_) {
        abort_ = Abort::File;
        return false;
    }
    fileOpened_ = true;
    postOpen();
    return true;
}

void CurlTransfer::closeFile() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
}

void CurlTransfer::postOpen() {
    mainThread_.post([state = state_] { state->deliverOpen(); });
}

void CurlTransfer::postProgress() {
    if (!state_->progressQueued.exchange(true, std::memory_order_acq_rel)) {
        mainThread_.post([state = state_] { state->deliverProgress(); });
    }
}

void CurlTransfer::fail(HttpError error) {
    if (plan_.method == CurlPlan::Method::Download) {
        closeFile();
        std::error_code ignored;
        std::filesystem::remove(plan_.file, ignored);
    }
    mainThread_.post([state = state_, error = std::move(error)] { state->deliverFailure(error); });
}

void CurlTransfer::finish(CURLcode result) {
    long code = status();
    if (abort_ == Abort::TooLarge) {
        return fail({HttpError::Kind::TooLarge, static_cast<int>(code),
                     "reply passes " + std::to_string(plan_.maxReplyBytes) + " bytes"});
    }
    if (abort_ == Abort::File) {
        return fail({HttpError::Kind::File, static_cast<int>(code), "cannot write " + plan_.file.string()});
    }
    if (abort_ == Abort::Status || (result == CURLE_OK && !isSuccessStatus(code))) {
        return fail({HttpError::Kind::Status, static_cast<int>(code), "HTTP status " + std::to_string(code)});
    }
    if (result == CURLE_OPERATION_TIMEDOUT) {
        return fail({HttpError::Kind::Timeout, 0, "timed out"});
    }
    if (result != CURLE_OK) {
        std::string text = errorText_[0] != '\0' ? errorText_ : curl_easy_strerror(result);
        return fail({HttpError::Kind::Network, static_cast<int>(code), std::move(text)});
    }

    if (plan_.method != CurlPlan::Method::Download) {
        mainThread_.post(
            [state = state_, body = std::move(reply_)]() mutable { state->deliverSuccess(std::move(body)); });
        return;
    }
    // An empty reply writes an empty file.
    if (!fileOpened_ && !openFile()) {
        return fail({HttpError::Kind::File, static_cast<int>(code), "cannot write " + plan_.file.string()});
    }
    bool written = std::fflush(file_) == 0 && !std::ferror(file_);
    written = std::fclose(file_) == 0 && written;
    file_ = nullptr;
    if (!written) {
        return fail({HttpError::Kind::File, static_cast<int>(code), "cannot write " + plan_.file.string()});
    }
    mainThread_.post([state = state_] { state->deliverComplete(); });
}

void CurlTransfer::finishIdle() {
    fail({HttpError::Kind::Timeout, 0, "no data for " + std::to_string(plan_.idleTimeoutMs) + " ms"});
}

void CurlTransfer::abandon() {
    if (plan_.method == CurlPlan::Method::Download) {
        closeFile();
        std::error_code ignored;
        std::filesystem::remove(plan_.file, ignored);
    }
}

}  // namespace platform
