/*
 * Holds the program's single host pointer, which setting replaces without deleting the old host.
 */
#include "platform/controls/TextEntryHost.h"

namespace platform {

namespace {
TextEntryHost* currentHost = nullptr;
}

void setTextEntryHost(TextEntryHost* host) {
    currentHost = host;
}

TextEntryHost* textEntryHost() {
    return currentHost;
}

}  // namespace platform
