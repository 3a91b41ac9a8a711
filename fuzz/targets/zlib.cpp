// Compressed payloads from the server: a damaged or oversized stream fails inside its bound.
#include "platform/codec/Zlib.h"
#include "FuzzTarget.h"

namespace {
constexpr std::size_t kBound = 256 * 1024;
}

FUZZ_TARGET(zlib) {
    if (const auto inflated = platform::zlibInflate(input, kBound)) {
        fuzz::check(inflated->size() <= kBound, "inflating stays within its bound");
        // Empty output is left out because size() - 1 would wrap round to a huge bound. Output of
        // 10 bytes must be refused at a bound of 9.
        if (!inflated->empty()) {
            fuzz::check(!platform::zlibInflate(input, inflated->size() - 1),
                        "a bound one byte short refuses the stream");
        }
    }
    const std::string deflated = platform::zlibDeflate(input);
    // The bound is exact, so empty input must inflate under a bound of 0; a refused stream
    // compares unequal and fails the check.
    fuzz::check(platform::zlibInflate(deflated, input.size()) == std::string(input),
                "deflated bytes inflate to themselves within their own size");
}
