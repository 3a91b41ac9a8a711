/*
 * Keeps one sink in a function-local static, made on first use, so tracing and setting it work
 * even during static initialisation.
 */
#include "engine/tools/RG_DebugTrace.h"

#include <cstdio>
#include <string>
#include <utility>

namespace {
std::function<void(std::string_view)>& sink() {
    static std::function<void(std::string_view)> current;
    return current;
}
}  // namespace

void rgTrace(std::string_view line) {
    if (sink()) {
        sink()(line);
        return;
    }
#ifndef NDEBUG
    // A view need not end in a null character, so its length is passed as the precision.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
#endif
}

void setRgTraceSink(std::function<void(std::string_view)> next) {
    sink() = std::move(next);
}
