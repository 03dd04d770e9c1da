/*
 * Replaces the global new and delete with malloc and free, and counts allocations while a flag is
 * on. The flag and counter are shared by the whole process, so allocations on other threads count
 * too, and only one CountedAllocations should live at a time.
 */
#include "tests/adventure/actors/CountedAllocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

// This file is the test program's allocator: it hands out and takes back raw memory by design.
// NOLINTBEGIN(cppcoreguidelines-no-malloc, cppcoreguidelines-owning-memory)

namespace {

std::atomic<bool> counting{false};
std::atomic<std::int64_t> allocations{0};

void* Allocate(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(size != 0 ? size : 1)) return p;
    throw std::bad_alloc();
}

}  // namespace

namespace QuestrelTest {

CountedAllocations::CountedAllocations() {
    // Reset before counting starts, so that no counted allocation is wiped.
    allocations = 0;
    counting = true;
}

CountedAllocations::~CountedAllocations() { counting = false; }

std::int64_t CountedAllocations::Count() const { return allocations.load(); }

}  // namespace QuestrelTest

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

// NOLINTEND(cppcoreguidelines-no-malloc, cppcoreguidelines-owning-memory)
