#pragma once

#include <cstdint>

/// Something that advances with the frame loop.
class IUpdateable {
public:
    virtual ~IUpdateable() = default;
    /// `elapsed`: milliseconds since the previous frame, with no upper bound.
    virtual void update(std::uint32_t elapsed) = 0;
};
