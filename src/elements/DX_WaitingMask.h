// Interface only: the implementation comes with the engine.
#pragma once

/// Blocks the player's input while a request is in flight and times the request out.
class DX_WaitingMask {
public:
    virtual ~DX_WaitingMask() = default;
    virtual void activate(double alpha = 1) { (void)alpha; }
    virtual void deactivate() {}
};
