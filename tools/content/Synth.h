#pragma once

#include <cstdint>
#include <vector>

#include "tools/content/SoundRecipe.h"

namespace BrolloContent {

/// Turns a recipe into 16-bit samples: every voice rendered and mixed, the loop seam closed, the level set.
class Synth {
public:
    static constexpr int SampleRate = 44100;

    static std::vector<int16_t> Render(const SoundRecipe& recipe);
    /// Mono 16-bit PCM WAV bytes.
    static std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples);

private:
    static void RenderVoice(const Voice& voice, double start, double pitch, uint32_t seed, std::vector<double>& mix);
};

}  // namespace BrolloContent
