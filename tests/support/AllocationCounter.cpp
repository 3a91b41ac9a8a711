/*
 * Counts heap allocations through the address sanitizer's malloc hook, which adds one to a
 * process-wide atomic. The hooks go in at the first call of either public function, so what was
 * allocated before it is not counted.
 */
#include "support/AllocationCounter.h"

#include <atomic>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));
#endif

namespace testing_support {

namespace {
std::atomic<long> allocations{0};

[[maybe_unused]] void countAllocation(const volatile void*, std::size_t) {
    allocations.fetch_add(1, std::memory_order_relaxed);
}
[[maybe_unused]] void ignoreFree(const volatile void*) {}

bool installed() {
#if defined(__SANITIZE_ADDRESS__)
    // A function-local static is initialized once even when threads race, so the hooks are
    // installed a single time.
    static const bool hooked = __sanitizer_install_malloc_and_free_hooks(countAllocation, ignoreFree) != 0;
    return hooked;
#else
    return false;
#endif
}
}  // namespace

bool countsAllocations() {
    return installed();
}

long allocationCount() {
    installed();
    return allocations.load(std::memory_order_relaxed);
}

}  // namespace testing_support
