#pragma once

#include <cstdint>
#include <string>

#include "mvc/models/DX_ModelAnnouncement.h"

namespace platform {
class Event;
}

/// Changes the announcement model and routes the player on from the announcement.
class DX_ControllerAnnouncement {
public:
    explicit DX_ControllerAnnouncement(DX_ModelAnnouncement& model) : model_(model) {}
    DX_ModelAnnouncement& model() const { return model_; }

    /// After the announcement: to the nickname setup, the lobby, the choice between two open
    /// tables, or the game table of the one open table.
    void loginTypeChecker(platform::Event* event = nullptr);
    /// The same without loading a table or offering the choice of two.
    void okHandler(platform::Event* event = nullptr);

    void setText(std::string html) { model_.announcement.set(std::move(html)); }
    void setMarquee(std::string text) { model_.marquee.set(std::move(text)); }
    void setIsUrgent(std::int32_t value) { model_.isUrgent.set(value); }

private:
    DX_ModelAnnouncement& model_;
};
