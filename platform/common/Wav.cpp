/*
 * Decodes WAV bytes into 16-bit samples by walking the chunks that follow the 12-byte header. The
 * format chunk is remembered, and the first data chunk is checked against it, converted and
 * returned at once, so the format must come first. Other chunks are skipped, and unusable input
 * throws a FormatError that names the source.
 */
#include "platform/Wav.h"

#include <string>

namespace Platform {
namespace {

// Assembles little-endian bytes whatever the host's order. There is no bounds check in these
// helpers; callers must have verified the length.
std::uint32_t Read32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t Read16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
bool Tag(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
    for (std::size_t i = 0; i < 4; ++i)
        if (b[at + i] != static_cast<std::uint8_t>(tag[i])) return false;
    return true;
}

}  // namespace

PcmClip DecodeWav(std::span<const std::uint8_t> bytes, std::string_view source) {
    const std::string name(source);
    auto fail = [&](const std::string& why) { return FormatError(name + ": " + why); };
    if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) throw fail("not a RIFF WAVE file");

    bool haveFormat = false;
    int format = 0, channels = 0, bits = 0, blockAlign = 0;
    std::uint32_t rate = 0;
    std::size_t at = 12;
    // A chunk header takes 8 bytes, so a shorter tail ends the walk.
    while (at + 8 <= bytes.size()) {
        const std::size_t size = Read32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Subtracting is free of wrap-around because the loop condition keeps body within the
        // file, whereas adding size to body could overflow on a 32-bit size type.
        if (size > bytes.size() - body) throw fail("chunk runs past the end of the file (truncated?)");
        if (Tag(bytes, at, "fmt ")) {
            if (size < 16) throw fail("format chunk too short");
            format = Read16(bytes, body);
            channels = Read16(bytes, body + 2);
            rate = Read32(bytes, body + 4);
            blockAlign = Read16(bytes, body + 12);
            bits = Read16(bytes, body + 14);
            // WAVE_FORMAT_EXTENSIBLE names its real format in the sub-format's first two bytes.
            if (format == 0xFFFE && size >= 26) format = Read16(bytes, body + 24);
            haveFormat = true;
        } else if (Tag(bytes, at, "data")) {
            if (!haveFormat) throw fail("sound data before its format");
            if (format != 1) throw fail("not PCM (format " + std::to_string(format) + ")");
            if (channels != 1 && channels != 2) throw fail(std::to_string(channels) + " channels; only 1 or 2");
            if (bits != 8 && bits != 16) throw fail(std::to_string(bits) + "-bit samples; only 8 or 16");
            if (rate == 0 || rate > 384000) throw fail("sample rate " + std::to_string(rate));
            // 16-bit stereo, for instance, must have blocks of 2 * 16 / 8 = 4 bytes. The check
            // also rules out a zero divisor for the frame count.
            if (blockAlign != channels * bits / 8) throw fail("block size does not match the format");
            PcmClip clip;
            clip.Channels = channels;
            clip.SampleRate = static_cast<int>(rate);
            const std::size_t frameBytes = static_cast<std::size_t>(blockAlign);
            // An incomplete last frame is dropped: 10 bytes in blocks of 4 give 2 frames.
            const std::size_t frames = size / frameBytes;
            clip.Samples.resize(frames * static_cast<std::size_t>(channels));
            for (std::size_t i = 0; i < clip.Samples.size(); ++i) {
                if (bits == 8) {
                    // 8-bit WAV samples are unsigned around 128, so 0 maps to -32768, 128 to 0 and
                    // 255 to 32512.
                    clip.Samples[i] = static_cast<std::int16_t>((bytes[body + i] - 128) * 256);
                } else {
                    clip.Samples[i] = static_cast<std::int16_t>(Read16(bytes, body + i * 2));
                }
            }
            return clip;
        }
        // Chunks are padded to an even size.
        at = body + size + (size & 1);
    }
    throw fail(haveFormat ? "no sound data (truncated?)" : "no format chunk (truncated?)");
}

}  // namespace Platform
