/*
 * Stands in for the network by keeping each request as a shared Call that the test finishes by
 * hand. The get, post and download methods go through record and return a handle on that same
 * Call, so the client's cancel and the test's answer act on one state. A Call ends once, by
 * success, failure or cancellation, and later attempts to end it return without effect. Downloads
 * write real files, which a failure or a cancel removes.
 */
#include "support/FakeHttp.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <system_error>

namespace testing_support {

using platform::HttpError;

// Names are compared exactly, case included, and the first match wins.
std::string FakeHttp::Call::header(const std::string& name) const {
    for (const platform::HttpHeader& h : headers) {
        if (h.name == name) {
            return h.value;
        }
    }
    return {};
}

void FakeHttp::Call::answer(std::string reply) {
    if (finished()) {
        return;
    }
    if (method != Method::Download) {
        // The callback is moved out and the call marked done before it runs, so a callback that
        // cancels this request or makes another finds this one already finished.
        auto callback = std::move(onSuccess_);
        done_ = true;
        onFailure_ = nullptr;
        if (callback) {
            callback(std::move(reply));
        }
        return;
    }
    // A download answered in one go reports opening, one progress step and completion. If a
    // handler cancels during deliver, complete finds the call finished and does nothing.
    deliver(reply, static_cast<std::int64_t>(reply.size()));
    complete();
}

void FakeHttp::Call::deliver(const std::string& chunk, std::int64_t total) {
    if (finished() || method != Method::Download) {
        return;
    }
    // The first chunk truncates an old file and later ones append. Chunks "ab" and "cd" with a
    // total of 4 report 2 of 4, then 4 of 4.
    std::ofstream out(file, opened_ ? std::ios::binary | std::ios::app : std::ios::binary | std::ios::trunc);
    out << chunk;
    out.close();
    if (!opened_) {
        opened_ = true;
        if (download_.onOpen) {
            // Called through a copy, because a handler that cancels resets download_ and would
            // otherwise destroy the function while it runs. The same holds for onProgress below.
            auto callback = download_.onOpen;
            callback();
        }
    }
    loaded_ += static_cast<std::int64_t>(chunk.size());
    // Checked again because onOpen may have cancelled or failed the call.
    if (!finished() && download_.onProgress) {
        auto callback = download_.onProgress;
        callback(loaded_, total);
    }
}

void FakeHttp::Call::complete() {
    if (finished() || method != Method::Download) {
        return;
    }
    // A download completed without any chunk still leaves an empty file and reports opening, then
    // progress of 0 out of 0.
    if (!opened_) {
        deliver("", 0);
    }
    auto callback = std::move(download_.onComplete);
    done_ = true;
    download_ = {};
    if (callback) {
        callback();
    }
}

void FakeHttp::Call::fail(HttpError error) {
    if (finished()) {
        return;
    }
    if (method == Method::Download) {
        // The overload with an error code does not throw, and a file that was never created is no
        // error.
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    }
    auto callback = method == Method::Download ? std::move(download_.onFailure) : std::move(onFailure_);
    done_ = true;
    onSuccess_ = nullptr;
    download_ = {};
    if (callback) {
        callback(error);
    }
}

void FakeHttp::Call::failWithStatus(int status) {
    fail({HttpError::Kind::Status, status, "HTTP status " + std::to_string(status)});
}

void FakeHttp::Call::cut() {
    fail({HttpError::Kind::Network, 0, "connection cut"});
}

void FakeHttp::Call::timeOut() {
    fail({HttpError::Kind::Timeout, 0, "timed out"});
}

void FakeHttp::Call::cancel() {
    if (finished()) {
        return;
    }
    cancelled_ = true;
    if (method == Method::Download) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    }
    // Dropping the callbacks means that none runs after a cancel, and releases whatever they
    // captured.
    onSuccess_ = nullptr;
    onFailure_ = nullptr;
    download_ = {};
}

FakeHttp::Call& FakeHttp::record(Method method, std::string url) {
    // The list shares ownership with the handle, so a test can still inspect a request after the
    // client has let go of it.
    auto call = std::make_shared<Call>();
    call->method = method;
    call->url = std::move(url);
    calls_.push_back(call);
    return *call;
}

platform::HttpRequest FakeHttp::get(platform::HttpGet request, platform::HttpSuccess onSuccess,
                                    platform::HttpFailure onFailure) {
    Call& call = record(Method::Get, std::move(request.url));
    call.idleTimeoutMs = request.idleTimeoutMs;
    call.onSuccess_ = std::move(onSuccess);
    call.onFailure_ = std::move(onFailure);
    return platform::HttpRequest(calls_.back());
}

platform::HttpRequest FakeHttp::post(platform::HttpPost request, platform::HttpSuccess onSuccess,
                                     platform::HttpFailure onFailure) {
    Call& call = record(Method::Post, std::move(request.url));
    call.contentType = std::move(request.contentType);
    call.headers = std::move(request.headers);
    call.body = std::move(request.body);
    call.idleTimeoutMs = request.idleTimeoutMs;
    call.onSuccess_ = std::move(onSuccess);
    call.onFailure_ = std::move(onFailure);
    return platform::HttpRequest(calls_.back());
}

platform::HttpRequest FakeHttp::download(platform::HttpDownload request,
                                         platform::DownloadHandlers handlers) {
    Call& call = record(Method::Download, std::move(request.url));
    call.file = std::move(request.file);
    call.idleTimeoutMs = request.idleTimeoutMs;
    call.download_ = std::move(handlers);
    return platform::HttpRequest(calls_.back());
}

FakeHttp::Call& FakeHttp::last() {
    if (calls_.empty()) {
        ADD_FAILURE() << "no HTTP request was made";
        // The recorded failure alone would not stop the test, and there is no Call to return a
        // reference to.
        throw std::logic_error("FakeHttp::last with no request");
    }
    return *calls_.back();
}

FakeHttp::Call* FakeHttp::nextPending() {
    for (const auto& call : calls_) {
        if (call->pending()) {
            return call.get();
        }
    }
    return nullptr;
}

void FakeHttp::forgetFinished() {
    // Afterwards count() covers only the requests that are left, so it no longer tells how many
    // were made.
    std::erase_if(calls_, [](const std::shared_ptr<Call>& call) { return call->finished(); });
}

}  // namespace testing_support
