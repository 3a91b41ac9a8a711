#include "network/DX_Request.h"

#include "core/DX_MVC.h"
#include "elements/DX_PingBar.h"
#include "elements/DX_WaitingMask.h"
#include "engine/base/RG_Logger.h"
#include "engine/base/RG_Root.h"
#include "engine/elements/RG_Confirmation.h"
#include "engine/managers/RG_ScreenManager.h"
#include "engine/tools/RG_DebugTrace.h"
#include "network/DX_Webservice.h"
#include "platform/storage/LocalStore.h"
#include "tools/DX_Messages.h"
#include "tools/DX_SimpleEncryption.h"
#include "tools/DX_Utils.h"

namespace {

constexpr const char* kSerialNumberKey = "serialNumber";

}  // namespace

DX_Request::DX_Request(DX_Webservice* webservice)
    : _webservice(webservice != nullptr ? webservice : RG_Root::webservice) {}

DX_Request::~DX_Request() {
    detachAll();
}

std::string DX_Request::previousBetList(const std::vector<int>& previousBet) {
    if (previousBet.empty() || previousBet.front() == 0) {
        return {};
    }
    std::string list = "<list>";
    for (int bet : previousBet) {
        if (bet > 0) {
            list += "<int>" + std::to_string(bet) + "</int>";
        }
    }
    return list + "</list>";
}

void DX_Request::setIsActive(bool active) {
    if (active == _isActive) {
        return;
    }
    _isActive = active;
    rgLog(std::string("active ") + (active ? "true" : "false"));
    if (active) {
        if (RG_Root::waitingMask != nullptr) {
            RG_Root::waitingMask->activate(1);
        }
    } else {
        if (RG_Root::waitingMask != nullptr) {
            RG_Root::waitingMask->deactivate();
        }
        _lastService = "NULL";
    }
}

bool DX_Request::refused(const char* operation, bool traceRefusal) {
    if (!_isActive) {
        return false;
    }
    if (traceRefusal) {
        rgTrace("already called another method, call failed");
    }
    rgLog("already called " + _lastService + ", call " + operation + " failed");
    return true;
}

void DX_Request::becomeBusy() {
    _lastService = "NULL";
    setIsActive(true);
}

bool DX_Request::begin(const char* operation, Handler handler, bool traceRefusal) {
    if (refused(operation, traceRefusal)) {
        return false;
    }
    becomeBusy();
    _webservice->addEventListener(DX_Webservice::COMPLETED, this, &DX_Request::onCompleted);
    _webservice->addEventListener(DX_Webservice::ERROR, this, &DX_Request::onError);
    rgLog("add request listener");
    replyHandler_ = handler;
    return true;
}

void DX_Request::detachAll() {
    replyHandler_ = nullptr;
    replyBeforeBookkeeping_ = false;
    if (_webservice == nullptr) {
        return;
    }
    _webservice->removeEventListener(DX_Webservice::COMPLETED, this, &DX_Request::onCompleted);
    _webservice->removeEventListener(DX_Webservice::ERROR, this, &DX_Request::onError);
}

void DX_Request::call(const std::string& method, const std::vector<DX_WebserviceValue>& values) {
    DX_PingBar::start();
    _webservice->call(method, values);
    // A call that completed at once (a fake transport) has made the facade idle again.
    if (_isActive) {
        _lastService = method;
    }
}

void DX_Request::onCompleted(platform::Event& event) {
    // The facade hands the reply to the call's handler itself, once it is off the web
    // service: a listener removed during a dispatch would miss the event it came for.
    Handler handler = replyHandler_;
    bool handlerFirst = replyBeforeBookkeeping_;
    detachAll();
    if (handlerFirst && handler != nullptr) {
        (responseHandler_.*handler)(event);
    }
    DX_PingBar::stop();
    setIsActive(false);
    rgLog("remove request listener");
    if (!handlerFirst && handler != nullptr) {
        (responseHandler_.*handler)(event);
    }
}

void DX_Request::onError(platform::Event&) {
    DX_PingBar::stop();
    setIsActive(false);
    detachAll();
    rgLog("webservice call error");
    if (RG_Root::popUp == nullptr) {
        return;
    }
    // Closed without the way back to the login, the message would leave a round whose reply
    // never came on a table that nothing can move on.
    const auto backToLogin = [] {
        RG_ScreenManager* screens = RG_Root::screenManager;
        if (screens != nullptr && screens->currentAlias() != "screen_login") {
            screens->goToDefaultScreen();
        }
    };
    RG_Root::popUp->showMessage(DX_Messages::POPUP_TITLE_ERROR, DX_Messages::ERROR_DISCONNECTED_FROM_SERVER,
                                backToLogin, DX_Messages::BUTTON_OK);
}

void DX_Request::cancelRequest() {
    rgLog("cancel request");
    setIsActive(false);
    // The error path shows the dialog and drops the listeners of a call in flight. A call
    // that never reached the SOAP layer (a login still waiting for its time token) leaves
    // listeners behind that would hand a later reply to the wrong handler: they go too,
    // and the waiting login is never sent.
    _webservice->cancel();
    detachAll();
    loginWaiting_ = false;
    loginCipher_.reset();
    rgLog("request cancelled");
}

