// The entry point libFuzzer calls. Each fuzzing program links exactly one target.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::EntryPoint run = [] {
        fuzz::check(fuzz::targets().size() == 1, "a fuzzing program links exactly one target");
        return fuzz::targets().front().run;
    }();
    run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
