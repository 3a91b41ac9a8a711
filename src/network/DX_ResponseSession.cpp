// The replies that open and close the player's time on the server: login with its captcha
// and resumed tables, logout and exit, leaving a table, the nickname, the captcha picture
// and the activity report.

#include <array>
#include <string_view>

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

using Element = platform::XmlElement;

using Record = DX_TableRecord;
using User = DX_ControllerUser;

void readBets(Record& record, const Element& value) {
    record.bets = DX_Wire::intsBelow(value);
}

void readPaytable(Record& record, const Element& value) {
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
    for (const Element& bonus : value.descendants("entry")) {
        pairs.emplace_back(DX_Wire::toInt(DX_Wire::key(bonus)), DX_Wire::toInt(DX_Wire::valueText(bonus)));
    }
    record.winningHandBonuses = std::move(pairs);
}

void readCards(Record& record, const Element& value) {
    record.cardSet = DX_Wire::cards(value);
}

void readGreenBonus(Record& record, const Element& value) {
    record.greenBonus = DX_Wire::intsBelow(value);
}

/// One key of a resumed table's map: its value as an integer or as text into a field of the
/// record, or read by a step of its own.
struct ResumedKey {
    std::string_view key;
    std::optional<std::int32_t> Record::*number;
    std::optional<std::string> Record::*text;
    void (*read)(Record& record, const Element& value);
};

/// "handSource" and the keys not listed are skipped.
// clang-format off
const std::array<ResumedKey, 15> kResumedKeys{{
    {"handStep",           &Record::handStep,         nullptr,                  nullptr},
    {"tableCredit",        &Record::tableCredit,      nullptr,                  nullptr},
    {"bets",               nullptr,                   nullptr,                  readBets},
    {"winningHandBonuses", nullptr,                   nullptr,                  readPaytable},
    {"redBonusBottom",     &Record::redBonusBottom,   nullptr,                  nullptr},
    {"fullHouseChoice",    nullptr,                   &Record::fullHouseChoice, nullptr},
    {"cardSet",            nullptr,                   nullptr,                  readCards},
    {"subToken",           nullptr,                   &Record::subToken,        nullptr},
    {"subPlayingToken",    nullptr,                   &Record::subPlayingToken, nullptr},
    {"openCardPosition",   &Record::openCardPosition, nullptr,                  nullptr},
    {"typeName",           nullptr,                   &Record::typeName,        nullptr},
    {"tableName",          nullptr,                   &Record::tableName,       nullptr},
    {"betMax",             &Record::betMax,           nullptr,                  nullptr},
    {"tableMultiplier",    &Record::tableMultiplier,  nullptr,                  nullptr},
    {"greenBonus",         nullptr,                   nullptr,                  readGreenBonus},
}};
// clang-format on

Record resumedTable(const Element& map) {
    Record record;
    for (const Element& entry : DX_Wire::entries(map)) {
        const ResumedKey* row = DX_Wire::findRow(kResumedKeys, DX_Wire::key(entry));
        if (row == nullptr) {
            continue;
        }
        Element value = DX_Wire::value(entry);
        if (row->number != nullptr) {
            record.*row->number = DX_Wire::intOf(value);
        }
        if (row->text != nullptr) {
            record.*row->text = value.text();
        }
        if (row->read != nullptr) {
            row->read(record, value);
        }
    }
    return record;
}

/// A setting nested in one of the login's three setting groups, and its setter.
struct NestedSetting {
    std::string_view group;
    std::string_view key;
    void (*apply)(DX_ControllerGameSetting& settings, std::string text);
};

/// A chat server's port or address under both groups ends with the one that comes later.
// clang-format off
const std::array<NestedSetting, 9> kNestedSettings{{
    {"clientSetting",       "chatServerPort",           [](auto& s, std::string t) { s.setChatServerPort(std::move(t)); }},
    {"clientSetting",       "chatServerAddress",        [](auto& s, std::string t) { s.setChatServerAddress(std::move(t)); }},
    {"globalClientSetting", "uiEnableEmptyTableButton", [](auto& s, std::string t) { s.setTableFilterButton(t); }},
    {"gameSetting",         "zoomPanel",                [](auto& s, std::string t) { s.setZoomPanel(std::move(t)); }},
    {"gameSetting",         "chatServerPort",           [](auto& s, std::string t) { s.setChatServerPort(std::move(t)); }},
    {"gameSetting",         "chatServerWorkgroup",      [](auto& s, std::string t) { s.setChatServerWorkgroup(std::move(t)); }},
    {"gameSetting",         "cardFace",                 [](auto& s, std::string t) { s.setCardFace(DX_Wire::toInt(t)); }},
    {"gameSetting",         "cardOpenDelay",            [](auto& s, std::string t) { s.setCardOpenDelay(DX_Wire::toInt(t)); }},
    {"gameSetting",         "chatServerAddress",        [](auto& s, std::string t) { s.setChatServerAddress(std::move(t)); }},
}};
// clang-format on

