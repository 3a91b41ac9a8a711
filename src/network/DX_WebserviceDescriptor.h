#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Events.h"
#include "platform/net/HttpRequest.h"

/// One value for a SOAP call: a text or the digits of an integer, XML-escaped when it goes
/// in, or, for the one value that the client builds as markup itself, inserted as it is.
struct DX_WebserviceValue {
    DX_WebserviceValue(std::string value) : text(std::move(value)) {}        // NOLINT: texts convert
    DX_WebserviceValue(const char* value) : text(value) {}                   // NOLINT
    DX_WebserviceValue(std::int64_t value) : text(std::to_string(value)) {}  // NOLINT
    DX_WebserviceValue(int value) : text(std::to_string(value)) {}           // NOLINT

    /// Markup that goes in unescaped. Only texts that `isBareList` accepts qualify; anything
    /// else is escaped like every other value.
    static DX_WebserviceValue bare(std::string markup);
    /// True for "" and for "<list>" with "<int>" elements of decimal integers, "</list>".
    static bool isBareList(std::string_view markup);

    std::string text;
    bool markup = false;
};

/// One method of the table and the latest call made with it.
class DX_WebserviceDescriptor : public platform::EventDispatcher {
public:
    static constexpr const char* CALL_COMPLETED = "call_completed";
    static constexpr const char* CALL_ERROR = "call_error";
    static constexpr const char* CALL_INVALID_XML = "call_invalid_xml";
    /// The data of a CALL_ERROR caused by a cancel; no event has this type.
    static constexpr const char* CALL_TIMEOUT = "call_timeout";
    /// The idle time-out of every call.
    static constexpr std::int64_t IDLE_TIMEOUT_MS = 60000;

    DX_WebserviceDescriptor(std::string name, std::string servicePath, std::string action,
                            std::vector<std::string> param, std::string request);

    /// Fills the template with the values and posts it. The new request replaces the one
    /// of the previous call, which is abandoned.
    void call(const std::vector<DX_WebserviceValue>& values);
    /// Abandons the call in flight and reports CALL_ERROR with CALL_TIMEOUT at once.
    void cancelRequest();

    /// The envelope with every placeholder filled, in one pass: text inserted for one
    /// placeholder is never searched for another. A masked envelope, for the trace, shows
    /// "***" in place of every value that is not a decimal number.
    std::string fill(const std::vector<DX_WebserviceValue>& values, bool masked = false) const;

    const std::string& name() const { return name_; }
    const std::string& servicePath() const { return servicePath_; }
    const std::string& action() const { return action_; }
    const std::vector<std::string>& param() const { return param_; }
    const std::string& request() const { return request_; }
    /// The SOAPAction header's value: the action path in double quotes.
    std::string soapAction() const { return "\"" + action_ + "\""; }

private:
    void onReply(const std::string& body);
    void onFailure(const std::string& message);

    std::string name_;
    std::string servicePath_;
    std::string action_;
    std::vector<std::string> param_;
    std::string request_;
    platform::HttpRequest urlLoader_;
};
