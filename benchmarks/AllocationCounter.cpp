/*
 * Replaces the global operator new and delete with versions built on malloc and free, so that
 * allocations anywhere in the process can be counted. Every form of new passes through Counted,
 * which does nothing until Start turns counting on. With site recording enabled, each counted call
 * also files its call stack in a fixed table. PrintSites later merges those stacks by function
 * name and ranks them; call it after Stop, because its own strings and maps allocate too.
 */
#include "benchmarks/AllocationCounter.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <vector>

// This file is the process's allocator: it hands out and takes back raw memory by design.
// NOLINTBEGIN(cppcoreguidelines-no-malloc, cppcoreguidelines-owning-memory)

namespace {

std::atomic<bool> counting{false};
std::atomic<std::int64_t> allocations{0};

/// A call stack and how often it allocated. The table is fixed, as it fills inside operator new.
struct Site {
    static constexpr int Depth = 14;
    std::array<void*, Depth> Frames{};
    int Size = 0;
    std::int64_t Count = 0;
};
constexpr std::size_t SiteSlots = 4096;
std::array<Site, SiteSlots> sites;
std::size_t sitesUsed = 0;
const bool recordSites = std::getenv("BROLLOVIA_BENCH_ALLOCATION_SITES") != nullptr;
// Guards against recursion: if taking the backtrace allocates through operator new, the nested
// call returns at once instead of recording itself.
thread_local bool recording = false;

void RecordSite() {
    if (recording) return;
    recording = true;
    Site here;
    here.Size = backtrace(here.Frames.data(), Site::Depth);
    std::size_t hash = 0;
    for (int i = 0; i < here.Size; ++i) hash = hash * 31 + reinterpret_cast<std::uintptr_t>(here.Frames[i]);
    // Linear probing from the hash's slot, wrapping at the end: hash 8191 tries slot 4095, then 0.
    // A Count of 0 marks a free slot. Once the table is full, a new stack is dropped from the
    // sites, though its allocation is still in the total.
    for (std::size_t probe = 0; probe < SiteSlots; ++probe) {
        Site& slot = sites[(hash + probe) % SiteSlots];
        if (slot.Count == 0) {
            slot = here;
            slot.Count = 1;
            ++sitesUsed;
            break;
        }
        if (slot.Size == here.Size &&
            std::equal(slot.Frames.begin(), slot.Frames.begin() + slot.Size, here.Frames.begin())) {
            ++slot.Count;
            break;
        }
    }
    recording = false;
}

void Counted() {
    if (!counting.load(std::memory_order_relaxed)) return;
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (recordSites) RecordSite();
}

void* Allocate(std::size_t size) {
    Counted();
    // malloc(0) may return null, which would look like exhaustion, while operator new owes its
    // caller a non-null pointer even for size 0.
    if (void* p = std::malloc(size != 0 ? size : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    Counted();
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size + align - 1) / align * align;
    // A size of 100 at alignment 64 becomes 128. Size 0 rounds to 0, so one full alignment unit is
    // requested instead.
    if (void* p = std::aligned_alloc(align, rounded != 0 ? rounded : align)) return p;
    throw std::bad_alloc();
}

/// "function+offset" from a backtrace line, demangled where it can be.
std::string FunctionOf(const char* line) {
    // Cuts the name out from between the bracket and the plus sign: "bench(_Z3foov+0x1a)" yields
    // "foo()". The offset is dropped, which lets PrintSites merge stacks. A line without a symbol,
    // such as "bench(+0x1a)", comes back whole.
    const char* open = std::strchr(line, '(');
    const char* plus = open ? std::strchr(open, '+') : nullptr;
    if (!open || !plus || plus == open + 1) return line;
    const std::string mangled(open + 1, plus);
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : mangled;
    // The demangler allocates its result with malloc; on failure this frees null, which does
    // nothing.
    std::free(readable);
    return name;
}

}  // namespace

namespace Bench {

void AllocationCounter::Start() {
    allocations = 0;
    if (recordSites) {
        sites.fill(Site{});
        sitesUsed = 0;
    }
    // Switched on last, so nothing is counted before the total and the table are cleared.
    counting = true;
}
std::int64_t AllocationCounter::Stop() {
    counting = false;
    return allocations.load();
}
void AllocationCounter::Pause() { counting = false; }
void AllocationCounter::Resume() { counting = true; }
std::int64_t AllocationCounter::Count() { return allocations.load(); }

void AllocationCounter::PrintSites(const char* title, int top, std::int64_t frames) {
    if (!recordSites || frames <= 0) return;
    // Stacks that differ only in return addresses within the same functions are one site.
    std::map<std::string, std::int64_t> byFunctions;
    for (const Site& site : sites) {
        if (site.Count == 0) continue;
        // Gives null when it runs out of memory; the loop then adds no frames and the count goes
        // under an empty stack.
        char** lines = backtrace_symbols(site.Frames.data(), site.Size);
        std::string stack;
        // The first two frames are this counter and operator new; the benchmark library's own
        // frames below the benchmark say nothing.
        for (int f = 2; f < site.Size && lines; ++f) {
            const std::string function = FunctionOf(lines[f]);
            if (function.find("libbenchmark") != std::string::npos) break;
            stack += "      " + function.substr(0, 150) + "\n";
        }
        // The strings live in the same block as the array, so one free releases them all.
        std::free(lines);
        byFunctions[stack] += site.Count;
    }
    std::vector<std::pair<std::string, std::int64_t>> ranked(byFunctions.begin(), byFunctions.end());
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::printf("allocation sites, %s:\n", title);
    for (int i = 0; i < top && i < static_cast<int>(ranked.size()); ++i) {
        const auto& [stack, count] = ranked[static_cast<std::size_t>(i)];
        std::printf("  %.2f a frame\n%s", static_cast<double>(count) / static_cast<double>(frames), stack.c_str());
    }
}

}  // namespace Bench

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        // Calls the throwing path and turns its bad_alloc into the null that nothrow callers
        // expect.
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// Memory from aligned_alloc is released with plain free, so the aligned forms need no separate
// path.
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

// NOLINTEND(cppcoreguidelines-no-malloc, cppcoreguidelines-owning-memory)
