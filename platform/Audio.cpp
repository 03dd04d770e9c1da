/*
 * Turns a FormatError from WAV decoding into clip id 0; other exceptions pass through.
 */
#include "platform/Audio.h"

namespace Platform {

ClipId IAudio::LoadClip(std::span<const std::uint8_t> wavBytes) {
    try {
        return LoadClip(DecodeWav(wavBytes, "sound"));
    } catch (const FormatError&) {
        return 0;
    }
}

}  // namespace Platform
