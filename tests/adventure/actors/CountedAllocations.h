#pragma once
// Counts the process's operator new calls while one of these lives. This test program replaces the
// global operator new for it (CountedAllocations.cpp); the count is off otherwise.
#include <cstdint>

namespace QuestrelTest {

class CountedAllocations {
public:
    CountedAllocations();
    ~CountedAllocations();
    CountedAllocations(const CountedAllocations&) = delete;
    CountedAllocations& operator=(const CountedAllocations&) = delete;

    std::int64_t Count() const;
};

}  // namespace QuestrelTest
