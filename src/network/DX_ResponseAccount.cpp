// The player's account and history: daily statistics, award history, the extra-bonus table,
// promotion points, the credit, and the forms of banking, deposit, withdrawal, registration
// and password.

#include <optional>

#include <fmt/format.h>

#include "core/DX_MVC.h"
#include "elements/DX_MenubarMenu.h"
#include "engine/base/RG_Root.h"
#include "network/DX_Response.h"
#include "network/DX_Wire.h"
#include "tools/DX_Messages.h"
#include "tools/DX_Utils.h"

namespace {

/// The "entry" children of every element directly inside `parent`.
std::vector<platform::XmlElement> entriesOfChildren(const platform::XmlElement& parent) {
    // Goes exactly one level down and ignores the holder's name, so it serves replies whose
    // entries sit in a "map" as well as those in a "hashtable".
    std::vector<platform::XmlElement> out;
    for (const platform::XmlElement& holder : parent.children()) {
        std::vector<platform::XmlElement> more = holder.children("entry");
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

/// The "entry" children of every element named `collection` at any depth below `parent`.
std::vector<platform::XmlElement> entriesBelow(const platform::XmlElement& parent,
                                               std::string_view collection) {
    // Because the search has no depth limit, entries of a collection nested inside another one
    // come back in the same flat list. Callers therefore match by key alone and cannot tell at
    // which level an entry stood.
    std::vector<platform::XmlElement> out;
    for (const platform::XmlElement& holder : parent.descendants(collection)) {
        std::vector<platform::XmlElement> more = holder.children("entry");
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

/// What a form's reply says: its "message" and its "errorCode", the code empty when none came.
struct FormOutcome {
    std::string message;
    // Kept optional because submitChangePasswordHandler picks a different title when no code came,
    // a case that succeeded() treats like 0.
    std::optional<std::string> code;
    /// No code, or a code of 0.
    bool succeeded() const { return DX_Wire::toInt(code.value_or("0")) == 0; }
};

// Other keys are skipped, and when a key occurs twice the later entry wins.
FormOutcome outcomeOf(const std::vector<platform::XmlElement>& entries) {
    FormOutcome outcome;
    for (const platform::XmlElement& entry : entries) {
        std::string key = DX_Wire::key(entry);
        if (key == "message") {
            outcome.message = DX_Wire::valueText(entry);
        } else if (key == "errorCode") {
            outcome.code = DX_Wire::valueText(entry);
        }
    }
    return outcome;
}

}  // namespace

// Expects a whole amount: everything but the digits is dropped, separators and currency signs
// included. "1.500.000" becomes 1500000, is divided by a million and gives "Rp 1.5Jt"; "2,500"
// gives "Rp 2.5Rb"; "750" keeps its size and gets no unit. A text without digits counts as 0.
std::string DX_Response::moneyCell(std::string_view text) {
    std::string digits;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digits.push_back(c);
        }
    }
    double amount = digits.empty() ? 0 : std::strtod(digits.c_str(), nullptr);
    const char* unit = "";
    // The million test has to come first, since such an amount also passes the test for thousands.
    // The limits are exclusive, so 1000000 is already in "Jt" while 999999 is still in "Rb".
    if (amount > 999999) {
        amount /= 1000000;
        unit = "Jt";
    } else if (amount > 999) {
        amount /= 1000;
        unit = "Rb";
    }
    return fmt::format("Rp {}{}", amount, unit);
}

// Fills the statistics record in place and opens the view last, so that the view finds the new
// figures. Both refusals, an unparseable reply and an error code, have shown their dialog by the
// time this returns early. A key that the reply leaves out keeps its earlier value in the model.
void DX_Response::getUserDailyStats(platform::Event& event) {
    begin("getUserDailyStats");
    std::optional<platform::XmlDocument> reply = checkXML(event.text());
    // An error reply carries no statistics: opening the view would show old figures.
    std::optional<platform::XmlElement> returned = reply ? returnWithoutError(*reply) : std::nullopt;
    if (!returned) {
        return;
    }
    DX_MVC& mvc = *RG_Root::MVC;
    DX_UserDailyStatsDetails& stats = mvc.modelUser.userDailyStatsDetails.quietly();
    for (const platform::XmlElement& entry : entriesOfChildren(*returned)) {
        std::string key = DX_Wire::key(entry);
        if (key == "#result-set-1") {
            // Cleared so that the rows of an earlier request do not stay in front of the new ones.
            stats.detail.clear();
            for (const platform::XmlElement& row : DX_Wire::value(entry).descendants("map")) {
                // The two cells are taken by position and not by key, so this depends on the order
                // in which the server writes the columns of a row.
                stats.detail.push_back({row.childAt(4).text(), row.childAt(6).text()});
            }
        } else if (key == "#update-count-1") {
            stats.updateCount = DX_Wire::toInt(DX_Wire::valueText(entry));
        } else if (key == "outstartdt") {
            stats.outStartDate = DX_Wire::valueText(entry);
        } else if (key == "outenddt") {
            stats.outEndDate = DX_Wire::valueText(entry);
        } else if (key == "userId") {
            mvc.controllerUser.setUserID(DX_Wire::valueText(entry));
        }
    }
    mvc.controllerComponent.changeComponent(DX_MenubarMenu::NAME_USER_DAILY_STATS);
}

// Accepts a reply only when the "string" children of its entries add up to a single one, the text
// "userHistory". Any other shape ends the handler without a dialog and leaves the stored history
// and the current view alone; an "errorCode" key, for instance, does not match.
void DX_Response::readUserHistoryHandler(platform::Event& event) {
    begin("readUserHistoryHandler");
    std::optional<platform::XmlDocument> reply = checkXML(event.text());
    if (!reply) {
        return;
    }
    std::vector<platform::XmlElement> list = DX_Wire::entriesOf(DX_Wire::findReturn(*reply), "map");
    std::vector<platform::XmlElement> keys;
    for (const platform::XmlElement& entry : list) {
        std::vector<platform::XmlElement> more = entry.children("string");
        keys.insert(keys.end(), more.begin(), more.end());
    }
    if (keys.size() != 1 || keys.front().text() != "userHistory") {
        return;
    }
    // An accepted reply with an empty list still replaces the stored history and opens the view,
    // which then has no rows.
    std::vector<DX_UserAwardHistoryDetails> rows;
    for (const platform::XmlElement& entry : list) {
        for (const platform::XmlElement& items : entry.children("list")) {
            for (const platform::XmlElement& item : items.children()) {
                rows.push_back(DX_Wire::historyRow(item));
            }
        }
    }
    RG_Root::MVC->controllerUser.setUserAwardsHistory(std::move(rows));
    RG_Root::MVC->controllerComponent.changeComponent(DX_MenubarMenu::NAME_USER_AWARD_HISTORY);
}

void DX_Response::getExtraBonus(platform::Event& event) {
    begin("getExtraBonus");
    std::optional<platform::XmlDocument> reply = checkXML(event.text());
    if (!reply) {
        return;
    }
    // One "string-array" makes one row, wherever it stands in the reply. After a header row, the
    // cells "A", "1500", "2500000" are stored as "A", "Rp 1.5Rb", "Rp 2.5Jt".
    std::vector<std::vector<std::string>> table;
    for (const platform::XmlElement& array : reply->root().descendants("string-array")) {
        std::vector<std::string> cells;
        for (const platform::XmlElement& cell : array.children("string")) {
            // Row 0 is the header and cell 0 each row's label; the rest are amounts.
            bool money = !table.empty() && !cells.empty();
            cells.push_back(money ? moneyCell(cell.text()) : cell.text());
        }
        table.push_back(std::move(cells));
    }
    // Has to be read before the table is moved into the controller. An empty reply still
    // overwrites the stored table but does not open the view.
    bool any = !table.empty();
    RG_Root::MVC->controllerInfo.setExtraBonus(std::move(table));
    if (any) {
        RG_Root::MVC->controllerComponent.changeComponent(DX_MenubarMenu::NAME_GET_EXTRA_BONUS);
    }
}

void DX_Response::getPromoResult(platform::Event& event) {
    begin("getPromoResult");
    std::optional<platform::XmlDocument> reply = checkXML(event.text());
    if (!reply) {
        return;
    }
    std::vector<platform::XmlElement> maps = reply->root().descendants("map");
    DX_Error error = checkError(maps);
    if (error.isError()) {
        showError(error.errorMessage(), [this] { gotoLogin(); });
        return;
    }
    // The children of all maps are joined into one list before the fifth is read as the points, so
    // the position counts across maps: with two maps of three children each, index 4 is the second
    // child of the second map. A shorter list gives the value that toNumber makes of an empty
    // text.
    std::vector<platform::XmlElement> cells;
    for (const platform::XmlElement& map : maps) {
        std::vector<platform::XmlElement> more = map.children();
        cells.insert(cells.end(), more.begin(), more.end());
    }
    double points = cells.size() > 4 ? DX_Wire::toNumber(cells[4].text()) : DX_Wire::toNumber("");
    RG_Root::MVC->controllerInfo.setMyPoint(points);
    RG_Root::MVC->controllerComponent.changeComponent(DX_MenubarMenu::NAME_PROMO);
}

void DX_Response::requestCreditBalanceResponseHandler(platform::Event& event) {
    begin("requestCreditBalanceResponseHandler");
    std::optional<platform::XmlDocument> reply = checkXML(event.text());
    std::optional<platform::XmlElement> returned = reply ? returnWithoutError(*reply) : std::nullopt;
    if (!returned) {
        return;
    }
    // The balance replaces the stored credit, unlike the addition in userIsCreditModified. A reply
    // without "gameCredit" leaves the credit as it was.
    for (const platform::XmlElement& entry : DX_Wire::entriesOf(*returned, "map")) {
        if (DX_Wire::key(entry) == "gameCredit") {
            RG_Root::MVC->controllerUser.setCredit(DX_Wire::toInt(DX_Wire::valueText(entry)));
        }
    }
}

void DX_Response::userIsCreditModified(platform::Event& event) {
    begin("userIsCreditModified");
    std::optional<platform::XmlDocument> reply = checkXML(event.text());
    std::optional<platform::XmlElement> returned = reply ? returnWithoutError(*reply) : std::nullopt;
    if (!returned) {
        return;
    }
    // Entries take effect in the order of the reply. A "status" below 1 ends the loop at once, so
    // an addition listed after it is not applied, while one listed before it already has been.
    for (const platform::XmlElement& entry : DX_Wire::entriesOf(*returned, "map")) {
        std::string key = DX_Wire::key(entry);
        if (key == "status" && DX_Wire::toInt(DX_Wire::valueText(entry)) < 1) {
            showError(DX_Messages::ERROR_DISCONNECTED_FROM_SERVER, [this] { gotoLogin(); });
            return;
        }
        if (key == "gameCreditAddition") {
            std::int32_t addition = DX_Wire::toInt(DX_Wire::valueText(entry));
            // An addition of 0 means there is nothing to book, and it is passed over so that no
            // notice appears for it.
            if (addition != 0) {
                RG_Root::MVC->controllerUser.addCredit(addition);
                showNotice(DX_Utils::replaceAll(DX_Messages::NOTIF_CREDIT_SUCCESSFULLY_ADDED, "{value}",
                                                std::to_string(addition)));
            }
        }
    }
}

// Only the exact text "0" counts as success here. A missing code leads to the validation dialog,
// in contrast to FormOutcome, where no code means success. The dialog has no OK action, so the
// handler itself does not move the player away.
void DX_Response::saveBankAccount(platform::Event& event) {
    begin("saveBankAccount");
    std::optional<platform::XmlDocument> reply = checkXML(event.text());
    if (!reply) {
        return;
    }
    std::string validation, title, code;
    for (const platform::XmlElement& entry : entriesOfChildren(DX_Wire::findReturn(*reply))) {
        std::string key = DX_Wire::key(entry);
        if (key == "resultValidation") {
            for (const platform::XmlElement& line : DX_Wire::entriesOf(entry, "hashtable")) {
                // Each validation line ends with a line break, the last one included, whereas the
                // registration handler puts breaks only between lines.
                validation += DX_Wire::valueText(line) + "\n";
            }
        } else if (key == "message") {
            std::string text = DX_Wire::valueText(entry);
            // An empty "message" does not wipe out a title that an earlier entry has set.
            if (!text.empty()) {
                title = std::move(text);
            }
        } else if (key == "errorCode") {
            code = DX_Wire::valueText(entry);
        }
    }
    if (code == "0") {
        showNotice(
            DX_Messages::NOTIF_SUCCESS_UPDATE_ACC_NUMBER, [this] { goToLobby(); }, "Ya");
        return;
    }
    showDialog(title, validation, {});
}

void DX_Response::getBankAccountFormDataHandler(platform::Event& event) {
    begin("getBankAccountFormDataHandler");
    std::optional<platform::XmlDocument> reply = checkXML(event.text());
    if (!reply) {
        return;
    }
    // The status is compared as text, so an empty or unknown value falls through to the "not
    // supported" error and cannot pass for "0", which opens the withdrawal form. Without a
    // "bankAccountStatus" entry nothing is shown or opened.
    for (const platform::XmlElement& entry : entriesBelow(DX_Wire::findReturn(*reply), "map")) {
        if (DX_Wire::key(entry) != "bankAccountStatus") {
            continue;
        }
        std::string status = DX_Wire::valueText(entry);
        if (status == "0") {
            RG_Root::MVC->controllerComponent.changeComponent(DX_MenubarMenu::NAME_WITHDRAW_FORM);
        } else if (status == "1") {
            showError(DX_Messages::ERROR_UNVERIFIED_BANK_ACCOUNT);
        } else if (status == "2") {
            RG_Root::MVC->controllerComponent.changeComponent(DX_MenubarMenu::NAME_WITHDRAW_FORM_RESUBMIT);
        } else {
            showError(DX_Messages::ERROR_BANK_ACC_NOT_SUPPORTED);
        }
    }
}

void DX_Response::getDepositNotificationFormDataHandler(platform::Event& event) {
    begin("getDepositNotificationFormDataHandler");
    // Nothing is read from the reply, so it need not hold a "return" element; it is enough that
    // the text parses for the deposit form to open.
    if (checkXML(event.text(), false)) {
        RG_Root::MVC->controllerComponent.changeComponent(DX_MenubarMenu::NAME_DEPOSIT_FORM);
    }
}

void DX_Response::saveDepositNotificationHandler(platform::Event& event) {
    begin("saveDepositNotificationHandler");
    std::optional<platform::XmlDocument> reply = checkXML(event.text());
    if (!reply) {
        return;
    }
    // The server's own message is shown in both cases. Only the success notice carries an action,
    // the way to the lobby; after an error the handler does not change the view.
    FormOutcome outcome = outcomeOf(entriesBelow(DX_Wire::findReturn(*reply), "hashtable"));
    if (outcome.succeeded()) {
        showNotice(outcome.message, [this] { goToLobby(); });
    } else {
        showError(outcome.message);
    }
}

void DX_Response::requestCreditWithdrawalHandler(platform::Event& event) {
    begin("requestCreditWithdrawalHandler");
    std::optional<platform::XmlDocument> reply = checkXML(event.text());
    if (!reply) {
        return;
    }
    // The outcome lies one level deeper than in the deposit reply: the value of
    // "creditToBankAccountResult" has entries of its own, and the message and code are taken from
    // those. Entries beside that key are ignored, so a "message" in the outer map does not reach
    // the dialog.
    std::vector<platform::XmlElement> results;
    for (const platform::XmlElement& entry : entriesBelow(DX_Wire::findReturn(*reply), "map")) {
        if (DX_Wire::key(entry) == "creditToBankAccountResult") {
            std::vector<platform::XmlElement> more = DX_Wire::entries(DX_Wire::value(entry));
            results.insert(results.end(), more.begin(), more.end());
        }
    }
    FormOutcome outcome = outcomeOf(results);
    // This message goes through htmlToText before it is shown, unlike that of the deposit reply.
    std::string message = DX_Utils::htmlToText(outcome.message);
    if (outcome.succeeded()) {
        showNotice(message, [this] { goToLobby(); });
    } else {
        showError(message);
    }
}

void DX_Response::submitPlayerRegistrationFormDataHandler(platform::Event& event) {
    begin("submitPlayerRegistrationFormDataHandler");
    std::optional<platform::XmlDocument> reply = checkXML(event.text());
    if (!reply) {
        return;
    }
    // Collected first and used after the loop, because the code that decides between the notice
    // and the validation text may come after them in the reply.
    platform::XmlElement validation;
    std::string title;
    // Starts at 0, so a reply without an "errorCode" is taken as a successful registration.
    std::int32_t code = 0;
    for (const platform::XmlElement& entry : DX_Wire::entriesOf(DX_Wire::findReturn(*reply), "hashtable")) {
        std::string key = DX_Wire::key(entry);
        if (key == "resultValidation") {
            validation = DX_Wire::value(entry);
        } else if (key == "message") {
            title = DX_Wire::valueText(entry);
        } else if (key == "errorCode") {
            code = DX_Wire::toInt(DX_Wire::valueText(entry));
        }
    }
    if (code == 0) {
        // The name in the notice comes from the guest model, not from the reply, so the model must
        // still hold the submitted name when the reply arrives.
        showNotice(DX_Utils::replaceAll(DX_Messages::NOTIF_REGISTRATION_SUCCESS, "{user}",
                                        RG_Root::MVC->modelGuest.username()),
                   [this] { gotoLogin(); });
        return;
    }
    std::string lines;
    for (const platform::XmlElement& line : DX_Wire::entries(validation)) {
        // Puts a break between lines but none at the ends: "a" and "b" become "a", a line break,
        // "b".
        if (!lines.empty()) {
            lines += "\n";
        }
        lines += DX_Wire::valueText(line);
    }
    showDialog(title, lines, {});
}

void DX_Response::submitChangePasswordHandler(platform::Event& event) {
    begin("submitChangePasswordHandler");
    std::optional<platform::XmlDocument> reply = checkXML(event.text());
    if (!reply) {
        return;
    }
    FormOutcome outcome = outcomeOf(entriesBelow(DX_Wire::findReturn(*reply), "hashtable"));
    // Stays empty when the reply has no code, so the dialog then appears without a title. With a
    // code, only the text "0" selects the notification title. The message is shown the same way in
    // each case and OK has no action.
    std::string title;
    if (outcome.code) {
        title = *outcome.code == "0" ? DX_Messages::POPUP_TITLE_NOTIFICATION : DX_Messages::POPUP_TITLE_ERROR;
    }
    showDialog(title, outcome.message, {});
}

void DX_Response::getForgetPasswordFormData(platform::Event& event) {
    begin("getForgetPasswordFormData");
    // Called for its effect alone: a reply that does not parse brings the disconnected dialog and
    // a log line, and one that parses changes nothing.
    checkXML(event.text(), false);
}

void DX_Response::submitBigRewardScreeshotHandler(platform::Event& event) {
    begin("submitBigRewardScreeshotHandler");
    // The parsed document is dropped here too, so an error code inside a well-formed reply is not
    // looked at and the player sees no dialog for it.
    checkXML(event.text(), false);
}
