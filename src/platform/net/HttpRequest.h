#pragma once

#include <memory>

namespace platform {

/// The owner's handle on one request of an `HttpClient`. Destroying the handle, or moving
/// another request into it, cancels the request, so whatever holds the handle can die before
/// its request without a callback reaching it afterwards. Handles are used on the main thread
/// only, the thread that drains the client's completions.
class HttpRequest {
public:
    /// The client's side of a request.
    class Control {
    public:
        virtual ~Control() = default;
        /// Never blocks. After it returns, no callback of the request runs; the callbacks are
        /// released. Cancelling a finished request does nothing.
        virtual void cancel() = 0;
        /// True once the request delivered its last callback or was cancelled.
        virtual bool finished() const = 0;
    };

    HttpRequest() = default;
    explicit HttpRequest(std::shared_ptr<Control> control) : control_(std::move(control)) {}
    HttpRequest(HttpRequest&&) noexcept = default;
    HttpRequest& operator=(HttpRequest&& other) noexcept;
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;
    ~HttpRequest() { cancel(); }

    void cancel();
    /// True while a request is held that has neither delivered its last callback nor been cancelled.
    bool pending() const { return control_ && !control_->finished(); }

private:
    std::shared_ptr<Control> control_;
};

}  // namespace platform
