#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mvc/models/DX_ModelUser.h"

namespace platform {
class Event;
}

/// Changes the account model and asks the server for the account credit.
class DX_ControllerUser {
public:
    explicit DX_ControllerUser(DX_ModelUser& model) : model_(model) {}
    DX_ModelUser& model() const { return model_; }

    void setLoginType(std::int32_t value) { model_.loginType.set(value); }
    void setUsername(std::string value) { model_.username.set(std::move(value)); }
    void setUserID(std::string value) { model_.userid.set(std::move(value)); }
    void setUserNickname(std::string value) { model_.userNickname.set(std::move(value)); }
    void setCredit(std::int32_t value) { model_.gameCredit.set(value); }
    /// Takes the amount off the credit when the credit holds it; otherwise changes nothing.
    void reduceCredit(std::int32_t amount);
    /// Adds the amount; a negative amount lowers the credit.
    void addCredit(std::int32_t amount);
    void setToken(std::string value) { model_.token.set(std::move(value)); }
    void setUserAwardsHistory(std::vector<DX_UserAwardHistoryDetails> rows) {
        model_.awardsHistory.set(std::move(rows));
    }
    void setServerRevision(std::string value) { model_.serverRevision.set(std::move(value)); }
    void setFirstTutorial(bool value) { model_.firstTutorial.set(value); }

    // Requests, dropped by the request facade while another is in flight. The event is
    // ignored, so that a button can call them directly.
    void refreshOrResume(platform::Event* event = nullptr);
    void refreshCredit(platform::Event* event = nullptr);
    void checkCreditModified(platform::Event* event = nullptr);

private:
    DX_ModelUser& model_;
};
