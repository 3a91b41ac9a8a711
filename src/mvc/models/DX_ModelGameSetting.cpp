#include "mvc/models/DX_ModelGameSetting.h"

#include "engine/base/RG_Root.h"

DX_ModelGameSetting::DX_ModelGameSetting() {
    const RG_BuildSettings& build = RG_Root::settings;
    if (RG_Root::USE_LOCAL_CHAT) {
        CHAT_IP = build.localChatAddress;
        CHAT_PORT = "82";
        CHAT_WORKGROUP = build.localChatWorkgroup;
    } else {
        CHAT_IP = build.chatAddress;
        CHAT_PORT = "80";
        CHAT_WORKGROUP = build.chatWorkgroup;
    }
}
