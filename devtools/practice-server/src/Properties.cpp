#include "Properties.h"

#include "platform/codec/Base64.h"
#include "platform/codec/Blowfish.h"

namespace practice::properties {

std::string practiceXml(int port, std::string_view version, bool checkUpdate,
                        const std::vector<std::string>& installerPaths, std::string_view installerDigest) {
    const std::string address = "127.0.0.1";
    const std::string portText = std::to_string(port);
    std::string urls;
    for (const std::string& path : installerPaths)
        urls += "<url>http://" + address + ":" + portText + path + "</url>";
    return "<update><versionNumber>" + std::string(version) +
           "</versionNumber><forceUpdate>false</forceUpdate>" + "<urls>" + urls + "</urls>" +
           (installerDigest.empty()
                ? ""
                : "<installerDigest>" + std::string(installerDigest) + "</installerDigest>") +
           "<servers><server ip=\"" + address + "\" port=\"" + portText + "\" name=\"latihan\"/></servers>" +
           "<checkUpdate>" + (checkUpdate ? "true" : "false") + "</checkUpdate><useSSL>false</useSSL>" +
           "<description>Server latihan: kredit hanya untuk bermain.</description></update>";
}

std::optional<std::string> encipher(std::string_view xml, std::string_view keyText) {
    const auto key = platform::base64DecodeUnpadded(keyText);
    if (!key || xml.size() > 0xFFFF)
        return std::nullopt;
    std::string plain;
    plain += char(xml.size() >> 8 & 0xFF);
    plain += char(xml.size() & 0xFF);
    plain += xml;
    const auto cipher = platform::blowfishEcbEncrypt(*key, plain);
    if (!cipher)
        return std::nullopt;
    return platform::base64Encode(*cipher);
}

std::optional<std::string> decipher(std::string_view body, std::string_view keyText) {
    const auto key = platform::base64DecodeUnpadded(keyText);
    const auto cipher = platform::base64Decode(body);
    if (!key || !cipher)
        return std::nullopt;
    const auto plain = platform::blowfishEcbDecrypt(*key, *cipher);
    if (!plain || plain->size() < 2)
        return std::nullopt;
    const size_t length = size_t(uint8_t((*plain)[0])) << 8 | uint8_t((*plain)[1]);
    if (length > plain->size() - 2)
        return std::nullopt;
    return plain->substr(2, length);
}

}  // namespace practice::properties
