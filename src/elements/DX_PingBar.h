// Interface only: the implementation comes with the engine.
#pragma once

/// Shows how long the last server call took. The request facade starts and stops its clock.
class DX_PingBar {
public:
    static void start() {}
    static void stop() {}
};
