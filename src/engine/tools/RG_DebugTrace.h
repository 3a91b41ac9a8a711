#pragma once

#include <functional>
#include <string_view>

/// The engine's developer trace: lines for whoever debugs the client, never shown to the
/// player. Debug builds write them to the standard error stream, release builds drop them.
void rgTrace(std::string_view line);

/// Sends trace lines to `sink` instead, until it is replaced; an empty sink restores the
/// default. Tests read what was traced through it.
void setRgTraceSink(std::function<void(std::string_view)> sink);
