// Interface only: the implementation comes with the engine.
#pragma once

/// Plays the sounds of one theme; `RG_Root::SFX` and `RG_Root::BGM` are the current theme's.
class RG_SoundManager {
public:
    virtual ~RG_SoundManager() = default;
    /// Volume from 0 (silent) to 1 (full) for every recorded instance.
    virtual void setGlobalVolume(double volume) { (void)volume; }
    virtual void muteAll(bool mute = true) { (void)mute; }
};
