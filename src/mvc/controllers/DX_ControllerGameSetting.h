/*
 * Wraps the settings model in setters, most of which just store the value for the model's
 * listeners. The sound setters reach further: volumes go to the model and to the current theme's
 * sound managers, muting to the managers alone.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "mvc/models/DX_ModelGameSetting.h"

/// Changes the settings model and hands the sound settings to the current theme's sound
/// managers.
class DX_ControllerGameSetting {
public:
    // The model is held by reference and not owned, so it must outlive this controller.
    explicit DX_ControllerGameSetting(DX_ModelGameSetting& model) : model_(model) {}
    DX_ModelGameSetting& model() const { return model_; }

    void setZoomPanel(std::string value) { model_.zoomPanel.set(std::move(value)); }
    void setChatServerPort(std::string value) { model_.chatServerPort.set(std::move(value)); }
    void setChatServerWorkgroup(std::string value) { model_.chatServerWorkgroup.set(std::move(value)); }
    void setChatServerAddress(std::string value) { model_.chatServerAddress.set(std::move(value)); }
    // Stores the name and does not itself switch the theme; that is the work of
    // DX_ThemeManager::changeTheme.
    void setThemeName(std::string value) { model_.themeName.set(std::move(value)); }
    void setResolutionType(std::string value) { model_.resolutionType.set(std::move(value)); }
    void setCardFace(std::int32_t value) { model_.cardFace.set(value); }
    void setCardOpenDelay(std::int32_t value) { model_.cardOpenDelay.set(value); }
    void setRanksTypeNames(std::vector<std::string> value) { model_.ranksTypeNames.set(std::move(value)); }
    void setTypeNamesTypeIDs(std::map<std::string, std::string> value) {
        model_.typeNamesTypeIDs.set(std::move(value));
    }
    void setFullHouseTexts(std::vector<std::string> value) { model_.fullHouseTexts.set(std::move(value)); }
    void setWinningTexts(std::vector<std::string> value) { model_.winningTexts.set(std::move(value)); }
    /// True only for the exact text "true".
    void setTableFilterButton(const std::string& value) { model_.tableFilterButton.set(value == "true"); }

    // The model is written even when no sound manager exists yet, so the value is kept.
    void setSFXVolume(double volume);
    void setBGMVolume(double volume);
    /// Mutes or unmutes the effects; the model keeps no mute flag.
    void setSFXMuteness(bool mute = true);
    // As with the effects, a call made while there is no music manager leaves no trace.
    void setBGMMuteness(bool mute = true);

private:
    DX_ModelGameSetting& model_;
};
