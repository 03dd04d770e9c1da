/*
 * Reads resident and peak memory from Linux's process status file; if it cannot be opened, both
 * stay 0.
 */
#include "benchmarks/ProcessMemory.h"

#include <fstream>
#include <sstream>
#include <string>

namespace Bench {

ProcessMemory ProcessMemory::Now() {
    ProcessMemory memory;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        std::istringstream fields(line);
        std::string key;
        double kilobytes = 0;
        // Skips lines whose second field is not a number. A VmRSS of 204800 kB becomes 200 MB.
        if (!(fields >> key >> kilobytes)) continue;
        if (key == "VmRSS:") memory.ResidentMB = kilobytes / 1024;
        if (key == "VmHWM:") memory.PeakMB = kilobytes / 1024;
    }
    return memory;
}

void ProcessMemory::ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace Bench
