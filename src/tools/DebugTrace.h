#pragma once

#include <functional>
#include <string_view>

/// The developer's trace: lines for whoever debugs the client, never shown to the player.
/// Debug builds write them to the standard error stream; release builds drop them.
void debugTrace(std::string_view line);

/// Sends trace lines to `sink` instead, until it is replaced; an empty sink restores the
/// default. Tests use it to read what was traced.
void setDebugTraceSink(std::function<void(std::string_view)> sink);
