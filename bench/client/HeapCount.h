#pragma once

namespace bench {

/// Counts the heap allocations that one thread makes while counting is on. The program's
/// operator new is replaced for this, so it holds only in the bench program.
class HeapCount {
public:
    /// Starts counting on the calling thread, from zero.
    static void begin();
    /// Stops counting and answers the allocations since begin().
    static long end();
};

}  // namespace bench
