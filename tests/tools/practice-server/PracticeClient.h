#pragma once

// Talks to the practice server in-process the way the client does: envelopes with the values
// in CDATA slots, and replies decoded from plain or compressed form.
#include "PracticeServer.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Zlib.h"
#include "tools/DX_StringCipher.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace practice::testing {

inline constexpr const char* kSharedKey = "Latihan8";
inline constexpr int32_t kSeed = 19088743;
inline constexpr const char* kSiteCode = "MORNAPRACTICE001";
inline constexpr const char* kTimeToken = "W,;,1798310000000,;,a1b2c3";
inline constexpr const char* kSerialNumber = "0A1B-2C3D-4E5F-6071-8293-A4B5";
inline constexpr const char* kContentType = "text/xml; charset=utf-8";

/// The SOAPAction of a method, as the client's method table writes it.
inline std::string soapActionOf(const std::string& service, const std::string& method) {
    return "\"http://ws.varno.example/" + service + "Endpoint/" + method +
           (method == "saveBankAccount" ? "" : "Request") + "\"";
}

/// A value of one slot: a text, an integer, or markup placed bare.
struct Markup {
    std::string text;
};
using Value = std::variant<std::string, int, Markup>;

inline long long toNumber(const std::string& text) {
    return text.empty() ? 0 : std::stoll(text);
}

/// A decoded reply: its entries by key (the last one wins) and their order.
struct Entries {
    std::shared_ptr<pugi::xml_document> doc;
    std::map<std::string, pugi::xml_node> byKey;
    std::vector<std::string> keys;

    bool has(const std::string& key) const { return byKey.count(key) > 0; }
    std::string text(const std::string& key) const {
        return has(key) ? byKey.at(key).child_value() : std::string{};
    }
    long long number(const std::string& key) const { return toNumber(text(key)); }
    int code() const { return has("errorCode") ? std::stoi(text("errorCode")) : 0; }
    std::vector<int> ints(const std::string& key) const {
        std::vector<int> out;
        if (has(key))
            for (auto n : byKey.at(key).children("int")) out.push_back(std::stoi(n.child_value()));
        return out;
    }
};

inline std::string escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

inline std::string envelope(const std::string& method, const std::vector<Value>& args) {
    std::string body = R"(<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" )"
                       R"(xmlns:web="http://ws.varno.example/"><soapenv:Header/><soapenv:Body><web:)" +
                       method + ">";
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string slot = "arg" + std::to_string(i);
        std::string inner;
        if (auto s = std::get_if<std::string>(&args[i]))
            inner = "<string>" + escape(*s) + "</string>";
        if (auto n = std::get_if<int>(&args[i]))
            inner = "<int>" + std::to_string(*n) + "</int>";
        if (auto m = std::get_if<Markup>(&args[i]))
            inner = m->text;
        body += "<" + slot + "><![CDATA[" + inner + "]]></" + slot + ">";
    }
    return body + "</web:" + method + "></soapenv:Body></soapenv:Envelope>";
}

/// The element that a reply's result is read from: the root of the compressed document, or
/// the one element inside "return".
inline std::shared_ptr<pugi::xml_document> decode(const Reply& reply) {
    EXPECT_EQ(reply.status, 200) << reply.body;
    pugi::xml_document outer;
    EXPECT_TRUE(outer.load_string(reply.body.c_str())) << reply.body;
    const std::string text = outer.select_node("//return").node().child_value();
    auto doc = std::make_shared<pugi::xml_document>();
    std::string xml = text;
    if (text.find('<') == std::string::npos && !text.empty()) {
        const auto bytes = platform::base64Decode(text);
        EXPECT_TRUE(bytes.has_value());
        const auto inflated = platform::zlibInflate(bytes.value_or(""), std::size_t{64} << 20);
        EXPECT_TRUE(inflated.has_value());
        xml = inflated.value_or("");
    }
    EXPECT_TRUE(doc->load_string(xml.c_str())) << xml;
    return doc;
}

inline Entries entriesOf(std::shared_ptr<pugi::xml_document> doc, pugi::xml_node container) {
    Entries e;
    e.doc = std::move(doc);
    for (auto entry : container.children("entry")) {
        const std::string key = entry.first_child().child_value();
        e.byKey[key] = entry.first_child().next_sibling();
        e.keys.push_back(key);
    }
    return e;
}

class PracticeClient {
public:
    explicit PracticeClient(PracticeServer& server) : server_(server) {}

    Reply post(const std::string& service, const std::string& method, const std::vector<Value>& args) {
        return server_.handle({"POST", "/varno/" + service, soapActionOf(service, method),
                               envelope(method, args), kContentType});
    }

    /// The entries of a reply whose result is one map (or hashtable) of entries.
    Entries call(const std::string& service, const std::string& method, const std::vector<Value>& args) {
        auto doc = decode(post(service, method, args));
        return entriesOf(doc, doc->document_element());
    }

    Entries login(const std::string& id, const std::string& password, const std::string& captcha = "") {
        const DX_StringCipher cipher(kSharedKey, kSeed);
        const std::string key = cipher.passwordForToken(kTimeToken);
        auto e = call(
            "LoginConverter", "playerLogin",
            {cipher.encrypt(id, key), cipher.encrypt(password, key), std::string("0.0.0.0"), std::string("3"),
             captcha, std::string(kTimeToken), std::string(kSerialNumber), std::string(kSiteCode)});
        if (e.code() == 0) {
            token = e.text("token");
            credit = e.number("gameCredit");
        }
        return e;
    }

    Entries select(int tableId, const std::string& replacing = "") {
        if (replacing.empty())
            return call("InfoConverter", "userSelectTable1", {tableId, token});
        return call("InfoConverter", "userSelectTable2", {tableId, token, replacing});
    }

    /// A bet (amount > 0) or the deal (amount 0) at a seat, with its tokens kept up to date.
    struct Seat {
        std::string subToken;
        std::string playing;
        int bets = 0;
        std::vector<int> amounts = {};  ///< The bets of the round under way.
        long long tableCredit = 0;
    };
    Entries bet(Seat& seat, int amount) {
        const bool deal = amount == 0;
        std::string previous;
        for (int a : seat.amounts) previous += "<int>" + std::to_string(a) + "</int>";
        if (!previous.empty())
            previous = "<list>" + previous + "</list>";
        auto e =
            call("InfoConverter", "userPlaceBet",
                 {seat.subToken, std::to_string(credit), std::to_string(seat.bets), token, Markup{previous},
                  std::to_string(amount), std::to_string(seat.tableCredit), std::string("A"),
                  std::string(deal ? "true" : "false"), std::string("0"), std::string("true"), seat.playing});
        // A reply to an older bet than this one is dropped, as the client drops it.
        if (e.has("oldSubPlayingToken") && e.text("oldSubPlayingToken") != seat.playing)
            return e;
        if (e.has("gameCredit"))
            credit = e.number("gameCredit");
        if (e.code() == 0 && e.has("subPlayingToken")) {
            seat.playing = e.text("subPlayingToken");
            if (!deal) {
                ++seat.bets;
                seat.amounts.push_back(amount);
            }
            if (e.text("isEndOfRound") == "true") {
                seat.bets = 0;
                seat.amounts.clear();
            }
        }
        return e;
    }

    std::string token;
    long long credit = 0;  ///< The player's credit as the server last told it.

private:
    PracticeServer& server_;
};

}  // namespace practice::testing
