/*
 * Fills one method's envelope template with the caller's values, posts it over HTTP and reports
 * the outcome as an event. The values are matched to placeholders by position and escaped unless
 * they passed the strict list check. A reply is decoded and must parse as XML before
 * CALL_COMPLETED carries its text; the other outcomes are CALL_INVALID_XML and CALL_ERROR. The
 * request's callbacks hold a bare pointer to the descriptor, so it must stay at its address while
 * a request can still call back.
 */
#include "network/DX_WebserviceDescriptor.h"

#include <algorithm>
#include <numeric>

#include "engine/base/RG_Logger.h"
#include "engine/base/RG_Platform.h"
#include "engine/base/RG_Root.h"
#include "engine/tools/RG_DebugTrace.h"
#include "platform/net/HttpClient.h"
#include "platform/xml/Xml.h"
#include "platform/xml/XmlEscape.h"
#include "tools/DX_Utils.h"

namespace {

// A trace shows numbers (amounts, ids, counts) as they go; every text may be a credential
// or a token and is masked.
bool isDecimal(std::string_view text) {
    // Only the characters are checked: "-15" passes, while "12.50" fails on its point and is
    // masked, as is an empty text.
    return !text.empty() && text.find_first_not_of("-0123456789") == std::string_view::npos;
}

std::string titled(const char* title) {
    return std::string("\n--------\n") + title + "\n--------";
}

}  // namespace

DX_WebserviceValue DX_WebserviceValue::bare(std::string markup) {
    DX_WebserviceValue value(std::move(markup));
    // Reads value.text because the parameter has been moved from. When the check fails, the flag
    // stays false and fill escapes the text.
    value.markup = isBareList(value.text);
    return value;
}

bool DX_WebserviceValue::isBareList(std::string_view markup) {
    if (markup.empty()) {
        return true;
    }
    static constexpr std::string_view open = "<list>", close = "</list>", intOpen = "<int>",
                                      intClose = "</int>";
    // The length check ensures 6 + 7 characters, so the subtraction below cannot wrap.
    // "<list></list>" leaves no items and is accepted.
    if (!markup.starts_with(open) || !markup.ends_with(close) || markup.size() < open.size() + close.size()) {
        return false;
    }
    std::string_view items = markup.substr(open.size(), markup.size() - open.size() - close.size());
    // Each round consumes one whole element from the front, so anything between elements, even a
    // space, is refused.
    while (!items.empty()) {
        if (!items.starts_with(intOpen)) {
            return false;
        }
        items.remove_prefix(intOpen.size());
        // start marks the first place after an optional minus. For "-3</int>" start is 1 and
        // digits ends at 2, so 2 + 6 characters go; for "-</int>" digits stays at start and the
        // list is refused.
        std::size_t digits = items.starts_with('-') ? 1 : 0;
        std::size_t start = digits;
        while (digits < items.size() && items[digits] >= '0' && items[digits] <= '9') {
            ++digits;
        }
        if (digits == start || !items.substr(digits).starts_with(intClose)) {
            return false;
        }
        items.remove_prefix(digits + intClose.size());
    }
    return true;
}

DX_WebserviceDescriptor::DX_WebserviceDescriptor(std::string name, std::string servicePath,
                                                 std::string action, std::vector<std::string> param,
                                                 std::string request)
    : name_(std::move(name)),
      servicePath_(std::move(servicePath)),
      action_(std::move(action)),
      param_(std::move(param)),
      request_(std::move(request)) {}

