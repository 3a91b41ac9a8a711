/*
 * Passes typed text to the stage as one key press per decoded character, with no matching key-up.
 */
#include "platform/window/StageInput.h"

#include "platform/text/Utf8.h"

namespace platform {

void StageInput::text(std::string_view utf8) {
    for (char32_t c : decodeUtf8(utf8)) {
        KeyPress press;
        press.charCode = static_cast<std::uint32_t>(c);
        stage_.keyDown(press);
    }
}

}  // namespace platform
