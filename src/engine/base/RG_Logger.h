// Interface only: the implementation comes with the engine.
#pragma once

#include <string>

/// The client's log. Its output is switched off: nothing depends on what it is given.
class RG_Logger {
public:
    virtual ~RG_Logger() = default;
    virtual std::string log(const std::string& text) {
        (void)text;
        return {};
    }
};
