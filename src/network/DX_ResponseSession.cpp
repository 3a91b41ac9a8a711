// The replies that open and close the player's time on the server: login with its captcha
// and resumed tables, logout and exit, leaving a table, the nickname, the captcha picture
// and the activity report.

#include "core/DX_MVC.h"
#include "engine/base/RG_Platform.h"
#include "engine/base/RG_Root.h"
#include "engine/managers/RG_ScreenManager.h"
#include "network/DX_Request.h"
#include "network/DX_Response.h"
#include "network/DX_Wire.h"
#include "platform/native/NativeServices.h"
#include "tools/DX_SimpleEncryption.h"

namespace {

/// Every "entry" below a top-level entry, at any depth, in document order.
std::vector<platform::XmlElement> nestedEntries(const platform::XmlElement& entry) {
    return DX_Wire::value(entry).descendants("entry");
}

DX_TableRecord resumedTable(const platform::XmlElement& map) {
    DX_TableRecord record;
    for (const platform::XmlElement& entry : DX_Wire::entries(map)) {
        std::string key = DX_Wire::key(entry);
        platform::XmlElement value = DX_Wire::value(entry);
        if (key == "handStep") {
            record.handStep = DX_Wire::toInt(value.text());
        } else if (key == "tableCredit") {
            record.tableCredit = DX_Wire::toInt(value.text());
        } else if (key == "bets") {
            record.bets = DX_Wire::intsBelow(value);
        } else if (key == "winningHandBonuses") {
            std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
            for (const platform::XmlElement& bonus : value.descendants("entry")) {
                pairs.emplace_back(DX_Wire::toInt(DX_Wire::key(bonus)),
                                   DX_Wire::toInt(DX_Wire::valueText(bonus)));
            }
            record.winningHandBonuses = std::move(pairs);
        } else if (key == "redBonusBottom") {
            record.redBonusBottom = DX_Wire::toInt(value.text());
        } else if (key == "fullHouseChoice") {
            record.fullHouseChoice = value.text();
        } else if (key == "cardSet") {
            record.cardSet = DX_Wire::cards(value);
        } else if (key == "subToken") {
            record.subToken = value.text();
        } else if (key == "subPlayingToken") {
            record.subPlayingToken = value.text();
        } else if (key == "openCardPosition") {
            record.openCardPosition = DX_Wire::toInt(value.text());
        } else if (key == "typeName") {
            record.typeName = value.text();
        } else if (key == "tableName") {
            record.tableName = value.text();
        } else if (key == "betMax") {
            record.betMax = DX_Wire::toInt(value.text());
        } else if (key == "tableMultiplier") {
            record.tableMultiplier = DX_Wire::toInt(value.text());
        } else if (key == "greenBonus") {
            record.greenBonus = DX_Wire::intsBelow(value);
        }
    }
    return record;
}

}  // namespace

