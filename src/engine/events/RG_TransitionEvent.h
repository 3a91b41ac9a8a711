#pragma once

/// The phase events of a screen transition, dispatched on the transition without data.
struct RG_TransitionEvent {
    static constexpr const char* TRANSITION_HIDE_START = "transition_hide_start";
    static constexpr const char* TRANSITION_HIDE_PROGRESS = "transition_hide_progress";
    static constexpr const char* TRANSITION_HIDE_COMPLETED = "transition_hide_completed";
    static constexpr const char* TRANSITION_SHOW_START = "transition_show_start";
    static constexpr const char* TRANSITION_SHOW_PROGRESS = "transition_show_progress";
    static constexpr const char* TRANSITION_SHOW_COMPLETED = "transition_show_completed";
};