/// Every "entry" below a setting group, at any depth, in document order, by the group's rows.
void readSettings(DX_MVC& mvc, const Element& group) {
    std::string name = DX_Wire::key(group);
    for (const Element& nested : DX_Wire::value(group).descendants("entry")) {
        std::string key = DX_Wire::key(nested);
        for (const NestedSetting& row : kNestedSettings) {
            if (row.group == name && row.key == key) {
                row.apply(mvc.controllerGameSetting, DX_Wire::valueText(nested));
            }
        }
    }
}

void readMarquees(DX_MVC& mvc, const Element& entry) {
    mvc.controllerAnnouncement.setMarquee(DX_Wire::valueText(entry));
}

void readAnnouncement(DX_MVC& mvc, const Element& entry) {
    mvc.controllerAnnouncement.setText(DX_Wire::valueText(entry));
}

void readGlobalWinnings(DX_MVC& mvc, const Element& entry) {
    std::vector<DX_ModelInfo::GlobalWinning> rows;
    for (const Element& list : entry.descendants("list")) {
        for (const Element& line : list.children("string")) {
            rows.push_back({line.text()});
        }
    }
    mvc.controllerInfo.setGlobalWinning(std::move(rows));
}

// The children of all row maps below the entry taken together: the first promotion's row
// gives the id and the type.
void readPromotion(DX_MVC& mvc, const Element& entry) {
    std::vector<Element> cells;
    for (const Element& map : entry.descendants("map")) {
        std::vector<Element> more = map.children();
        cells.insert(cells.end(), more.begin(), more.end());
    }
    mvc.controllerInfo.setPromoID(cells.size() > 4 ? DX_Wire::intOf(cells[4]) : 0);
    mvc.controllerInfo.setPromoType(cells.size() > 6 ? DX_Wire::intOf(cells[6]) : 0);
}

/// One key of the login payload: its value's text or integer to a setter of the user
/// controller, or the whole entry read by a step of its own.
struct LoginKey {
    std::string_view key;
    void (User::*text)(std::string);
    void (User::*number)(std::int32_t);
    void (*read)(DX_MVC& mvc, const Element& entry);
};

// clang-format off
const std::array<LoginKey, 14> kLoginKeys{{
    {"loginType",            nullptr,                  &User::setLoginType, nullptr},
    {"gameCredit",           nullptr,                  &User::setCredit,    nullptr},
    {"userid",               &User::setUserID,         nullptr,             nullptr},
    {"userName",             &User::setUsername,       nullptr,             nullptr},
    {"userNickname",         &User::setUserNickname,   nullptr,             nullptr},
    {"token",                &User::setToken,          nullptr,             nullptr},
    {"serverSvnRevision",    &User::setServerRevision, nullptr,             nullptr},
    {"marquees",             nullptr,                  nullptr,             readMarquees},
    {"announcement",         nullptr,                  nullptr,             readAnnouncement},
    {"globalWinningHistory", nullptr,                  nullptr,             readGlobalWinnings},
    {"activePromos",         nullptr,                  nullptr,             readPromotion},
    {"clientSetting",        nullptr,                  nullptr,             readSettings},
    {"globalClientSetting",  nullptr,                  nullptr,             readSettings},
    {"gameSetting",          nullptr,                  nullptr,             readSettings},
}};
// clang-format on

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
    // since the login view opened.
    if (error.errorCode() == -2 && hasTextCaptcha && mvc.modelGuest.loginAttemptCounter() <= 1) {
        const DX_ModelGuest& guest = mvc.modelGuest;
        RG_Root::request->playerLogin(guest.username(), guest.password(), "0.0.0.0", guest.textCaptcha(),
                                      guest.clientType(), RG_Root::SITECODE);
        return;
    }
    // The desktop player answers on the captcha screen; a wrong answer there keeps them on it,
    // with the server's message and the new picture, to try again.
    if (!RG_Root::IS_MOBILE && error.errorCode() == -2) {
        const std::string current = RG_Root::screenManager->currentAlias();
        if (current == "screen_login") {
            goToScreenCaptcha();
        } else if (current == "screen_captcha") {
            showError(error.errorMessage());
        }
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
        const LoginKey* row = DX_Wire::findRow(kLoginKeys, DX_Wire::key(entry));
        if (row == nullptr) {
            continue;
        }
        if (row->text != nullptr) {
            (mvc.controllerUser.*row->text)(DX_Wire::value(entry).text());
        }
        if (row->number != nullptr) {
            (mvc.controllerUser.*row->number)(DX_Wire::intOf(DX_Wire::value(entry)));
        }
        if (row->read != nullptr) {
            row->read(mvc, entry);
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
        // The nickname screen's one button would only ask again, so a refusal keeps the player
        // there only with the codes that mean "stay on the current view"; every other code ends
        // the session, as it does after any other call, and the login follows.
        if (code == -23 || code == -24) {
            showError(errorText);
        } else {
            showError(errorText, [this] { gotoLogin(); });
        }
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
