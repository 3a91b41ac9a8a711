/*
 * Holds the steps that the reply handlers share: navigation, dialogs, the parse check and the
 * error checks. A handler first stores its name with begin, then passes the raw text through
 * checkXML, and runs an error check where its reply needs one before it reads values. checkXML and
 * returnWithoutError show their own dialog when they refuse a reply, so a caller that gets nothing
 * back just returns. The models, the screens and the pop-up are reached through RG_Root, and the
 * one piece of state kept here is the handler name.
 */
#include "network/DX_Response.h"

#include "core/DX_MVC.h"
#include "elements/DX_MenubarMenu.h"
#include "engine/base/RG_Logger.h"
#include "engine/base/RG_Root.h"
#include "engine/elements/RG_Confirmation.h"
#include "engine/managers/RG_ScreenManager.h"
#include "engine/tools/RG_DebugTrace.h"
#include "network/DX_Wire.h"
#include "tools/DX_Messages.h"

DX_Response::DX_Response() = default;

void DX_Response::gotoLogin() {
    RG_Root::MVC->controllerGame.setIsBusy(false);
    RG_Root::MVC->controllerGame.cleanup();
    RG_Root::screenManager->changeScreen("screen_login");
}

void DX_Response::goToLobby() {
    RG_Root::MVC->controllerComponent.changeComponent(DX_MenubarMenu::NAME_LOBBY);
}

void DX_Response::changeScreenAndGoToLobby() {
    goToLobby();
    RG_Root::screenManager->changeScreen("screen_main");
}

void DX_Response::goToScreenCaptcha() {
    RG_Root::screenManager->changeScreen("screen_captcha");
}

// Has to run before checkXML, which puts this name into its log line; without it the line would
// carry the name of the previous handler.
void DX_Response::begin(const char* name) {
    _latestService = name;
}

void DX_Response::showDialog(const std::string& title, const std::string& text,
                             const std::function<void()>& onOK, const std::string& button) {
    // Without a pop-up the dialog is dropped and onOK is not run, so a way back to login that was
    // passed as onOK does not happen either.
    if (RG_Root::popUp != nullptr) {
        RG_Root::popUp->showMessage(title, text, onOK, button);
    }
}

void DX_Response::showError(const std::string& text, const std::function<void()>& onOK) {
    showDialog(DX_Messages::POPUP_TITLE_ERROR, text, onOK);
}

void DX_Response::showNotice(const std::string& text, const std::function<void()>& onOK,
                             const std::string& button) {
    showDialog(DX_Messages::POPUP_TITLE_NOTIFICATION, text, onOK, button);
}

void DX_Response::traceResponse(std::string_view text) const {
    if (RG_Root::RESPONSE_LOG) {
        rgTrace("\n--------\nRESPONSE\n--------\n" + DX_Wire::maskForTrace(text));
    }
}

std::optional<platform::XmlDocument> DX_Response::checkXML(std::string_view data, bool needsReturn) {
    platform::XmlDocument document = platform::XmlDocument::parseContent(data);
    std::string problem;
    if (!document.ok()) {
        problem = document.error();
    } else if (needsReturn && !DX_Wire::findReturn(document)) {
        // An empty body or a SOAP fault carries no result; reading it as one would seat the
        // player at a table without tokens.
        problem = "no return element";
    }
    if (problem.empty()) {
        return document;
    }
    // The action captures this, so this object has to live for as long as the pop-up can still run
    // it.
    showError(DX_Messages::ERROR_DISCONNECTED_FROM_SERVER, [this] { gotoLogin(); });
    if (RG_Root::logger != nullptr) {
        RG_Root::logger->log("error parsing server response for '" + _latestService +
                             "', invalid XML schema, " + problem);
    }
    return std::nullopt;
}

// Expects a reply that passed checkXML with needsReturn, so that there is a return element to
// inspect. The codes are looked for in the entries of its "map".
std::optional<platform::XmlElement> DX_Response::returnWithoutError(const platform::XmlDocument& reply) {
    platform::XmlElement returned = DX_Wire::findReturn(reply);
    DX_Error error = checkError({returned});
    if (error.isError()) {
        showError(error.errorMessage(), [this] { gotoLogin(); });
        return std::nullopt;
    }
    return returned;
}

