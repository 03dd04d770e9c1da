/*
 * Synthesizes a sound recipe into 16-bit samples and encodes samples as WAV bytes. Render splits
 * the voices into parts that may run on separate threads, each mixing into its own buffer, then
 * sums the parts, closes or trims the loop and scales the whole mix once. Within a part, each
 * repeat of a voice goes through RenderVoice, which runs oscillator, filters and envelope sample
 * by sample and adds the result to the buffer. Noise generators are local and seeded from the
 * voice, so threads share no random state.
 */
#include "tools/content/Synth.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <numbers>

namespace BrolloContent {

namespace {

constexpr double Tau = 2 * std::numbers::pi;

/// Deterministic noise, the same on every run.
struct Noise {
    uint32_t State;
    // The seed is scrambled with wrapping 32-bit arithmetic. State must not be 0, because the xor
    // and shift steps in Next would turn 0 into 0 for ever.
    explicit Noise(uint32_t seed) : State(seed * 2654435761u + 0x9e3779b9u) {
        if (State == 0) State = 1;
    }
    double Next() {
        State ^= State << 13;
        State ^= State >> 17;
        State ^= State << 5;
        return (State / 4294967295.0) * 2 - 1;
    }
};

/// A two-pole filter section (the common cookbook forms).
struct Biquad {
    // The default coefficients pass the input through unchanged until Set is called. x1, x2 and
    // y1, y2 are the last two inputs and outputs, so each signal needs its own Biquad.
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    enum class Kind { Low, High, Band };
    // Replaces the coefficients and leaves the history alone, so a filter can be retuned in
    // mid-signal. The clamp keeps the frequency between 10 Hz and 19845 Hz, below half the sample
    // rate.
    void Set(Kind kind, double frequency, double q) {
        frequency = std::clamp(frequency, 10.0, Synth::SampleRate * 0.45);
        double w = Tau * frequency / Synth::SampleRate, cw = std::cos(w), alpha = std::sin(w) / (2 * q);
        double a0 = 1 + alpha;
        switch (kind) {
            case Kind::Low:
                b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
                break;
            case Kind::High:
                b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
                break;
            case Kind::Band:
                b0 = alpha, b1 = 0, b2 = -alpha;
                break;
        }
        b0 /= a0, b1 /= a0, b2 /= a0;
        a1 = -2 * cw / a0, a2 = (1 - alpha) / a0;
    }
    double Run(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// Smooths a waveform's jump over one sample step on each side of it; t is the phase since the jump
// and dt the step per sample. For the saw at phase 0 it returns -1, so the output is -1 - (-1) =
// 0, midway between the two ends of the jump.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

/// Struck strings. Every partial sounds on two strings a cent apart: one fades fast, the other slowly,
/// which gives the piano's loud onset, its long soft tail and a gentle beat. Partials are tuned a little
/// sharp as they rise (stiff strings), the upper ones and higher notes fade sooner, and a short thump of
/// filtered noise is the felt hammer. Each partial is a rotating phasor, so no sine is computed per sample
/// (a piece holds thousands of notes).
std::vector<double> PianoTone(double frequency, size_t count, uint32_t seed) {
    std::vector<double> out(count, 0.0);
    const double rate = Synth::SampleRate;
    struct Partial {
        double Frequency, Amplitude;
    };
    std::vector<Partial> partials;
    double norm = 0;
    // Partials stop at 9000 Hz. If even the first is higher, the list stays empty, the division by
    // norm below is not reached and only the hammer noise sounds.
    for (int k = 1; k <= 10; ++k) {
        double f = frequency * k * std::sqrt(1 + 0.0004 * k * k);
        if (f > std::min(rate * 0.45, 9000.0)) break;
        double amplitude = std::pow(1.0 / k, 1.3) * std::exp(-f / 6000);
        partials.push_back({f, amplitude});
        norm += amplitude;
    }
    for (const Partial& p : partials) {
        struct String {
            double Detune, Weight, DecayRate;
        };
        const String strings[2] = {{1.0, 0.65, 2 + p.Frequency / 300}, {1.0007, 0.35, 0.2 + p.Frequency / 1000}};
        for (const String& string : strings) {
            double w = Tau * p.Frequency * string.Detune / rate, cr = std::cos(w), ci = std::sin(w);
            double fade = std::exp(-string.DecayRate / rate), amp = p.Amplitude / norm * string.Weight * 1.2;
            double re = 1, im = 0;
            for (size_t n = 0; n < count && amp > 1e-5; ++n) {
                out[n] += amp * im;
                double r = re * cr - im * ci;
                im = re * ci + im * cr;
                re = r;
                amp *= fade;
                // Repeated rotation lets rounding errors change the phasor's length, so every 1024
                // samples it is pulled back to 1.
                if ((n & 1023) == 1023) {
                    double m = 1 / std::sqrt(re * re + im * im);
                    re *= m, im *= m;
                }
            }
        }
    }
    // The hammer: a few milliseconds of noise, softened more for low notes.
    Noise noise(seed);
    const double cutoff = std::clamp(frequency * 10, 1500.0, 6000.0);
    const double smoothing = 1 - std::exp(-Tau * cutoff / rate), thumpFade = std::exp(-1 / (0.004 * rate));
    double smooth = 0, thump = 0.05;
    for (size_t n = 0; n < count && thump > 1e-6; ++n) {
        smooth += smoothing * (noise.Next() - smooth);
        out[n] += thump * smooth;
        thump *= thumpFade;
    }
    return out;
}

}  // namespace

// Adds one sounding of a voice to mix, growing it with silence as needed and keeping what is
// already there. start is in seconds and pitch is a frequency factor. The release lies inside
// Duration, so nothing is written after count samples.
void Synth::RenderVoice(const Voice& v, double start, double pitch, uint32_t seed, std::vector<double>& mix) {
    const size_t first = static_cast<size_t>(std::max(0.0, std::round(start * SampleRate)));
    const size_t count = static_cast<size_t>(std::round(v.Duration * SampleRate));
    if (mix.size() < first + count) mix.resize(first + count, 0.0);
    Noise noise(seed);
    Biquad low, low2, high, band;
    const bool sweep = v.LowPass > 0 && v.EndLowPass > 0;
    if (v.LowPass > 0) low.Set(Biquad::Kind::Low, v.LowPass, v.Q), low2.Set(Biquad::Kind::Low, v.LowPass, 0.707);
    if (v.HighPass > 0) high.Set(Biquad::Kind::High, v.HighPass, 0.707);
    if (v.BandPass > 0) band.Set(Biquad::Kind::Band, v.BandPass * pitch, v.Q);
    const double attack = std::max(v.Attack, 0.002), release = std::max(v.Release, 0.004);
    double phase = 0, modPhase = 0;
    std::vector<double> pianoOut;
    // Rendered in one go at a fixed pitch, so glide and vibrato do not bend a piano voice.
    if (v.Shape == Voice::Wave::Piano) pianoOut = PianoTone(v.Frequency * pitch, count, seed);
    for (size_t n = 0; n < count; ++n) {
        const double t = static_cast<double>(n) / SampleRate;
        const double progress = v.Duration > 0 ? t / v.Duration : 0;
        double f = v.Frequency * pitch;
        // The glide is even in pitch rather than in hertz: from 200 to 800 Hz it passes 400 Hz
        // halfway. Vibrato depth below is in semitones, 12 of which double the frequency.
        if (v.EndFrequency > 0) f *= std::pow(v.EndFrequency / v.Frequency, progress);
        if (v.VibratoRate > 0) f *= std::pow(2.0, v.VibratoDepth * std::sin(Tau * v.VibratoRate * t) / 12);
        const double dt = f / SampleRate;
        double s = 0;
        switch (v.Shape) {
            case Voice::Wave::Sine:
                s = std::sin(Tau * phase);
                break;
            case Voice::Wave::Triangle:
                s = 4 * std::abs(phase - 0.5) - 1;
                break;
            case Voice::Wave::Saw:
                s = 2 * phase - 1 - PolyBlep(phase, dt);
                break;
            case Voice::Wave::Square: {
                double duty = std::clamp(v.Duty, 0.05, 0.95);
                // The first correction is for the rise at phase 0, the second for the fall at
                // duty, with the phase shifted so that duty becomes 0.
                s = (phase < duty ? 1 : -1) + PolyBlep(phase, dt) - PolyBlep(std::fmod(phase + 1 - duty, 1.0), dt);
                break;
            }
            case Voice::Wave::Noise:
                s = noise.Next();
                break;
            case Voice::Wave::Fm: {
                double index = v.FmIndex * (v.FmDecay > 0 ? std::exp(-t / v.FmDecay) : 1.0);
                s = std::sin(Tau * phase + index * std::sin(Tau * modPhase));
                modPhase = std::fmod(modPhase + dt * v.FmRatio, 1.0);
                break;
            }
            case Voice::Wave::Piano:
                s = pianoOut[n];
                break;
        }
        // Summing steps keeps the wave continuous while f changes; a phase computed as f * t would
        // jump.
        phase = std::fmod(phase + dt, 1.0);
        if (v.HighPass > 0) s = high.Run(s);
        if (v.BandPass > 0) s = band.Run(s);
        if (v.LowPass > 0) {
            // Retuning every 32 samples saves most of the trigonometry. The sweep is geometric:
            // 8000 to 500 Hz passes 2000 Hz halfway.
            if (sweep && n % 32 == 0) {
                double cutoff = v.LowPass * std::pow(v.EndLowPass / v.LowPass, progress);
                double x1 = low.x1, x2 = low.x2, y1 = low.y1, y2 = low.y2;
                low.Set(Biquad::Kind::Low, cutoff, v.Q);
                low.x1 = x1, low.x2 = x2, low.y1 = y1, low.y2 = y2;
            }
            s = low.Run(s);
        }
        double env;
        if (t < attack) {
            env = 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
        } else if (v.Decay > 0) {
            // Starts from 1, where the attack ends, so there is no step. With Sustain 0.5 and
            // Decay 0.2, the level is about 0.68 at 0.2 s after the attack.
            env = v.Sustain + (1 - v.Sustain) * std::exp(-(t - attack) / v.Decay);
        } else {
            env = 1;
        }
        const double left = v.Duration - t;
        if (left < release) env *= 0.5 - 0.5 * std::cos(std::numbers::pi * std::max(0.0, left) / release);
        if (v.TremoloRate > 0) env *= 1 - v.TremoloDepth * (0.5 + 0.5 * std::sin(Tau * v.TremoloRate * t));
        mix[first + n] += s * env * v.Gain;
    }
}

std::vector<int16_t> Synth::Render(const SoundRecipe& recipe) {
    // A long piece is rendered in parts side by side. The parts depend on the recipe alone and are
    // added in order, so every machine makes the same samples.
    const size_t voiceCount = recipe.Voices.size(), partCount = std::min<size_t>(8, voiceCount / 32 + 1);
    auto renderPart = [&recipe, voiceCount, partCount](size_t part) {
        std::vector<double> mix;
        // Neighbouring parts share a bound, so no voice is lost or doubled: 100 voices make 4
        // parts of 25.
        for (size_t i = voiceCount * part / partCount; i < voiceCount * (part + 1) / partCount; ++i) {
            const Voice& v = recipe.Voices[i];
            Noise jitter(static_cast<uint32_t>(v.Seed) * 7919u + 17u);
            double gain = 1;
            for (int r = 0; r < v.Repeat; ++r) {
                double start = v.Start + r * v.Every, pitch = 1;
                if (v.Jitter > 0) {
                    // The floor of 0.05 s lets a voice with Every at 0 still shift. A Jitter of 1
                    // bends the pitch by up to 3 semitones either way.
                    start += jitter.Next() * v.Jitter * std::max(v.Every, 0.05);
                    pitch = std::pow(2.0, jitter.Next() * v.Jitter / 12 * 3);
                }
                Voice once = v;
                once.Gain = v.Gain * gain;
                RenderVoice(once, std::max(0.0, start), pitch, static_cast<uint32_t>(v.Seed * 1000 + r), mix);
                gain *= v.RepeatGain;
            }
        }
        return mix;
    };
    std::vector<std::future<std::vector<double>>> parts;
    // Part 0 runs on this thread. The others read recipe by reference, so they must finish before
    // Render returns; get waits for each.
    for (size_t part = 1; part < partCount; ++part) parts.push_back(std::async(std::launch::async, renderPart, part));
    std::vector<double> mix = renderPart(0);
    for (auto& part : parts) {
        std::vector<double> more = part.get();
        if (mix.size() < more.size()) mix.resize(more.size(), 0.0);
        for (size_t n = 0; n < more.size(); ++n) mix[n] += more[n];
    }
    size_t length = recipe.Length > 0 ? static_cast<size_t>(std::round(recipe.Length * SampleRate)) : mix.size();
    if (recipe.LoopWrap) {
        // Whatever rings past the end is folded onto the start, so the loop joins without a seam.
        std::vector<double> folded(length, 0.0);
        for (size_t n = 0; n < mix.size(); ++n) folded[n % length] += mix[n];
        mix = std::move(folded);
    } else if (recipe.LoopCrossfade > 0) {
        size_t fade = std::min(static_cast<size_t>(recipe.LoopCrossfade * SampleRate), length / 2);
        mix.resize(std::max(mix.size(), length + fade), 0.0);
        // The start fades in while the sound past the end fades out. At n = 0 the result is
        // mix[length], which follows mix[length - 1], so the loop point is continuous. The sine
        // and cosine weights have squares that sum to 1.
        for (size_t n = 0; n < fade; ++n) {
            double w = static_cast<double>(n) / fade;
            mix[n] = mix[n] * std::sin(w * std::numbers::pi / 2) + mix[length + n] * std::cos(w * std::numbers::pi / 2);
        }
        mix.resize(length);
    } else {
        mix.resize(length, 0.0);
    }
    double peak = 0, energy = 0;
    for (double s : mix) peak = std::max(peak, std::abs(s)), energy += s * s;
    double rms = mix.empty() ? 0 : std::sqrt(energy / mix.size());
    double scale = 0;
    // Silence keeps scale at 0. A negative RmsDb sets the average level, otherwise PeakDb sets the
    // peak, and the ceiling of about 0.871 limits both: RMS 0.1, peak 0.8 and RmsDb -14 ask for a
    // factor of 2 but get 1.09.
    if (peak > 0) {
        const double ceiling = std::pow(10.0, -1.2 / 20);
        scale = recipe.RmsDb < 0 && rms > 0 ? std::pow(10.0, recipe.RmsDb / 20) / rms
                                            : std::pow(10.0, recipe.PeakDb / 20) / peak;
        scale = std::min(scale, ceiling / peak);
    }
    std::vector<int16_t> out(mix.size());
    for (size_t n = 0; n < mix.size(); ++n)
        out[n] = static_cast<int16_t>(std::clamp(std::lround(mix[n] * scale * 32767.0), -32767L, 32767L));
    return out;
}

// Bytes are written low end first by shifting, so the result does not depend on the host's byte
// order. One second, 44100 samples, gives 88200 data bytes, 88236 in the RIFF size field and 88244
// bytes in total.
std::vector<uint8_t> Synth::EncodeWav(const std::vector<int16_t>& samples) {
    std::vector<uint8_t> bytes;
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&](uint16_t v) {
        bytes.push_back(static_cast<uint8_t>(v));
        bytes.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) { bytes.insert(bytes.end(), t, t + 4); };
    uint32_t dataSize = static_cast<uint32_t>(samples.size() * 2);
    tag("RIFF");
    put32(36 + dataSize);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(SampleRate);
    put32(SampleRate * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(dataSize);
    for (int16_t s : samples) put16(static_cast<uint16_t>(s));
    return bytes;
}

}  // namespace BrolloContent
