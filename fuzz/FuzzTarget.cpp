#include "FuzzTarget.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

namespace {

// Filled by static initialisers, so it is built on first use rather than at an unknown
// point in their order.
std::vector<Target>& registry() {
    static std::vector<Target> all;
    return all;
}

}  // namespace

const std::vector<Target>& targets() {
    return registry();
}

bool registerTarget(const char* name, EntryPoint run) {
    registry().push_back({name, run});
    return true;
}

void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

void checkRefusal(const std::exception& refusal, std::string_view documented) {
    if (!std::string_view(refusal.what()).starts_with(documented)) {
        std::fprintf(stderr, "fuzz check failed: refused with \"%s\", not \"%.*s...\"\n", refusal.what(),
                     static_cast<int>(documented.size()), documented.data());
        std::abort();
    }
}

}  // namespace fuzz
