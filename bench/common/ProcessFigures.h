#pragma once

namespace bench {

/// Seconds since this process started, to the kernel's clock tick (a hundredth of a second).
double secondsSinceProcessStart();
/// The CPU time this process has used, user and system, in seconds.
double cpuSeconds();
/// The resident set now, and the largest it has been, in MiB.
double residentMiB();
double peakResidentMiB();

}  // namespace bench