void DX_Response::loginResponseHandler(platform::Event& event) {
    begin("loginResponseHandler");
    DX_MVC& mvc = *RG_Root::MVC;
    mvc.controllerGuest.setImageCaptcha("");
    mvc.controllerGuest.addLoginAttemptCounter(1);

    platform::XmlDocument reply = platform::XmlDocument::parseContent(event.text());
    std::string decoded;
    std::optional<platform::XmlDocument> payload =
        DX_Wire::decodePayload(DX_Wire::findReturn(reply).text(), RG_Root::RESPONSE_LOG ? &decoded : nullptr);
    if (!payload) {
        return;
    }
    traceResponse(decoded);
    platform::XmlElement root = payload->root();
    DX_Error error = checkForLoginError(root);
    if (!error.imageCaptcha().empty()) {
        mvc.controllerGuest.setImageCaptcha(error.imageCaptcha());
    }
    bool hasTextCaptcha = RG_Root::IS_MOBILE && !error.textCaptcha().empty();
    if (hasTextCaptcha) {
        DX_SimpleEncryption cipher;
        mvc.controllerGuest.setTextCaptcha(
            cipher.decrypt(error.textCaptcha(), RG_Root::settings.secretKeyForSimpleEncryption));
    }
    // One automatic second attempt with the answer just deciphered, for the first reply
    // since the login view opened. On the desktop no captcha screen exists: the player
    // stays on the login screen with the server's message.
    if (error.errorCode() == -2 && hasTextCaptcha && mvc.modelGuest.loginAttemptCounter() <= 1) {
        const DX_ModelGuest& guest = mvc.modelGuest;
        RG_Root::request->playerLogin(guest.username(), guest.password(), "0.0.0.0", guest.textCaptcha(),
                                      guest.clientType(), RG_Root::SITECODE);
        return;
    }
    if (error.isError()) {
        showError(error.errorMessage());
        if (RG_Root::screenManager->currentAlias() == "screen_captcha") {
            gotoLogin();
        }
        return;
    }
    mvc.controllerGuest.resetLoginData();
    loginParser(root);
    if (mvc.modelUser.loginType() == DX_ModelUser::LOGIN_RESUMES_TABLES) {
        resumeTableParser(root);
    }
    RG_Root::screenManager->changeScreen("screen_announcement");
}

void DX_Response::loginParser(const platform::XmlElement& root) {
    DX_MVC& mvc = *RG_Root::MVC;
    for (const platform::XmlElement& entry : DX_Wire::entries(root)) {
        std::string key = DX_Wire::key(entry);
        platform::XmlElement value = DX_Wire::value(entry);
        if (key == "loginType") {
            mvc.controllerUser.setLoginType(DX_Wire::toInt(value.text()));
        } else if (key == "gameCredit") {
            mvc.controllerUser.setCredit(DX_Wire::toInt(value.text()));
        } else if (key == "userid") {
            mvc.controllerUser.setUserID(value.text());
        } else if (key == "userName") {
            mvc.controllerUser.setUsername(value.text());
        } else if (key == "userNickname") {
            mvc.controllerUser.setUserNickname(value.text());
        } else if (key == "token") {
            mvc.controllerUser.setToken(value.text());
        } else if (key == "serverSvnRevision") {
            mvc.controllerUser.setServerRevision(value.text());
        } else if (key == "marquees") {
            mvc.controllerAnnouncement.setMarquee(DX_Wire::valueText(entry));
        } else if (key == "announcement") {
            mvc.controllerAnnouncement.setText(DX_Wire::valueText(entry));
        } else if (key == "globalWinningHistory") {
            std::vector<DX_ModelInfo::GlobalWinning> rows;
            for (const platform::XmlElement& list : entry.descendants("list")) {
                for (const platform::XmlElement& line : list.children("string")) {
                    rows.push_back({line.text()});
                }
            }
            mvc.controllerInfo.setGlobalWinning(std::move(rows));
        } else if (key == "activePromos") {
            std::vector<platform::XmlElement> cells;
            for (const platform::XmlElement& map : entry.descendants("map")) {
                std::vector<platform::XmlElement> more = map.children();
                cells.insert(cells.end(), more.begin(), more.end());
            }
            mvc.controllerInfo.setPromoID(cells.size() > 4 ? DX_Wire::toInt(cells[4].text()) : 0);
            mvc.controllerInfo.setPromoType(cells.size() > 6 ? DX_Wire::toInt(cells[6].text()) : 0);
        } else if (key == "clientSetting" || key == "globalClientSetting" || key == "gameSetting") {
            DX_ControllerGameSetting& settings = mvc.controllerGameSetting;
            for (const platform::XmlElement& nested : nestedEntries(entry)) {
                std::string name = DX_Wire::key(nested);
                std::string text = DX_Wire::valueText(nested);
                if (name == "chatServerPort" && key != "globalClientSetting") {
                    settings.setChatServerPort(std::move(text));
                } else if (name == "chatServerAddress" && key != "globalClientSetting") {
                    settings.setChatServerAddress(std::move(text));
                } else if (name == "uiEnableEmptyTableButton" && key == "globalClientSetting") {
                    settings.setTableFilterButton(text);
                } else if (key == "gameSetting" && name == "zoomPanel") {
                    settings.setZoomPanel(std::move(text));
                } else if (key == "gameSetting" && name == "chatServerWorkgroup") {
                    settings.setChatServerWorkgroup(std::move(text));
                } else if (key == "gameSetting" && name == "cardFace") {
                    settings.setCardFace(DX_Wire::toInt(text));
                } else if (key == "gameSetting" && name == "cardOpenDelay") {
                    settings.setCardOpenDelay(DX_Wire::toInt(text));
                }
            }
        }
    }
}

