/*
 * Builds a palette from a text source and looks colours up by key or by name. Parse checks each
 * line completely before adding it, so a returned palette holds distinct keys and names. The two
 * Find methods answer null for a miss, whereas KeyColour and NamedColour treat a miss as a mistake
 * in the caller's source and report it at the caller's line. Fail throws, so code after a failed
 * check does not run.
 */
#include "tools/content/Palette.h"

namespace BrolloContent {

namespace {
// Returns -1 for a character that is no hex digit; Parse relies on the negative value to reject
// it.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Palette Palette::Parse(const SourceFile& file) {
    Palette palette;
    for (const auto& line : file.Lines) {
        auto words = SourceFile::Words(line.Text);
        if (words.empty()) continue;
        if (words.size() != 3) file.Fail(line.Number, "a colour is written KEY NAME #rrggbb");
        if (words[0].size() != 1) file.Fail(line.Number, "a colour key is one character, not \"" + words[0] + "\"");
        char key = words[0][0];
        // KeyColour answers '.' before it looks at the list, so a colour stored under that key
        // could never be reached.
        if (key == '.' || key == '#') file.Fail(line.Number, std::string("'") + key + "' cannot be a colour key");
        const std::string& hex = words[2];
        // This check must come before the digit loop: nine characters are a '#' and eight digits,
        // which just fill the array.
        if (hex.size() != 7 && hex.size() != 9) file.Fail(line.Number, "a colour value is #rrggbb or #rrggbbaa");
        // The last two digits start at 15, so a six-digit value gets alpha 15 * 16 + 15 = 255,
        // fully opaque. "#1a2b3c" becomes 26, 43, 60, 255.
        int digits[8] = {0, 0, 0, 0, 0, 0, 15, 15};
        for (size_t i = 1; i < hex.size(); ++i) {
            digits[i - 1] = HexDigit(hex[i]);
            if (hex[0] != '#' || digits[i - 1] < 0) file.Fail(line.Number, "\"" + hex + "\" is not a colour value");
        }
        // The search covers the lines read so far, so the error falls on the second use and names
        // the first.
        if (const Colour* other = palette.FindKey(key))
            file.Fail(line.Number,
                      std::string("key '") + key + "' is used twice (also line " + std::to_string(other->Line) + ")");
        if (const Colour* other = palette.FindName(words[1]))
            file.Fail(line.Number,
                      "colour name \"" + words[1] + "\" is used twice (also line " + std::to_string(other->Line) + ")");
        Rgba value{static_cast<uint8_t>(digits[0] * 16 + digits[1]), static_cast<uint8_t>(digits[2] * 16 + digits[3]),
                   static_cast<uint8_t>(digits[4] * 16 + digits[5]), static_cast<uint8_t>(digits[6] * 16 + digits[7])};
        palette.Colours.push_back({key, words[1], value, line.Number});
    }
    return palette;
}

// The pointer leads into Colours and stops being valid once that vector grows or is destroyed.
const Palette::Colour* Palette::FindKey(char key) const {
    for (const auto& c : Colours)
        if (c.Key == key) return &c;
    return nullptr;
}

const Palette::Colour* Palette::FindName(const std::string& name) const {
    for (const auto& c : Colours)
        if (c.Name == name) return &c;
    return nullptr;
}

Rgba Palette::KeyColour(char key, const SourceFile& file, int line) const {
    if (key == '.') return {};
    const Colour* c = FindKey(key);
    if (!c) file.Fail(line, std::string("unknown colour '") + key + "'");
    return c->Value;
}

Rgba Palette::NamedColour(const std::string& name, const SourceFile& file, int line) const {
    // "clear" is the name counterpart of the '.' key and needs no entry in the palette.
    if (name == "clear") return {};
    const Colour* c = FindName(name);
    if (!c) file.Fail(line, "unknown colour \"" + name + "\"");
    return c->Value;
}

}  // namespace BrolloContent
