/*
 * Writes a 44-byte RIFF WAVE header followed by 16-bit samples, field by field through PutLittle.
 */
#pragma once
// Builds small RIFF WAVE files for the sound tests.
#include <cmath>
#include <cstdint>
#include <vector>

namespace Platform {

// Appends the lowest byte first, as RIFF requires: 8000 = 0x1F40 in two bytes gives 0x40, 0x1F.
// The count must not exceed 4, the size of the value.
inline void PutLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

/// 16-bit PCM from interleaved samples.
inline std::vector<std::uint8_t> MakeWav(const std::vector<std::int16_t>& samples, int channels, int rate) {
    std::vector<std::uint8_t> out = {'R', 'I', 'F', 'F'};
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    // The size of everything after this field: the 44-byte header less its first 8 bytes, plus the
    // data.
    PutLittle(out, 36 + dataBytes, 4);
    for (char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '}) out.push_back(static_cast<std::uint8_t>(c));
    PutLittle(out, 16, 4);
    // Format tag 1 means plain PCM.
    PutLittle(out, 1, 2);
    PutLittle(out, static_cast<std::uint32_t>(channels), 2);
    PutLittle(out, static_cast<std::uint32_t>(rate), 4);
    PutLittle(out, static_cast<std::uint32_t>(rate * channels * 2), 4);
    PutLittle(out, static_cast<std::uint32_t>(channels * 2), 2);
    PutLittle(out, 16, 2);
    for (char c : {'d', 'a', 't', 'a'}) out.push_back(static_cast<std::uint8_t>(c));
    PutLittle(out, dataBytes, 4);
    // Goes through the unsigned type first, so -2 is stored as 0xFE, 0xFF.
    for (std::int16_t s : samples) PutLittle(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

/// A mono sine of the given frequency and length.
inline std::vector<std::uint8_t> SineWav(double hertz, double seconds, int rate = 44100) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The peak of 16000 stays well inside the 16-bit range.
        samples[i] = static_cast<std::int16_t>(16000 * std::sin(2 * 3.14159265358979 * hertz * i / rate));
    }
    return MakeWav(samples, 1, rate);
}

}  // namespace Platform
