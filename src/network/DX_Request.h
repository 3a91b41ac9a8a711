// Interface only: the implementation comes with the engine.
#pragma once

#include <string>

/// The request facade: one operation for each server call, one call at a time.
class DX_Request {
public:
    virtual ~DX_Request() = default;
    virtual void playerLogin(const std::string& username, const std::string& password, const std::string& externalIP,
                             const std::string& captcha = "", const std::string& clientType = "0",
                             const std::string& siteCode = "0") {
        (void)username, (void)password, (void)externalIP, (void)captcha, (void)clientType, (void)siteCode;
    }
    virtual void requestCreditBalance(const std::string& token) { (void)token; }
    virtual void userIsCreditModified(const std::string& token) { (void)token; }
    virtual void getForgetPasswordFormData() {}
};
