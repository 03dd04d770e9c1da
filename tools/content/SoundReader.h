#pragma once

#include <vector>

#include "tools/content/SoundRecipe.h"
#include "tools/content/SourceFile.h"

namespace BrolloContent {

/// Reads ".sound" sources (recipes of voices) and ".tune" sources (instruments and parts of notes).
class SoundReader {
public:
    static std::vector<SoundRecipe> ReadSounds(const SourceFile& file);
    static SoundRecipe ReadTune(const SourceFile& file);

    /// Applies "key=value" words to a voice; `first` is the index of the first such word.
    static void ApplySettings(Voice& voice, const std::vector<std::string>& words, size_t first, const SourceFile& file,
                              int line);
    /// A note name such as "C4", "F#3" or "Bb5" as a frequency; A4 is 440 Hz.
    static double NoteFrequency(const std::string& note, const SourceFile& file, int line);
};

}  // namespace BrolloContent
