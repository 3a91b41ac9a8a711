#pragma once

#include <cstdint>
#include <string>

#include "mvc/models/Model.h"

/// The announcement and the lower marquee's text that the login reply brings.
class DX_ModelAnnouncement : public Model {
public:
    Property<std::string> announcement{*this, "announcement", "textHTML", {}};  ///< HTML.
    Property<std::int32_t> isUrgent{*this, "isUrgent"};
    Property<std::string> marquee{*this, "marquee"};
};