std::string DX_WebserviceDescriptor::fill(const std::vector<DX_WebserviceValue>& values, bool masked) const {
    // Longer names first, so that a name that begins another cannot take its place.
    std::vector<std::size_t> order(param_.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting indices instead of names keeps param_ in argument order, which is what pairs
    // param_[i] with values[i].
    std::stable_sort(order.begin(), order.end(),
                     [this](std::size_t a, std::size_t b) { return param_[a].size() > param_[b].size(); });
    std::vector<std::string> replacement(param_.size());
    for (std::size_t i = 0; i < param_.size(); ++i) {
        // A missing value leaves its replacement empty, so the placeholder vanishes from the
        // envelope. Surplus values are ignored.
        if (i >= values.size()) {
            continue;
        }
        // Masking is decided before the markup flag is looked at, so a bare list is traced as
        // "***" too.
        if (masked && !isDecimal(values[i].text)) {
            replacement[i] = "***";
        } else {
            replacement[i] = values[i].markup ? values[i].text : platform::xmlEscape(values[i].text);
        }
    }

    std::string out;
    out.reserve(request_.size() + 256);
    std::size_t i = 0;
    while (i < request_.size()) {
        bool replaced = false;
        // Placeholders have to begin with an underscore; a parameter named otherwise would never
        // be replaced.
        if (request_[i] == '_') {
            for (std::size_t index : order) {
                const std::string& placeholder = param_[index];
                // An empty name would match everywhere without moving i forward, and the loop
                // would never end.
                if (!placeholder.empty() && request_.compare(i, placeholder.size(), placeholder) == 0) {
                    out += replacement[index];
                    i += placeholder.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) {
            out.push_back(request_[i++]);
        }
    }
    return out;
}

void DX_WebserviceDescriptor::call(const std::vector<DX_WebserviceValue>& values) {
    platform::HttpPost post;
    post.url = servicePath_;
    post.contentType = "text/xml; charset=utf-8";
    post.headers.push_back({"SOAPAction", soapAction()});
    post.idleTimeoutMs = IDLE_TIMEOUT_MS;
    post.body = fill(values);
    if (RG_Root::REQUEST_LOG) {
        rgTrace(titled("REQUEST URL") + "\n" + post.url);
        rgTrace(titled("SOAP ACTION") + "\nSOAPAction " + soapAction());
        rgTrace(titled("REQUEST") + "\n" + fill(values, true));
    }
    // Reported before call returns, so listeners must already be attached.
    if (RG_Root::platform == nullptr || RG_Root::platform->http == nullptr) {
        rgLog("error calling a webservice");
        dispatchEventWith(CALL_ERROR, false, std::string("no transport"));
        return;
    }
    // Replacing the loader abandons the previous call, whose reply can no longer arrive.
    urlLoader_ = RG_Root::platform->http->post(
        std::move(post), [this](const std::string& body) { onReply(body); },
        [this](const platform::HttpError& error) { onFailure(error.message); });
    rgLog("calling webservice start");
}

void DX_WebserviceDescriptor::onReply(const std::string& body) {
    rgLog("calling webservice done");
    // The whole body is decoded before parsing, so the check covers the same text that listeners
    // receive. The parsed document itself is dropped.
    std::string decoded = DX_Utils::htmlDecode(body);
    platform::XmlDocument document = platform::XmlDocument::parseContent(decoded);
    if (!document.ok()) {
        rgLog("invalid xml, cannot parse XML");
        dispatchEventWith(CALL_INVALID_XML, false, std::string(CALL_INVALID_XML));
        return;
    }
    dispatchEventWith(CALL_COMPLETED, false, std::move(decoded));
}

void DX_WebserviceDescriptor::onFailure(const std::string& message) {
    rgLog("error calling a webservice");
    // Every failure shares the CALL_ERROR type; only the text tells a transport's message from "no
    // transport" or CALL_TIMEOUT.
    dispatchEventWith(CALL_ERROR, false, message);
}

void DX_WebserviceDescriptor::cancelRequest() {
    // Cancelled before the event goes out: a listener may start a new call on this descriptor, and
    // a later cancel would hit that call's request instead.
    urlLoader_.cancel();
    rgLog("cancelling calling webservice");
    dispatchEventWith(CALL_ERROR, false, std::string(CALL_TIMEOUT));
}
