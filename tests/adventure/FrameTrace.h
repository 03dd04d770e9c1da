#pragma once
// A fingerprint of values seen frame by frame, bit for bit: a test records it once and then holds
// the motion to it, so that a change of any value in any frame shows.
#include <bit>
#include <cstdint>

namespace QuestrelTest {

class FrameTrace {
public:
    void Add(float value) { Add(std::bit_cast<std::uint32_t>(value)); }
    void Add(std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= (value >> shift) & 0xffu;
            hash *= 0x100000001b3ull;
        }
    }
    std::uint64_t Value() const { return hash; }

private:
    std::uint64_t hash = 0xcbf29ce484222325ull;
};

/// A frame time a test plays at, and the trace recorded there before longer frames were mended;
/// 0 for the longer frames, which move differently now.
struct TracedFrameTime {
    float Seconds;
    std::uint64_t Trace;
};

}  // namespace QuestrelTest
