#include "mvc/models/DX_ModelGuest.h"

#include "engine/base/RG_Root.h"

namespace {

// Where the update-properties file lies, by build and site. The desktop build reads two
// whole URLs from the settings instead.
struct UpdateSource {
    const char* site;
    bool live;
    const char* scheme;
    std::string RG_BuildSettings::*firstHost;
    std::string RG_BuildSettings::*secondHost;
    const char* path;
};

constexpr UpdateSource MOBILE_UPDATE_SOURCES[] = {
    {"morna", true, "https://", &RG_BuildSettings::mornaCdnHost, &RG_BuildSettings::mornaMirrorHost,
     "/jw/android/JWMorna77LegacyProperties.txt"},
    {"quellan", true, "https://", &RG_BuildSettings::quellanCdnHost, &RG_BuildSettings::quellanMirrorHost,
     "/jw/android/JWQuellan77LegacyProperties.txt"},
    {"morna", false, "http://", &RG_BuildSettings::testUpdateServer, &RG_BuildSettings::testUpdateServer,
     "/jwlegacy/morna/JWMorna77LegacyProperties.txt"},
    {"quellan", false, "http://", &RG_BuildSettings::testUpdateServer, &RG_BuildSettings::testUpdateServer,
     "/jwlegacy/qln/JWQuellan77LegacyProperties.txt"},
};

std::vector<std::string> updateUrls() {
    const RG_BuildSettings& build = RG_Root::settings;
    if (!RG_Root::IS_MOBILE) {
        return {build.desktopUpdateUrl1, build.desktopUpdateUrl2};
    }
    for (const UpdateSource& source : MOBILE_UPDATE_SOURCES) {
        if (RG_Root::SITENAME == source.site && RG_Root::IS_LIVE == source.live) {
            return {source.scheme + build.*source.firstHost + source.path,
                    source.scheme + build.*source.secondHost + source.path};
        }
    }
    return {};  // Configuring refuses any other site, so only a test gets here.
}

}  // namespace

DX_ModelGuest::DX_ModelGuest() {
    updateURLArr.quietly() = updateUrls();
}
