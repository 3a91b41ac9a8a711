// Interface only: the implementation comes with the engine.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// The modal dialog: `RG_Root::popUp` with one button, `RG_Root::confirmation` with two.
class RG_Confirmation {
public:
    using Callback = std::function<void()>;

    virtual ~RG_Confirmation() = default;
    /// Fills and shows the dialog. A callback carries its own arguments.
    virtual void showConfirmation(const std::string& title, const std::string& text, Callback yes = {},
                                  Callback no = {}, bool showNoButton = true, const std::string& yesLabel = "Ya",
                                  const std::string& noLabel = "Tidak", std::uint32_t textColour = 0xFFFFFF) {
        (void)title, (void)text, (void)yes, (void)no, (void)showNoButton, (void)yesLabel, (void)noLabel,
            (void)textColour;
    }
};
