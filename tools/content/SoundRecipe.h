#pragma once

#include <string>
#include <vector>

namespace BrolloContent {

/// One voice of a recipe: an oscillator or noise with its pitch path, envelope and filters. Times in
/// seconds, frequencies in hertz, gains linear; 0 means "not used" where a field is optional.
struct Voice {
    enum class Wave { Sine, Triangle, Square, Saw, Noise, Piano, Fm } Shape = Wave::Sine;
    double Frequency = 440, EndFrequency = 0;  // an end frequency glides exponentially over the voice
    double Start = 0, Duration = 0.1, Gain = 0.5;
    double Attack = 0.002, Decay = 0, Sustain = 0, Release = 0.01;
    double VibratoRate = 0, VibratoDepth = 0;  // depth in semitones
    double TremoloRate = 0, TremoloDepth = 0;
    double Duty = 0.5;
    double LowPass = 0, EndLowPass = 0, HighPass = 0, BandPass = 0, Q = 0.707;
    double FmRatio = 2, FmIndex = 1, FmDecay = 0;  // FM index decays with its own time constant
    int Repeat = 1;
    double Every = 0, RepeatGain = 1, Jitter = 0;  // jitter varies each repeat's time and pitch a little
    int Seed = 1;
    int Line = 0;
};

/// A sound to synthesise: its voices, length and level, and how its loop seam is closed.
struct SoundRecipe {
    std::string Name, File;
    int Line = 0;
    std::vector<Voice> Voices;
    double Length = 0;  // 0 = until the last voice ends
    double PeakDb = -3;
    double RmsDb = 0;          // when set (negative), the level is matched by loudness, the peak capped
    double LoopCrossfade = 0;  // a seamless loop closed by a crossfade of this length
    bool LoopWrap = false;     // a seamless loop whose tails are folded onto the start (tunes)
};

}  // namespace BrolloContent
