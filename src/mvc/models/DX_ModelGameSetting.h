#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "mvc/models/Model.h"

/// Settings that the server sends at login and with the catalogue, and the sound settings.
class DX_ModelGameSetting : public Model {
public:
    /// The live-chat page; the placeholders stand for the class-wide chat settings below and
    /// the player's name and id, each percent-encoded.
    static constexpr const char* CHAT_URL =
        "http://__chtip__:__prt__/webchat/"
        "welcome.jsp?workgroup=__wrkgrp__&username=__usrnm__&userid=__usrid__";
    /// The chat endpoint, from the build; the constructor picks the alternate set when the
    /// build asks for the local chat.
    static inline std::string CHAT_IP;
    static inline std::string CHAT_PORT = "80";
    static inline std::string CHAT_WORKGROUP;

    static constexpr const char* DESKTOP_MODE = "desktop_mode";
    static constexpr const char* TABLET_MODE = "tablet_mode";
    static constexpr const char* RESOLUTION_XSMALL = "resolution_xsmall";
    static constexpr const char* RESOLUTION_SMALL = "resolution_small";
    static constexpr const char* RESOLUTION_MEDIUM = "resolution_medium";
    static constexpr const char* RESOLUTION_HIGH = "resolution_high";
    static constexpr const char* RESOLUTION_FULLSCREEN = "resolution_fullscreen";

    DX_ModelGameSetting();

    Property<std::int32_t> cardOpenDelay{*this, "cardOpenDelay"};
    Property<std::int32_t> cardFace{*this, "cardFace"};
    Property<std::string> themeName{*this, "themeName"};
    Property<std::string> gameMode{*this, "gameMode"};
    Property<std::string> resolutionType{*this, "resolutionType", "resolutionType", RESOLUTION_SMALL};
    Property<double> bgmVolume{*this, "bgmVolume", "bgmVolume", std::numeric_limits<double>::quiet_NaN()};
    Property<double> sfxVolume{*this, "sfxVolume", "sfxVolume", std::numeric_limits<double>::quiet_NaN()};
    Property<bool> tableFilterButton{*this, "tableFilterButton"};  ///< The catalogue's empty-table filter.
    // The chat endpoint the server names; kept beside the class-wide one, which is used.
    Property<std::string> chatServerAddress{*this, "chatServerAddress"};
    Property<std::string> chatServerPort{*this, "chatServerPort"};
    Property<std::string> chatServerWorkgroup{*this, "chatServerWorkgroup"};
    Property<std::string> zoomPanel{*this, "zoomPanel"};
    Property<std::int32_t> serverSvnRevision{*this, "serverSvnRevision"};
    Property<std::int32_t> offlineRewardRoundCountdown{*this, "offlineRewardRoundCountdown"};
    Property<std::int32_t> loginType{*this, "loginType"};
    Property<std::int32_t> status{*this, "status"};
    Property<std::string> serialNumber{*this, "serialNumber"};
    Property<std::int32_t> cardBigRewardStartingTag{*this, "cardBigRewardStartingTag"};
    Property<std::vector<std::string>> ranksTypeNames{*this, "ranksTypeNames"};  ///< In button order.
    Property<std::map<std::string, std::string>> typeNamesTypeIDs{*this, "typeNamesTypeIDs"};
    Property<std::vector<std::string>> fullHouseTexts{*this, "fullHouseTexts"};
    Property<std::vector<std::string>> winningTexts{*this, "winningTexts"};
};
