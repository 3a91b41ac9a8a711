#pragma once

#include <cstdint>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/text/TextField.h"

/// Two runs of small text side by side, each in its own colour: one history cell of the
/// table catalogue. The second run starts where the first ends.
class DX_MultiColorText : public platform::Sprite {
public:
    DX_MultiColorText();

    /// A run whose text is empty is hidden.
    void setText(const std::string& first, const std::string& second, std::uint32_t firstColor = 0x000000,
                 std::uint32_t secondColor = 0x000000);

    const platform::TextField& tf1() const { return tf1_; }
    const platform::TextField& tf2() const { return tf2_; }

private:
    platform::TextField tf1_;
    platform::TextField tf2_;
};
