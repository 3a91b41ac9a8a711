#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "network/DX_Error.h"
#include "platform/base/Events.h"
#include "platform/xml/Xml.h"

struct DX_TableRecord;
struct DX_TableDetail;

/// Every reply of the game server arrives here, at the one handler that the request facade
/// attached for its call. A handler reads the reply, writes the models through their
/// controllers, and shows dialogs or changes the screen. The handlers are grouped by reply
/// family in source files of their own.
///
/// Every handler that reads values treats a reply without a "return" element (an empty body,
/// a SOAP fault) as unparseable: the disconnected dialog and the way back to login.
class DX_Response {
public:
    DX_Response();

    // Navigation steps, also the OK actions of the dialogs.
    /// Game busy flag off, the round cleared, then the login screen, also when it is current.
    void gotoLogin();
    void goToLobby();
    void changeScreenAndGoToLobby();
    void goToScreenCaptcha();

    // Login, session and navigation.
    void loginResponseHandler(platform::Event& event);
    void logoutResponseHandler(platform::Event& event);
    void exitResponseHandler(platform::Event& event);
    void exitTableResponseHandler(platform::Event& event);
    void setPlayerNicknameResponseHandler(platform::Event& event);
    void refreshCaptchaHandler(platform::Event& event);
    void userUpdateLastActivityHandler(platform::Event& event);

    // Table catalogue.
    void userOpenTableListHandler(platform::Event& event);
    void userSelectTablesTypeHandler(platform::Event& event);
    /// Builds the catalogue from a stored raw reply, sending nothing.
    void userSelectTablesTypeHandlerOffline(const std::string& rawText);

    // Table selection.
    void userSelectTableHandler(platform::Event& event);
    void userSelectSecondTableHandler(platform::Event& event);

    // The bet.
    void userPlaceBetHandler(platform::Event& event);

    // Account and history.
    void getUserDailyStats(platform::Event& event);
    void readUserHistoryHandler(platform::Event& event);
    void getExtraBonus(platform::Event& event);
    void getPromoResult(platform::Event& event);
    void requestCreditBalanceResponseHandler(platform::Event& event);
    void userIsCreditModified(platform::Event& event);
    void saveBankAccount(platform::Event& event);
    void getBankAccountFormDataHandler(platform::Event& event);
    void getDepositNotificationFormDataHandler(platform::Event& event);
    void saveDepositNotificationHandler(platform::Event& event);
    void requestCreditWithdrawalHandler(platform::Event& event);
    void submitPlayerRegistrationFormDataHandler(platform::Event& event);
    void submitChangePasswordHandler(platform::Event& event);
    void getForgetPasswordFormData(platform::Event& event);
    void submitBigRewardScreeshotHandler(platform::Event& event);

    // Checks shared by the handlers.
    /// Parses a plain reply; on failure shows the disconnected dialog with `gotoLogin`.
    /// `needsReturn` also refuses a reply without a "return" element.
    std::optional<platform::XmlDocument> checkXML(std::string_view data, bool needsReturn = true);
    /// Error entries of `elements` > "map" > "entry", or of the elements' own entries.
    DX_Error checkError(const std::vector<platform::XmlElement>& elements, bool direct = false);
    /// As checkError, with the round-token test of the bet reply.
    DX_Error checkBetError(const std::vector<platform::XmlElement>& elements, bool direct = false);
    DX_Error checkForLoginError(const platform::XmlElement& root);
    /// The reply's "return" element when it carries no error code. On an error code it shows
    /// the server's message with `gotoLogin` and gives nothing.
    std::optional<platform::XmlElement> returnWithoutError(const platform::XmlDocument& reply);

    // The dialogs of the handlers: one button, no second one.
    void showError(const std::string& text, const std::function<void()>& onOK = {});
    void showNotice(const std::string& text, const std::function<void()>& onOK = {},
                    const std::string& button = "OK");
    void showDialog(const std::string& title, const std::string& text, const std::function<void()>& onOK,
                    const std::string& button = "OK");

    // Colours, 0xAARRGGBB.
    static std::uint32_t convertARGBtoUINT(std::int32_t alpha, std::int32_t red, std::int32_t green,
                                           std::int32_t blue);
    static std::uint32_t ARGBtoRGB(std::uint32_t colour) { return colour & 0xFFFFFFu; }
    static std::uint32_t getAlpha(std::uint32_t colour) { return (colour >> 24) & 0xFFu; }

    /// Rewrites an extra-bonus money cell: "Rp " and the amount, in "Jt" or "Rb" above a
    /// million or a thousand.
    static std::string moneyCell(std::string_view text);

    const std::string& latestService() const { return _latestService; }

private:
    /// The first step of every handler: its name, for the parse check's log line. The request
    /// facade has already taken the handler off the web service.
    void begin(const char* name);
    void traceResponse(std::string_view text) const;

    void loginParser(const platform::XmlElement& root);
    void resumeTableParser(const platform::XmlElement& root);
    void userOpenTableListParser(const platform::XmlElement& returnElement);
    DX_Error userSelectTableParser(const platform::XmlElement& returnElement, bool secondTable);
    /// The bet reply's ways back to the login and out of the busy lock, beside its own steps.
    void onCreditDiscrepancy();
    void onUndecodableBet();
    void onBetThatGoesOn(bool cardsCame);
    void onTableSelected(platform::Event& event, const char* name, bool secondTable);

    std::string _latestService;
};
