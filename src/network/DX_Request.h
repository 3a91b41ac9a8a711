#pragma once

#include <memory>
#include <string>
#include <vector>

#include "network/DX_Response.h"
#include "network/DX_WebserviceDescriptor.h"
#include "platform/base/Events.h"

class DX_Webservice;
class DX_SimpleEncryption;

/// The only way the client talks to the game server: one operation for each server call,
/// one call in flight at a time. A call made while another is in flight is dropped with a
/// log line; the caller is not told. Completion and failure end the busy state before the
/// reply handler runs, so a handler may send the next request itself.
class DX_Request : public platform::EventDispatcher {
public:
    /// Takes the SOAP layer (`webservice` of RG_Root when none is given) and creates the
    /// reply handlers.
    explicit DX_Request(DX_Webservice* webservice = nullptr);
    ~DX_Request() override;

    DX_Response& response() { return responseHandler_; }

    bool isActive() const { return _isActive; }
    /// Writing true shows the waiting mask, false hides it; writing the same value does nothing.
    void setIsActive(bool active);
    /// The waiting mask's time-out: abandons the call and every listener of it.
    void cancelRequest();

    /// The last step of every operation: starts the ping clock and hands the call over.
    void call(const std::string& method, const std::vector<DX_WebserviceValue>& values);

    /// The text that marks a missing table in the logout variants.
    static constexpr const char* NO_TABLE = "null";
    /// The previous-bet list of a bet: "" when the first slot is 0, otherwise a "list" of
    /// "int" elements, one for each slot above 0.
    static std::string previousBetList(const std::vector<int>& previousBet);

    // Virtual, so that tests of the views and controllers can record the requests.
    virtual void playerLogin(const std::string& username, const std::string& password,
                             const std::string& externalIP, const std::string& captcha = "",
                             const std::string& clientType = "0", const std::string& siteCode = "0");
    virtual void playerLogout(const std::string& token, const std::string& firstSubToken = NO_TABLE,
                              const std::string& secondSubToken = NO_TABLE, bool leaveFirst = false,
                              bool leaveSecond = false, bool quit = false);
    virtual void exitTable(const std::string& token, const std::string& subToken);
    virtual void setPlayerNickname(const std::string& token, const std::string& userID,
                                   const std::string& nickname);
    virtual void refreshCaptcha(const std::string& text);
    virtual void userUpdateLastActivity(const std::string& timeToken, const std::string& encipheredToken);
    virtual void requestCreditBalance(const std::string& token);
    virtual void userIsCreditModified(const std::string& token);
    virtual void userOpenTableList(const std::string& token);
    virtual void userSelectTablesType(const std::string& typeID, const std::string& token,
                                      bool repeatLast = false);
    virtual void userSelectTable(int tableID, const std::string& token, const std::string& subToken = "",
                                 const std::string& tableName = "");
    virtual void userSelectSecondTable(int tableID, const std::string& token,
                                       const std::string& subToken = "", const std::string& tableName = "");
    /// The twelve texts of a bet, in the order they are sent; the fifth is the previous-bet list.
    virtual void userPlaceBet(const std::vector<std::string>& values);
    virtual void getUserDailyStats(const std::string& token);
    virtual void readUserHistoryRequest(const std::string& token);
    virtual void getExtraBonus(const std::string& token);
    virtual void getPromoResult(const std::string& token, int promoID, int promoType);
    virtual void submitBigRewardScreenshot(const std::string& token, const std::string& historyID,
                                           const std::string& picture);
    virtual void saveBankAccount(const std::string& token, int bankID, const std::string& accountName,
                                 const std::string& accountNumber);
    virtual void getBankAccountFormData(const std::string& token);
    virtual void getDepositNotificationFormData(const std::string& token);
    virtual void saveDepositNotification(const std::vector<std::string>& values);
    virtual void requestCreditWithdrawal(const std::vector<std::string>& values);
    /// Sends the third, the first, the fourth and the second text, in that order.
    virtual void submitChangePassword(const std::vector<std::string>& values);
    virtual void submitPlayerRegistrationFormData(const std::vector<std::string>& values);
    virtual void getForgetPasswordFormData();

    /// The method name of the call in flight, "NULL" when idle.
    const std::string& lastService() const { return _lastService; }
    const std::string& lastTableType() const { return _lastTableType; }

private:
    using Handler = void (DX_Response::*)(platform::Event&);

    /// Steps 1 to 5 of every operation: false (and the log line) when busy. The handler is
    /// kept for the completion, not attached to the web service.
    bool begin(const char* operation, Handler handler, bool traceRefusal = true);
    bool refused(const char* operation, bool traceRefusal);
    void becomeBusy();
    void detachAll();
    void onCompleted(platform::Event& event);
    void onError(platform::Event& event);
    void onLoginPasswordReady(platform::Event& event);
    std::string serialNumber();

    DX_Webservice* _webservice;
    DX_Response responseHandler_;
    bool _isActive = false;
    std::string _lastService = "NULL";
    std::string _lastTableType;
    /// The reply handler of the call in flight, which the completion runs; null when idle.
    Handler replyHandler_ = nullptr;
    bool replyBeforeBookkeeping_ = false;  ///< The handler runs while the facade is still busy.

    struct PendingLogin {
        std::string username, password, clientType, captcha, siteCode, serial;
    };
    PendingLogin pendingLogin_;
    std::unique_ptr<DX_SimpleEncryption> loginCipher_;
    bool loginWaiting_ = false;  ///< A login waits for its time token.
};
