#include "mvc/details/DX_UpdateProperties.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/format.h>

#include "engine/tools/RG_Blowfish.h"
#include "platform/xml/Xml.h"

namespace {

using platform::XmlElement;

bool isHostChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}
bool isIpv6Char(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
}

// A host name, an IPv4 address or a bracketed IPv6 address: nothing that could add a
// user, a path, a query or a second host when it is put into the game server's URL.
bool isHost(std::string_view ip) {
    if (ip.size() > 2 && ip.front() == '[' && ip.back() == ']') {
        const std::string_view inner = ip.substr(1, ip.size() - 2);
        return std::all_of(inner.begin(), inner.end(), isIpv6Char) &&
               inner.find(':') != std::string_view::npos;
    }
    if (ip.empty() || ip.size() > 253 || ip.front() == '.' || ip.front() == '-' || ip.find("..") != ip.npos) {
        return false;
    }
    return std::all_of(ip.begin(), ip.end(), isHostChar);
}

bool isPort(std::string_view port) {
    if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        })) {
        return false;
    }
    int value = 0;
    std::from_chars(port.data(), port.data() + port.size(), value);
    return value >= 1 && value <= 65535;
}

std::optional<DX_UpdateProperties> refuse(std::string* problem, std::string why) {
    if (problem) {
        *problem = std::move(why);
    }
    return std::nullopt;
}

std::string textOf(const XmlElement& root, std::string_view name) {
    return root.child(name).text();
}

}  // namespace

std::optional<DX_UpdateProperties> DX_UpdateProperties::read(std::string_view xml, std::string* problem) {
    const platform::XmlDocument document = platform::XmlDocument::parse(xml);
    if (!document.ok()) {
        return refuse(problem, "the text is not one well-formed XML element: " + document.error());
    }
    const XmlElement root = document.root();
    const std::vector<XmlElement> urls = root.children("urls");
    const std::vector<XmlElement> servers = root.children("servers");
    if (urls.size() != 1) {
        return refuse(problem,
                      fmt::format("the root holds {} <urls> elements, not exactly one", urls.size()));
    }
    if (servers.size() != 1) {
        return refuse(problem,
                      fmt::format("the root holds {} <servers> elements, not exactly one", servers.size()));
    }
    const std::vector<XmlElement> serverList = servers.front().children();
    if (serverList.empty()) {
        return refuse(problem, "<servers> names no server");
    }
    const XmlElement gameServer = serverList.front();
    if (!isHost(gameServer.attribute("ip"))) {
        return refuse(problem, fmt::format("the first server's ip \"{}\" is not a host name or address",
                                           gameServer.attribute("ip")));
    }
    if (!isPort(gameServer.attribute("port"))) {
        return refuse(problem, fmt::format("the first server's port \"{}\" is not a port number",
                                           gameServer.attribute("port")));
    }

    DX_UpdateProperties properties;
    properties.versionNumber = textOf(root, "versionNumber");
    properties.forceUpdate = textOf(root, "forceUpdate") == "true";
    for (const XmlElement& url : urls.front().children()) {
        properties.urls.push_back(url.text());
    }
    for (const XmlElement& server : serverList) {
        properties.servers.push_back({.ip = std::string(server.attribute("ip")),
                                      .port = std::string(server.attribute("port")),
                                      .name = std::string(server.attribute("name"))});
    }
    properties.developer = textOf(root, "checkUpdate") == "false";
    properties.useSSL = textOf(root, "useSSL") == "true";
    properties.installerDigest = textOf(root, "installerDigest");
    properties.description = textOf(root, "description");
    return properties;
}

std::optional<DX_UpdateProperties> DX_UpdateProperties::decipher(std::string_view body,
                                                                 std::string_view keyText,
                                                                 std::string* problem) {
    const auto isSpace = [](char c) {
        return std::isspace(static_cast<unsigned char>(c)) != 0;
    };
    while (!body.empty() && isSpace(body.front())) {
        body.remove_prefix(1);
    }
    while (!body.empty() && isSpace(body.back())) {
        body.remove_suffix(1);
    }
    const std::optional<std::string> text = RG_Blowfish::decrypt(body, keyText);
    if (!text) {
        return refuse(problem, "the body does not decipher under the key");
    }
    if (text->empty()) {
        return refuse(problem, "the body deciphers to an empty text");
    }
    return read(*text, problem);
}
