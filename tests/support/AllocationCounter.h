#pragma once

namespace testing_support {

/// Whether this build can count heap allocations: it needs the address sanitizer, whose
/// allocator reports each one, so that no test replaces operator new for the whole program.
bool countsAllocations();

/// The heap allocations the process has made since the first call, on every thread; always
/// 0 where they are not counted.
long allocationCount();

}  // namespace testing_support
