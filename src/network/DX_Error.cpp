#include "network/DX_Error.h"

#include "tools/DX_Messages.h"

void DX_Error::reset() {
    errorCode_ = 0;
    userID_ = 0;
    status_ = 0;
    errorMessage_.clear();
    message_.clear();
}

void DX_Error::setValues(std::int32_t code, std::int32_t user, std::string text, std::int32_t state) {
    errorCode_ = code;
    userID_ = user;
    errorMessage_ = std::move(text);
    status_ = state;
}

void DX_Error::close() {
    if (errorMessage_.empty()) {
        errorMessage_ = DX_Messages::ERROR_DISCONNECTED_FROM_SERVER;
    }
    errorMessage_ += "\n\n(KODE ERROR : " + std::to_string(errorCode_) + ")";
}
