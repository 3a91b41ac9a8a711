#include "platform/net/HttpRequest.h"

namespace platform {

HttpRequest& HttpRequest::operator=(HttpRequest&& other) noexcept {
    if (this != &other) {
        cancel();
        control_ = std::move(other.control_);
    }
    return *this;
}

void HttpRequest::cancel() {
    if (control_) {
        control_->cancel();
        control_.reset();
    }
}

}  // namespace platform
