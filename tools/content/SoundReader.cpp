/*
 * Turns two line-based text formats into recipes of voices; the synthesis itself happens
 * elsewhere. A sound source is read in one pass, where each directive applies to the latest sound
 * line. A tune takes two: the first collects tempo, instruments and the raw note tokens of each
 * part, the second expands those tokens into timed copies of an instrument's voice. Both formats
 * share WaveOf, ReadLevel and ApplySettings, so waves, levels and settings are written alike. Any
 * mistake leaves through Fail, which throws, so no partial recipe is returned.
 */
#include "tools/content/SoundReader.h"

#include <cmath>
#include <functional>

namespace BrolloContent {

namespace {

// No return follows the last line because Fail throws.
Voice::Wave WaveOf(const std::string& word, const SourceFile& file, int line) {
    if (word == "sine") return Voice::Wave::Sine;
    if (word == "triangle") return Voice::Wave::Triangle;
    if (word == "square") return Voice::Wave::Square;
    if (word == "saw") return Voice::Wave::Saw;
    if (word == "noise") return Voice::Wave::Noise;
    if (word == "piano") return Voice::Wave::Piano;
    if (word == "fm") return Voice::Wave::Fm;
    file.Fail(line, "unknown wave \"" + word + "\" (sine, triangle, square, saw, noise, piano, fm)");
}

// The caller must have checked that words has two entries and that the first is "peak" or "rms";
// any word but "peak" would set the RMS level. Accepted levels run from -60 up to, but not
// including, 0.
void ReadLevel(SoundRecipe& recipe, const std::vector<std::string>& words, const SourceFile& file, int line) {
    double value = file.ToNumber(words[1], line, "a level");
    if (value >= 0 || value < -60) file.Fail(line, "a level is in dBFS, below 0");
    (words[0] == "peak" ? recipe.PeakDb : recipe.RmsDb) = value;
}

}  // namespace

// Changes just the fields that are named, so the voice keeps its defaults or whatever the caller
// set beforehand. Words apply from left to right, and a repeated key overrides the earlier one.
void SoundReader::ApplySettings(Voice& voice, const std::vector<std::string>& words, size_t first,
                                const SourceFile& file, int line) {
    struct Setting {
        const char* Key;
        double Voice::*Field;
    };
    // Maps each key to a member of type double, so another setting of that type needs one more row
    // here. "rep" and "seed" are int members and "note" needs converting, which is why the loop
    // handles them apart.
    static const Setting settings[] = {
        {"f", &Voice::Frequency},
        {"to", &Voice::EndFrequency},
        {"t", &Voice::Start},
        {"d", &Voice::Duration},
        {"g", &Voice::Gain},
        {"a", &Voice::Attack},
        {"dec", &Voice::Decay},
        {"s", &Voice::Sustain},
        {"r", &Voice::Release},
        {"vib", &Voice::VibratoRate},
        {"vd", &Voice::VibratoDepth},
        {"trem", &Voice::TremoloRate},
        {"td", &Voice::TremoloDepth},
        {"duty", &Voice::Duty},
        {"lp", &Voice::LowPass},
        {"lp2", &Voice::EndLowPass},
        {"hp", &Voice::HighPass},
        {"bp", &Voice::BandPass},
        {"q", &Voice::Q},
        {"ratio", &Voice::FmRatio},
        {"index", &Voice::FmIndex},
        {"idec", &Voice::FmDecay},
        {"every", &Voice::Every},
        {"rg", &Voice::RepeatGain},
        {"jit", &Voice::Jitter},
    };
    for (size_t w = first; w < words.size(); ++w) {
        // Splits at the first '=', so "g=0.4" gives "g" and "0.4". An empty value is rejected by
        // the number readers.
        size_t eq = words[w].find('=');
        if (eq == std::string::npos) file.Fail(line, "a setting is written key=value, not \"" + words[w] + "\"");
        std::string key = words[w].substr(0, eq), value = words[w].substr(eq + 1);
        if (key == "rep" || key == "seed") {
            int n = file.ToInt(value, line, key.c_str());
            if (key == "rep" && (n < 1 || n > 1000)) file.Fail(line, "rep is 1..1000");
            (key == "rep" ? voice.Repeat : voice.Seed) = n;
            continue;
        }
        // Writes the same field as "f", so whichever of the two comes later on the line wins.
        if (key == "note") {
            voice.Frequency = NoteFrequency(value, file, line);
            continue;
        }
        bool known = false;
        for (const auto& s : settings)
            if (key == s.Key) {
                voice.*(s.Field) = file.ToNumber(value, line, s.Key);
                // The start time is the one setting in the table that may be negative.
                if (voice.*(s.Field) < 0 && key != "t") file.Fail(line, key + " cannot be negative");
                known = true;
            }
        if (!known) file.Fail(line, "unknown setting \"" + key + "\"");
    }
    // Checked after the last word, so the defaults count too: a voice that names neither "d" nor
    // "f" passes with 0.1 seconds and 440 Hz. Noise may have a frequency of 0.
    if (voice.Duration <= 0) file.Fail(line, "a voice needs a duration above 0");
    if (voice.Frequency <= 0 && voice.Shape != Voice::Wave::Noise) file.Fail(line, "a voice needs a frequency");
}

// Converts through the MIDI note number, where A4 is 69 and each octave has 12 steps. C4 is (4 +
// 1) * 12 + 0 = 60. Bb5 is (5 + 1) * 12 + 11 - 1 = 82, which is 13 semitones above A4 and so 440 *
// 2^(13/12), about 932 Hz.
double SoundReader::NoteFrequency(const std::string& note, const SourceFile& file, int line) {
    static const int steps[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    // The range check also guards the index into steps. Note letters are capitals, which leaves a
    // small 'b' free to mean flat.
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') file.Fail(line, "\"" + note + "\" is not a note");
    int semitone = steps[note[0] - 'A'];
    size_t i = 1;
    while (i < note.size() && (note[i] == '#' || note[i] == 'b')) semitone += note[i++] == '#' ? 1 : -1;
    int octave = file.ToInt(note.substr(i), line, "an octave");
    int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::vector<SoundRecipe> SoundReader::ReadSounds(const SourceFile& file) {
    std::vector<SoundRecipe> out;
    for (const auto& line : file.Lines) {
        auto words = SourceFile::Words(line.Text);
        if (words.empty()) continue;
        const std::string& verb = words[0];
        if (verb == "sound") {
            if (words.size() != 2) file.Fail(line.Number, "written sound NAME");
            out.emplace_back();
            out.back().Name = words[1];
            out.back().File = file.Name;
            out.back().Line = line.Number;
            continue;
        }
        // Guards out.back() below; every directive but "sound" changes the sound opened last.
        if (out.empty()) file.Fail(line.Number, "\"" + verb + "\" must follow a sound line");
        SoundRecipe& recipe = out.back();
        if (verb == "voice") {
            if (words.size() < 2) file.Fail(line.Number, "written voice WAVE key=value...");
            Voice voice;
            voice.Shape = WaveOf(words[1], file, line.Number);
            voice.Line = line.Number;
            // Numbers the voices 1, 2, 3 within their sound, so that each has its own seed by
            // default. It must be set before ApplySettings, or it would overwrite a "seed=" on the
            // line.
            voice.Seed = static_cast<int>(recipe.Voices.size()) + 1;
            ApplySettings(voice, words, 2, file, line.Number);
            recipe.Voices.push_back(voice);
        } else if (verb == "length" && words.size() == 2) {
            recipe.Length = file.ToNumber(words[1], line.Number, "a length");
        } else if ((verb == "peak" || verb == "rms") && words.size() == 2) {
            ReadLevel(recipe, words, file, line.Number);
        } else if (verb == "loop" && words.size() == 2) {
            recipe.LoopCrossfade = file.ToNumber(words[1], line.Number, "a crossfade");
            if (recipe.LoopCrossfade <= 0) file.Fail(line.Number, "a loop crossfade is above 0");
        } else {
            file.Fail(line.Number, "unknown or incomplete directive \"" + verb + "\"");
        }
    }
    // Has to wait for the end of the file, since a sound's voices come on the lines after it. The
    // error points at the sound line.
    for (const auto& recipe : out)
        if (recipe.Voices.empty()) file.Fail(recipe.Line, "sound " + recipe.Name + " has no voice");
    return out;
}

// Notes are kept as tokens until the whole file is read, so the tempo in force at the end covers
// the whole tune, wherever its line stands.
SoundRecipe SoundReader::ReadTune(const SourceFile& file) {
    SoundRecipe recipe;
    recipe.File = file.Name;
    double tempo = 120, lengthBeats = 0, endBeat = 0;
    struct Instrument {
        std::string Name;
        Voice Template;
    };
    std::vector<Instrument> instruments;
    // Each token carries its line, so a mistake found during expansion is still reported where it
    // was written.
    struct Token {
        std::string Text;
        int Line;
    };
    struct Part {
        const Instrument* Plays = nullptr;
        int Transpose = 0;
        std::vector<Token> Tokens;
        int Line = 0;
    };
    std::vector<Part> parts;
    for (const auto& line : file.Lines) {
        auto words = SourceFile::Words(line.Text);
        if (words.empty()) continue;
        if (SourceFile::IsIndented(line.Text)) {
            if (parts.empty()) file.Fail(line.Number, "notes must follow a part line");
            // A part's notes may run over several indented lines; they join into one sequence, so
            // a bracket may close on a later line.
            for (const auto& w : words) parts.back().Tokens.push_back({w, line.Number});
            continue;
        }
        const std::string& verb = words[0];
        if (verb == "tune" && words.size() == 2) {
            recipe.Name = words[1];
            recipe.Line = line.Number;
        } else if (verb == "tempo" && words.size() == 2) {
            tempo = file.ToNumber(words[1], line.Number, "a tempo");
            if (tempo <= 0) file.Fail(line.Number, "a tempo is above 0");
        } else if (verb == "length" && words.size() == 2) {
            lengthBeats = file.ToNumber(words[1], line.Number, "a length in beats");
        } else if (verb == "loop" && words.size() == 1) {
            recipe.LoopWrap = true;
        } else if ((verb == "peak" || verb == "rms") && words.size() == 2) {
            ReadLevel(recipe, words, file, line.Number);
        } else if (verb == "instrument" && words.size() >= 3) {
            for (const auto& other : instruments)
                if (other.Name == words[1]) file.Fail(line.Number, "instrument " + words[1] + " is used twice");
            Instrument instrument;
            instrument.Name = words[1];
            // An instrument is a complete voice that serves as a pattern. Its duration and
            // frequency must pass the checks in ApplySettings, though each note replaces both.
            instrument.Template.Shape = WaveOf(words[2], file, line.Number);
            instrument.Template.Line = line.Number;
            ApplySettings(instrument.Template, words, 3, file, line.Number);
            instruments.push_back(instrument);
        } else if (verb == "part" && (words.size() == 2 || words.size() == 4)) {
            Part part;
            part.Line = line.Number;
            for (const auto& i : instruments)
                if (i.Name == words[1]) part.Plays = &i;
            if (!part.Plays) file.Fail(line.Number, "unknown instrument \"" + words[1] + "\"");
            if (words.size() == 4) {
                if (words[2] != "transpose") file.Fail(line.Number, "written part INSTRUMENT [transpose N]");
                part.Transpose = file.ToInt(words[3], line.Number, "a transposition");
            }
            parts.push_back(part);
        } else {
            file.Fail(line.Number, "unknown or incomplete directive \"" + verb + "\"");
        }
    }
    // Checked after the loop, because the name and the parts may come from any line.
    if (recipe.Name.empty()) file.Fail(1, "a tune source starts with \"tune NAME\"");
    if (parts.empty()) file.Fail(recipe.Line, "tune " + recipe.Name + " has no part");
    // At the default tempo of 120 a beat lasts 0.5 seconds.
    double secondsPerBeat = 60.0 / tempo;
    for (size_t p = 0; p < parts.size(); ++p) {
        const Part& part = parts[p];
        // Position and velocity start afresh for each part, so parts sound together from beat 0.
        double beat = 0, velocity = 1;
        // Spreads the seeds of the parts: the first counts from 1, the second from 10008. They
        // stay distinct while a part yields no more than 10007 voices.
        int seed = static_cast<int>(p) * 10007 + 1;
        // Plays the tokens from `from` up to but not including `to`, and calls itself for a
        // bracketed group. A lambda cannot name itself through auto, hence std::function. Beat,
        // velocity and seed are captured by reference, so they run on through groups: each pass
        // starts where the last one ended, and a velocity set inside a group still holds after it.
        std::function<void(size_t, size_t)> play = [&](size_t from, size_t to) {
            for (size_t i = from; i < to; ++i) {
                const Token& token = part.Tokens[i];
                const std::string& text = token.Text;
                if (text == "(") {
                    int depth = 1;
                    size_t close = i + 1;
                    // Looks for the matching bracket by counting depth. In "( C4:1 ( D4:1 )x2 )x3"
                    // the inner ")x2" brings the depth from 2 to 1 and ")x3" brings it to 0, so D4
                    // is played six times. Brackets must stand as words of their own, apart from
                    // the count.
                    for (; close < to; ++close) {
                        if (part.Tokens[close].Text == "(") ++depth;
                        if (part.Tokens[close].Text.starts_with(')') && --depth == 0) break;
                    }
                    if (close >= to) file.Fail(token.Line, "a \"(\" is not closed");
                    const std::string& end = part.Tokens[close].Text;
                    int times = 1;
                    if (end.size() > 1) {
                        if (end[1] != 'x') file.Fail(part.Tokens[close].Line, "a repeat is closed by )xN");
                        times = file.ToInt(end.substr(2), part.Tokens[close].Line, "a repeat count");
                    }
                    for (int t = 0; t < times; ++t) play(i + 1, close);
                    // Continues after the closing bracket, as the group has been played by the
                    // calls above.
                    i = close;
                    continue;
                }
                // A matched bracket is skipped by the code above, so one that turns up here has no
                // partner.
                if (text[0] == ')') file.Fail(token.Line, "a \")\" has no \"(\"");
                if (text[0] == 'v') {
                    velocity = file.ToNumber(text.substr(1), token.Line, "a velocity");
                    continue;
                }
                size_t colon = text.find(':');
                if (colon == std::string::npos)
                    file.Fail(token.Line, "a note is written NOTE:BEATS, not \"" + text + "\"");
                // The first length moves the beat on and the optional second one is how long the
                // note is held. "C4:1/0.5" sounds for half a beat and the next note starts a full
                // beat later. A step of 0 is allowed with an explicit hold, as in "C4:0/2", and
                // lets the next note start at the same time.
                std::string lengths = text.substr(colon + 1);
                size_t slash = lengths.find('/');
                double step = file.ToNumber(lengths.substr(0, slash), token.Line, "a note length");
                double hold = slash == std::string::npos
                                  ? step
                                  : file.ToNumber(lengths.substr(slash + 1), token.Line, "a held length");
                if (step < 0 || hold <= 0) file.Fail(token.Line, "a note length is above 0");
                std::string pitches = text.substr(0, colon);
                // A rest makes no voice but still moves the beat on below.
                if (pitches != "r") {
                    size_t start = 0;
                    // Splits a chord such as "C4+E4+G4" into voices with the same start and
                    // length. The test uses <= so that a trailing '+' yields an empty pitch, which
                    // NoteFrequency rejects.
                    while (start <= pitches.size()) {
                        size_t plus = pitches.find('+', start);
                        std::string pitch =
                            pitches.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
                        Voice voice = part.Plays->Template;
                        // A transposition of 12 doubles the frequency and one of -12 halves it.
                        voice.Frequency = NoteFrequency(pitch, file, token.Line) * std::pow(2.0, part.Transpose / 12.0);
                        voice.Start = beat * secondsPerBeat;
                        // The release is added on top of the held time. At tempo 120, "C4:1/0.5"
                        // on beat 3 starts at 1.5 seconds and lasts 0.25 seconds plus the release.
                        voice.Duration = hold * secondsPerBeat + voice.Release;
                        voice.Gain *= velocity;
                        // Counts up per voice, so repeated passes and the notes of a chord get
                        // different seeds.
                        voice.Seed = seed++;
                        voice.Line = token.Line;
                        recipe.Voices.push_back(voice);
                        if (plus == std::string::npos) break;
                        start = plus + 1;
                    }
                }
                beat += step;
            }
        };
        play(0, part.Tokens.size());
        endBeat = std::max(endBeat, beat);
    }
    // Without a length above 0, the part that ends last decides. The end is counted in steps, not
    // in held or release time, so 16 beats at tempo 120 give 8 seconds even if the last note rings
    // on.
    recipe.Length = (lengthBeats > 0 ? lengthBeats : endBeat) * secondsPerBeat;
    return recipe;
}

}  // namespace BrolloContent
