#pragma once

#include "engine/transition/RG_ScreenTransition.h"

/// Hides the old screen with its own hide timeline, then shows the new one with its show
/// timeline, `showDelay` seconds later. The durations do not shape it.
class RG_ScreenTransitionStandard : public RG_ScreenTransition {
public:
    using RG_ScreenTransition::RG_ScreenTransition;
    void start(RG_Screen* oldScreen, RG_Screen* newScreen) override;
};
