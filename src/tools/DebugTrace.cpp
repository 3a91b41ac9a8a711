#include "tools/DebugTrace.h"

#include <cstdio>
#include <utility>

namespace {

std::function<void(std::string_view)>& sink() {
    static std::function<void(std::string_view)> current;
    return current;
}

}  // namespace

void debugTrace(std::string_view line) {
    if (sink()) {
        sink()(line);
        return;
    }
#ifndef NDEBUG
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
#endif
}

void setDebugTraceSink(std::function<void(std::string_view)> newSink) {
    sink() = std::move(newSink);
}
