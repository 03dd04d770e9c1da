#pragma once
// Counts the operator new calls of the whole process while counting is on. The benchmark program
// replaces the global operator new for this, so a count covers our code and the standard library
// on its behalf (C libraries that call malloc, such as the GL driver, are not counted).
//
// With BROLLOVIA_BENCH_ALLOCATION_SITES set, each counted allocation also records the call stack
// it came from, and PrintSites lists the most frequent ones: where a frame still allocates.
#include <cstdint>

namespace Bench {

class AllocationCounter {
public:
    /// Counting on; the count and the recorded sites start from zero.
    static void Start();
    /// Counting off; returns the allocations since Start.
    static std::int64_t Stop();
    /// Counting off without resetting, then on again: for leaving out a stretch of work.
    static void Pause();
    static void Resume();
    static std::int64_t Count();
    /// When sites are recorded: the `top` most frequent call stacks since Start, each divided by
    /// `frames`, on standard output.
    static void PrintSites(const char* title, int top, std::int64_t frames);
};

}  // namespace Bench
