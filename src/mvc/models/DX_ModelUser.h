#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mvc/details/DX_UserAwardHistoryDetails.h"
#include "mvc/details/DX_UserDailyStatsDetails.h"
#include "mvc/models/Model.h"

/// The account of the player who is logged in.
class DX_ModelUser : public Model {
public:
    static constexpr std::int32_t LOGIN_TO_LOBBY = 1;
    static constexpr std::int32_t LOGIN_RESUMES_TABLES = 2;

    Property<std::string> username{*this, "username"};
    Property<std::string> userid{*this, "userid"};
    Property<std::string> userNickname{*this, "userNickname"};  ///< Empty until the player chooses one.
    Property<std::int32_t> gameCredit{*this, "gameCredit"};     ///< In account units, not table units.
    Property<std::int32_t> loginType{*this, "loginType"};
    Property<std::string> token{*this, "token"};  ///< Empty while logged out.
    Property<std::string> serverRevision{*this, "serverRevision"};
    /// Filled in place by the statistics reply, without an announcement.
    Property<DX_UserDailyStatsDetails> userDailyStatsDetails{
        *this, "userDailyStatsDetails", "userDailyStatsDetail", {}};
    Property<std::vector<DX_UserAwardHistoryDetails>> awardsHistory{*this, "awardsHistory"};
    Property<bool> firstTutorial{*this, "firstTutorial"};
};