namespace {

/// The entries an error check reads: the elements' own, or those of the "map" in each.
std::vector<platform::XmlElement> checkedEntries(const std::vector<platform::XmlElement>& elements,
                                                 bool direct) {
    std::vector<platform::XmlElement> entries;
    for (const platform::XmlElement& element : elements) {
        auto list = direct ? DX_Wire::entries(element) : DX_Wire::entriesOf(element, "map");
        entries.insert(entries.end(), list.begin(), list.end());
    }
    return entries;
}

/// Takes an "errorCode" or "errorMessage" entry into the record; false for any other key.
bool readErrorEntry(DX_Error& error, const std::string& key, const platform::XmlElement& entry) {
    if (key == "errorCode") {
        error.errorCode(DX_Wire::toInt(DX_Wire::value(entry).text()));
    } else if (key == "errorMessage") {
        error.errorMessage(DX_Wire::valueText(entry));
    } else {
        return false;
    }
    return true;
}

}  // namespace

DX_Error DX_Response::checkError(const std::vector<platform::XmlElement>& elements, bool direct) {
    DX_Error error;
    for (const platform::XmlElement& entry : checkedEntries(elements, direct)) {
        // The result is ignored because keys other than the two error keys are ordinary values
        // here; checkBetError uses it to go on to its token keys.
        readErrorEntry(error, DX_Wire::key(entry), entry);
    }
    error.close();
    return error;
}

DX_Error DX_Response::checkBetError(const std::vector<platform::XmlElement>& elements, bool direct) {
    DX_Error error;
    DX_ModelGame& game = RG_Root::MVC->modelGame;
    // Copied before the loop, so that the old token is compared with what the model held before
    // this reply's new token is written to the table.
    const std::string remembered = game.subPlayingToken();
    std::optional<std::string> oldToken;
    for (const platform::XmlElement& entry : checkedEntries(elements, direct)) {
        std::string key = DX_Wire::key(entry);
        if (readErrorEntry(error, key, entry)) {
            continue;
        }
        if (key == "subPlayingToken") {
            auto& tables = game.tableArray.quietly();
            int current = game.currentTable();
            // With no table list, or a current index outside it, the new token is skipped. The
            // test for a negative index comes before the cast to an unsigned type.
            if (tables && current >= 0 && static_cast<std::size_t>(current) < tables->size()) {
                (*tables)[static_cast<std::size_t>(current)].subPlayingToken = DX_Wire::valueText(entry);
            }
        } else if (key == "oldSubPlayingToken") {
            oldToken = DX_Wire::valueText(entry);
        }
    }
    // The model holds an empty token only while no reply has given one: no text matches that
    // absence, the empty text included.
    if (oldToken && (remembered.empty() || *oldToken != remembered)) {
        // Replaces any code and message the server sent. With "A" remembered, an old token "A"
        // passes, while "B" gives -22; a reply without an old token is not tested.
        error.errorCode(-22);
        error.errorMessage(DX_Messages::ERROR_DISCONNECTED_FROM_SERVER);
    }
    error.close();
    return error;
}

// Works in two passes, so that the place of "errorCode" among the entries does not matter. The
// code is compared as text: with "0", or with no code at all, the other entries are not copied,
// and a "message" in a successful reply stays out of the record.
DX_Error DX_Response::checkForLoginError(const platform::XmlElement& root) {
    DX_Error error;
    std::vector<platform::XmlElement> list = DX_Wire::entries(root);
    bool failed = false;
    for (const platform::XmlElement& entry : list) {
        if (DX_Wire::key(entry) == "errorCode" && DX_Wire::valueText(entry) != "0") {
            failed = true;
        }
    }
    if (failed) {
        for (const platform::XmlElement& entry : list) {
            std::string key = DX_Wire::key(entry);
            std::string value = DX_Wire::valueText(entry);
            if (key == "errorCode") {
                error.errorCode(DX_Wire::toInt(value));
            } else if (key == "userid") {
                error.userID(DX_Wire::toInt(value));
            } else if (key == "errorMessage") {
                error.errorMessage(std::move(value));
            } else if (key == "message") {
                error.message(std::move(value));
            } else if (key == "status") {
                error.status(DX_Wire::toInt(value));
            } else if (key == "imageCaptcha") {
                error.imageCaptcha(std::move(value));
            } else if (key == "textCaptcha") {
                error.textCaptcha(std::move(value));
            }
        }
    }
    error.close();
    return error;
}

// Each component has to lie between 0 and 255, as nothing is masked: a blue of 256 would set the
// lowest bit of green. The casts come before the shifts because an alpha of 255 moved up by 24
// bits does not fit a signed 32-bit value. For example 255, 18, 52, 86 gives 0xFF123456.
std::uint32_t DX_Response::convertARGBtoUINT(std::int32_t alpha, std::int32_t red, std::int32_t green,
                                             std::int32_t blue) {
    return (static_cast<std::uint32_t>(alpha) << 24) | (static_cast<std::uint32_t>(red) << 16) |
           (static_cast<std::uint32_t>(green) << 8) | static_cast<std::uint32_t>(blue);
}
