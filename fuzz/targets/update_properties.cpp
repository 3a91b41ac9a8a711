// The update-properties document, both as the XML it deciphers to and as the enciphered
// body that the version check fetches.
#include <string>

#include "FuzzTarget.h"
#include "engine/tools/RG_Blowfish.h"
#include "engine/tools/RG_DebugTrace.h"
#include "mvc/details/DX_UpdateProperties.h"

namespace {

// Any key of the cipher's form will do; failed deciphering is traced, so the trace is muted.
constexpr std::string_view kKeyText = "ZnV6emluZy1rZXktZm9yLXZhcm5v";
const bool kQuiet = (setRgTraceSink([](std::string_view) {}), true);

bool same(const DX_UpdateProperties& a, const DX_UpdateProperties& b) {
    return a.versionNumber == b.versionNumber && a.forceUpdate == b.forceUpdate && a.urls == b.urls &&
           a.servers == b.servers && a.developer == b.developer && a.useSSL == b.useSSL &&
           a.installerDigest == b.installerDigest && a.description == b.description;
}

}  // namespace

FUZZ_TARGET(update_properties) {
    (void)kQuiet;
    std::string problem;
    const auto plain = DX_UpdateProperties::read(input, &problem);
    if (plain) {
        fuzz::check(!plain->servers.empty(), "a usable document names a game server");
    } else {
        fuzz::check(!problem.empty(), "a refusal tells why");
    }

    // The input as a fetched body.
    (void)DX_UpdateProperties::decipher(input, kKeyText);

    // The input enciphered, with the white space that may stand around a fetched body.
    if (const auto body = RG_Blowfish::encrypt(input, kKeyText)) {
        const auto deciphered = DX_UpdateProperties::decipher(" \r\n" + *body + "\n", kKeyText);
        fuzz::check(deciphered.has_value() == plain.has_value(), "enciphering changes nothing it says");
        fuzz::check(!plain || same(*plain, *deciphered), "enciphering changes nothing it says");
    }
}