std::string DX_Request::serialNumber() {
    platform::LocalStore* store = RG_Root::SO;
    if (store != nullptr) {
        if (std::optional<std::string> stored = store->text(kSerialNumberKey); stored && !stored->empty()) {
            return *stored;
        }
    }
    std::string serial = DX_Utils::createUID();
    if (store != nullptr) {
        store->set(kSerialNumberKey, serial);
        // Written at once: a client that is killed must not lose the device's identity.
        store->flush();
    }
    return serial;
}

void DX_Request::playerLogin(const std::string& username, const std::string& password, const std::string&,
                             const std::string& captcha, const std::string& clientType,
                             const std::string& siteCode) {
    if (!begin("playerLogin", &DX_Response::loginResponseHandler, false)) {
        return;
    }
    pendingLogin_ = PendingLogin{username, password, clientType, captcha, siteCode, serialNumber()};
    loginWaiting_ = true;
    loginCipher_ = std::make_unique<DX_SimpleEncryption>();
    loginCipher_->addEventListener(DX_SimpleEncryption::DONE, this, &DX_Request::onLoginPasswordReady);
    loginCipher_->createPassword();
}

void DX_Request::onLoginPasswordReady(platform::Event&) {
    if (!loginWaiting_ || !loginCipher_) {
        return;
    }
    loginWaiting_ = false;
    const DX_SimpleEncryption& cipher = *loginCipher_;
    const PendingLogin& login = pendingLogin_;
    call("playerLogin", {cipher.encrypt(login.username, cipher.simplePassword()),
                         cipher.encrypt(login.password, cipher.simplePassword()), "0.0.0.0", login.clientType,
                         login.captcha, cipher.r(), login.serial, login.siteCode});
}

void DX_Request::playerLogout(const std::string& token, const std::string& firstSubToken,
                              const std::string& secondSubToken, bool leaveFirst, bool leaveSecond,
                              bool quit) {
    Handler handler = quit ? &DX_Response::exitResponseHandler : &DX_Response::logoutResponseHandler;
    if (!begin("playerLogout", handler)) {
        return;
    }
    bool first = firstSubToken != NO_TABLE;
    bool second = secondSubToken != NO_TABLE;
    if (first && !second) {
        call(leaveFirst ? "playerLogout2" : "playerLogout",
             leaveFirst ? std::vector<DX_WebserviceValue>{token, firstSubToken}
                        : std::vector<DX_WebserviceValue>{token});
    } else if (first && leaveFirst && leaveSecond) {
        call("playerLogout3", {token, firstSubToken, secondSubToken});
    } else if (first && leaveFirst) {
        call("playerLogout2", {token, firstSubToken});
    } else if (first && leaveSecond) {
        call("playerLogout2", {token, secondSubToken});
    } else {
        // No table held, or none of those held is left.
        call("playerLogout", {token});
    }
}

void DX_Request::exitTable(const std::string& token, const std::string& subToken) {
    if (!begin("exitTable", &DX_Response::exitTableResponseHandler)) {
        return;
    }
    // This handler runs before the bookkeeping; it only checks the reply.
    replyBeforeBookkeeping_ = true;
    call("userExitTable", {token, subToken});
}

void DX_Request::setPlayerNickname(const std::string& token, const std::string& userID,
                                   const std::string& nickname) {
    if (begin("setPlayerNickname", &DX_Response::setPlayerNicknameResponseHandler)) {
        call("setPlayerNickname", {token, userID, nickname});
    }
}

void DX_Request::refreshCaptcha(const std::string& text) {
    if (begin("refreshCaptcha", &DX_Response::refreshCaptchaHandler)) {
        call("refreshCaptcha", {text});
    }
}

void DX_Request::userUpdateLastActivity(const std::string& timeToken, const std::string& encipheredToken) {
    if (begin("userUpdateLastActivity", &DX_Response::userUpdateLastActivityHandler, false)) {
        call("userUpdateLastActivity", {timeToken, encipheredToken});
    }
}

void DX_Request::requestCreditBalance(const std::string& token) {
    if (begin("requestCreditBalance", &DX_Response::requestCreditBalanceResponseHandler)) {
        call("requestCreditBalance", {token});
    }
}

void DX_Request::userIsCreditModified(const std::string& token) {
    if (begin("userIsCreditModified", &DX_Response::userIsCreditModified)) {
        call("userIsCreditModified", {token});
    }
}

void DX_Request::userOpenTableList(const std::string& token) {
    if (begin("userOpenTableList", &DX_Response::userOpenTableListHandler)) {
        call("userOpenTableList", {token});
    }
}

void DX_Request::userSelectTablesType(const std::string& typeID, const std::string& token, bool repeatLast) {
    if (!begin("userSelectTablesType", &DX_Response::userSelectTablesTypeHandler)) {
        return;
    }
    std::string sent = repeatLast ? _lastTableType : typeID;
    call("userSelectTablesType", {sent, token});
    _lastTableType = sent;
}