void DX_Response::resumeTableParser(const platform::XmlElement& root) {
    platform::XmlElement list;
    for (const platform::XmlElement& entry : DX_Wire::entries(root)) {
        if (DX_Wire::key(entry) == "resumeTables") {
            list = DX_Wire::value(entry);
        }
    }
    std::vector<DX_TableRecord> records;
    for (const platform::XmlElement& map : list.children("map")) {
        // The server holds at most two tables for a player.
        if (records.size() == 2) {
            break;
        }
        records.push_back(resumedTable(map));
    }
    DX_MVC& mvc = *RG_Root::MVC;
    if (records.empty()) {
        // Nothing to resume after all: the player goes to the lobby like any other login.
        mvc.controllerUser.setLoginType(DX_ModelUser::LOGIN_TO_LOBBY);
        return;
    }
    mvc.controllerGame.setTableArray(std::move(records));
}

void DX_Response::logoutResponseHandler(platform::Event& event) {
    begin("logoutResponseHandler");
    bool parsed = checkXML(event.text(), false).has_value();
    traceResponse(event.text());
    if (parsed) {
        RG_Root::screenManager->changeScreen("screen_login");
    }
}

void DX_Response::exitResponseHandler(platform::Event& event) {
    begin("exitResponseHandler");
    if (checkXML(event.text(), false) && RG_Root::platform != nullptr &&
        RG_Root::platform->native != nullptr) {
        RG_Root::platform->native->exit();
    }
}

void DX_Response::exitTableResponseHandler(platform::Event& event) {
    begin("exitTableResponseHandler");
    checkXML(event.text(), false);
}

void DX_Response::userUpdateLastActivityHandler(platform::Event& event) {
    begin("userUpdateLastActivityHandler");
    checkXML(event.text(), false);
}

void DX_Response::setPlayerNicknameResponseHandler(platform::Event& event) {
    begin("setPlayerNicknameResponseHandler");
    std::optional<platform::XmlDocument> reply = checkXML(event.text());
    if (!reply) {
        return;
    }
    std::string notice, errorText;
    std::int32_t code = 0;
    for (const platform::XmlElement& entry : DX_Wire::entriesOf(DX_Wire::findReturn(*reply), "hashtable")) {
        std::string key = DX_Wire::key(entry);
        if (key == "message") {
            notice = DX_Wire::valueText(entry);
        } else if (key == "errorMessage") {
            errorText = DX_Wire::valueText(entry);
        } else if (key == "errorCode") {
            code = DX_Wire::toInt(DX_Wire::valueText(entry));
        }
    }
    if (code != 0) {
        showError(errorText);
        return;
    }
    showNotice(notice, [this] { changeScreenAndGoToLobby(); });
}

void DX_Response::refreshCaptchaHandler(platform::Event& event) {
    begin("refreshCaptchaHandler");
    std::optional<platform::XmlDocument> reply = checkXML(event.text());
    if (!reply) {
        return;
    }
    std::string picture;
    platform::XmlElement root = reply->root();
    if (root.name() == "byte-array") {
        picture = root.text();
    }
    for (const platform::XmlElement& bytes : root.descendants("byte-array")) {
        picture += bytes.text();
    }
    RG_Root::MVC->controllerGuest.setImageCaptcha(std::move(picture));
}
