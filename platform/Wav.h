#pragma once
// RIFF WAVE decoding for sound loading.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/FormatError.h"

namespace Platform {

/// Decoded PCM: signed 16-bit samples, channels interleaved.
struct PcmClip {
    int Channels = 1;
    int SampleRate = 44100;
    std::vector<std::int16_t> Samples;

    std::size_t Frames() const { return Channels > 0 ? Samples.size() / static_cast<std::size_t>(Channels) : 0; }
    float Seconds() const { return SampleRate > 0 ? static_cast<float>(Frames()) / static_cast<float>(SampleRate) : 0; }
};

/// Decodes PCM 8 or 16 bit, mono or stereo. Throws FormatError naming `source` for anything else,
/// and for truncated or garbled input.
PcmClip DecodeWav(std::span<const std::uint8_t> bytes, std::string_view source);

}  // namespace Platform