void DX_Request::userSelectTable(int tableID, const std::string& token, const std::string& subToken,
                                 const std::string& tableName) {
    if (refused("userSelectTable", true)) {
        return;
    }
    // The name waits as the pending name; the reply puts it on the record only when the
    // server accepts the table.
    RG_Root::MVC->controllerGame.setTableTempName(tableName);
    begin("userSelectTable", &DX_Response::userSelectTableHandler);
    if (subToken.empty()) {
        call("userSelectTable1", {tableID, token});
    } else {
        call("userSelectTable2", {tableID, token, subToken});
    }
}

void DX_Request::userSelectSecondTable(int tableID, const std::string& token, const std::string&,
                                       const std::string& tableName) {
    if (refused("userSelectSecondTable", true)) {
        return;
    }
    RG_Root::MVC->controllerGame.setTableTempName(tableName);
    begin("userSelectSecondTable", &DX_Response::userSelectSecondTableHandler);
    call("userSelectTable1", {tableID, token});
}

void DX_Request::userPlaceBet(const std::vector<std::string>& values) {
    if (!begin("userPlaceBet", &DX_Response::userPlaceBetHandler)) {
        return;
    }
    std::vector<DX_WebserviceValue> sent;
    for (std::size_t i = 0; i < values.size(); ++i) {
        sent.push_back(i == 4 ? DX_WebserviceValue::bare(values[i]) : DX_WebserviceValue(values[i]));
    }
    call("userPlaceBet", sent);
}

void DX_Request::getUserDailyStats(const std::string& token) {
    if (begin("getUserDailyStats", &DX_Response::getUserDailyStats)) {
        call("getUserDailyStats", {token});
    }
}

void DX_Request::readUserHistoryRequest(const std::string& token) {
    if (begin("readUserHistoryRequest", &DX_Response::readUserHistoryHandler)) {
        call("readUserHistory", {token});
    }
}

void DX_Request::getExtraBonus(const std::string& token) {
    if (begin("getExtraBonus", &DX_Response::getExtraBonus)) {
        call("getExtraBonus", {token});
    }
}

void DX_Request::getPromoResult(const std::string& token, int promoID, int promoType) {
    if (begin("getPromoResult", &DX_Response::getPromoResult)) {
        call("getPromoResult", {token, promoID, promoType});
    }
}

void DX_Request::submitBigRewardScreenshot(const std::string& token, const std::string& historyID,
                                           const std::string& picture) {
    if (begin("submitBigRewardScreenshot", &DX_Response::submitBigRewardScreeshotHandler)) {
        call("submitBigRewardScreeshot", {token, historyID, picture});
    }
}

void DX_Request::saveBankAccount(const std::string& token, int bankID, const std::string& accountName,
                                 const std::string& accountNumber) {
    if (begin("saveBankAccount", &DX_Response::saveBankAccount)) {
        call("saveBankAccount", {token, bankID, accountName, accountNumber});
    }
}

void DX_Request::getBankAccountFormData(const std::string& token) {
    if (begin("getBankAccountFormData", &DX_Response::getBankAccountFormDataHandler)) {
        call("getBankAccountFormData", {token});
    }
}

void DX_Request::getDepositNotificationFormData(const std::string& token) {
    if (begin("getDepositNotificationFormData", &DX_Response::getDepositNotificationFormDataHandler)) {
        call("getDepositNotificationFormData", {token});
    }
}

namespace {

std::vector<DX_WebserviceValue> texts(const std::vector<std::string>& values) {
    return {values.begin(), values.end()};
}

}  // namespace

void DX_Request::saveDepositNotification(const std::vector<std::string>& values) {
    if (begin("saveDepositNotification", &DX_Response::saveDepositNotificationHandler)) {
        call("saveDepositNotification", texts(values));
    }
}

void DX_Request::requestCreditWithdrawal(const std::vector<std::string>& values) {
    if (begin("requestCreditWithdrawal", &DX_Response::requestCreditWithdrawalHandler)) {
        call("requestCreditWithdrawal", texts(values));
    }
}

void DX_Request::submitChangePassword(const std::vector<std::string>& values) {
    if (!begin("submitChangePassword", &DX_Response::submitChangePasswordHandler)) {
        return;
    }
    auto at = [&values](std::size_t i) {
        return i < values.size() ? values[i] : std::string();
    };
    call("submitChangePassword", {at(2), at(0), at(3), at(1)});
}

void DX_Request::submitPlayerRegistrationFormData(const std::vector<std::string>& values) {
    if (begin("submitPlayerRegistrationFormData", &DX_Response::submitPlayerRegistrationFormDataHandler)) {
        call("submitPlayerRegistrationFormData", texts(values));
    }
}

void DX_Request::getForgetPasswordFormData() {
    if (begin("getForgetPasswordFormData", &DX_Response::getForgetPasswordFormData)) {
        // The host, the address and family of the local address, and the outside address.
        call("getForgetPasswordFormData", {"localhost", 0, 2, "0.0.0.0"});
    }
}
