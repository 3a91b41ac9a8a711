#include "mvc/controllers/DX_ControllerUser.h"

#include "engine/base/RG_Root.h"
#include "mvc/controllers/CreditArithmetic.h"
#include "network/DX_Request.h"

void DX_ControllerUser::reduceCredit(std::int32_t amount) {
    if (model_.gameCredit() >= amount) {
        setCredit(credit::plus(model_.gameCredit(), -static_cast<std::int64_t>(amount)));
    }
}

void DX_ControllerUser::addCredit(std::int32_t amount) {
    setCredit(credit::plus(model_.gameCredit(), amount));
}

void DX_ControllerUser::refreshOrResume(platform::Event*) {
    RG_Root::request->requestCreditBalance(model_.token());
}

void DX_ControllerUser::refreshCredit(platform::Event*) {
    RG_Root::request->requestCreditBalance(model_.token());
}

void DX_ControllerUser::checkCreditModified(platform::Event*) {
    RG_Root::request->userIsCreditModified(model_.token());
}
