#pragma once

/// The four events of a view, dispatched on the view itself, not bubbling, with the view
/// (RG_View*) as data.
struct RG_ViewEvent {
    static constexpr const char* SHOW_STARTED = "show_started";
    static constexpr const char* SHOW_COMPLETED = "show_completed";
    static constexpr const char* HIDE_STARTED = "hide_started";
    static constexpr const char* HIDE_COMPLETED = "hide_completed";
};
