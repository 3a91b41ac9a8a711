#include "mvc/controllers/DX_ControllerGameSetting.h"

#include "engine/base/RG_Root.h"
#include "engine/managers/RG_SoundManager.h"

// The sound managers belong to the theme that is current at the call; before the first
// theme there are none, and the setting waits in the model.

void DX_ControllerGameSetting::setSFXVolume(double volume) {
    model_.sfxVolume.set(volume);
    if (RG_SoundManager* effects = RG_Root::SFX()) {
        effects->setGlobalVolume(volume);
    }
}

void DX_ControllerGameSetting::setBGMVolume(double volume) {
    model_.bgmVolume.set(volume);
    if (RG_SoundManager* music = RG_Root::BGM()) {
        music->setGlobalVolume(volume);
    }
}

void DX_ControllerGameSetting::setSFXMuteness(bool mute) {
    if (RG_SoundManager* effects = RG_Root::SFX()) {
        effects->muteAll(mute);
    }
}

void DX_ControllerGameSetting::setBGMMuteness(bool mute) {
    if (RG_SoundManager* music = RG_Root::BGM()) {
        music->muteAll(mute);
    }
}
