#pragma once
// The process's resident memory, read from /proc/self/status.

namespace Bench {

struct ProcessMemory {
    double ResidentMB = 0;
    /// The most the process has held since it started or since the last ResetPeak.
    double PeakMB = 0;

    static ProcessMemory Now();
    /// Sets the peak back to what is resident now (Linux 4.0 and later; else the peak stays).
    static void ResetPeak();
};

}  // namespace Bench
