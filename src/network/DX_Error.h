#pragma once

#include <cstdint>
#include <string>

/// The outcome of checking one server reply. After a check the message is never empty and
/// ends with the code line, "(KODE ERROR : n)".
class DX_Error {
public:
    std::int32_t errorCode() const { return errorCode_; }
    void errorCode(std::int32_t value) { errorCode_ = value; }
    std::int32_t userID() const { return userID_; }
    void userID(std::int32_t value) { userID_ = value; }
    const std::string& errorMessage() const { return errorMessage_; }
    void errorMessage(std::string value) { errorMessage_ = std::move(value); }
    const std::string& message() const { return message_; }
    void message(std::string value) { message_ = std::move(value); }
    std::int32_t status() const { return status_; }
    void status(std::int32_t value) { status_ = value; }
    const std::string& imageCaptcha() const { return imageCaptcha_; }
    void imageCaptcha(std::string value) { imageCaptcha_ = std::move(value); }
    const std::string& textCaptcha() const { return textCaptcha_; }
    void textCaptcha(std::string value) { textCaptcha_ = std::move(value); }

    bool isError() const { return errorCode_ != 0; }
    /// Clears the numbers and both messages; the captcha texts stay.
    void reset();
    void setValues(std::int32_t code, std::int32_t user, std::string text, std::int32_t state);
    /// The closing steps of every check: the disconnected text for an empty message, then
    /// two line breaks and the code line.
    void close();

private:
    std::int32_t errorCode_ = 0;
    std::int32_t userID_ = 0;
    std::string errorMessage_;
    std::string message_;
    std::int32_t status_ = 0;
    std::string imageCaptcha_;
    std::string textCaptcha_;
};
