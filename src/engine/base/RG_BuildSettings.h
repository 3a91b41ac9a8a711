#pragma once

#include <cstdint>
#include <string>

/// The values that a build bakes in: site, behaviour flags, keys and hosts.
/// The program takes them from the generated settings source; tests build their own.
struct RG_BuildSettings {
    std::string siteName;  ///< "morna" or "quellan".
    bool isMobile = true;
    bool isLive = false;

    std::string keyA;                          ///< Base64 text of the update-properties Blowfish key.
    std::string secretKeyForSimpleEncryption;  ///< Key of the protocol's string cipher; the server's too.
    std::int32_t checksumSeed = 0;             ///< Start value of the string cipher's checksum.
    std::string siteCodeMorna;                 ///< 16 letters and digits, sent with every login.
    std::string siteCodeQuellan;
    std::string serviceNamespace;  ///< SOAP service namespace URI, ending in "/".

    std::string testUpdateServer;  ///< host:port of the test update server.
    std::string mornaCdnHost;
    std::string mornaMirrorHost;
    std::string quellanCdnHost;
    std::string quellanMirrorHost;
    std::string desktopUpdateUrl1;  ///< Whole URLs of the desktop version file.
    std::string desktopUpdateUrl2;

    std::string chatAddress;  ///< The live-chat server, port 80, and its workgroup (user@host).
    std::string chatWorkgroup;
    std::string localChatAddress;  ///< The alternate chat server, port 82, chosen by USE_LOCAL_CHAT.
    std::string localChatWorkgroup;

    std::string version;  ///< The application's own version number, such as "1.0.0".
};

/// The settings this program was built with (generated from the CMake settings file).
const RG_BuildSettings& varnoBuildSettings();
