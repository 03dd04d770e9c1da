/*
 * Keeps typed preferences in memory and converts them to and from a text of line pairs, a tag line
 * and a value line. The setters refuse line breaks, so that SaveToStream can write keys and texts
 * without escaping and LoadFromStream can split them again. Numbers pass through the ToText and
 * Parse functions, which do not depend on the stream's locale. Prefs is the one shared store, and
 * reading adds to it without clearing it.
 */
#include "engine/save/StreamJexSaveState.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <ios>

#include "engine/core/Errors.h"
#include "engine/core/TextLineReader.h"

namespace Jexora {
namespace {

// The range from tab to carriage return also covers line feed, vertical tab and form feed.
bool IsNumberSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Returns a view into the given text, valid only as long as that text lives.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsNumberSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsNumberSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts are needed: std::tolower is undefined for negative values other than EOF.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

[[noreturn]] void NotANumber(std::string_view text, const char* kind) {
    throw FormatError("save state: \"" + std::string(text) + "\" is not " + kind);
}

}  // namespace

// A break inside a key or text would shift the tag and value lines after it, and the rest of the
// file would be read wrongly.
void StreamJexSaveState::CheckText(const std::string& text, const char* what) {
    if (text.find_first_of("\r\n") != std::string::npos) {
        throw ArgumentError(std::string("save state: a ") + what + " cannot hold a line break: " + text);
    }
}

const StreamJexSaveState::Value& StreamJexSaveState::Stored(const std::string& prefName) const {
    return Prefs.At(prefName, "save state");
}

void StreamJexSaveState::SetInt(const std::string& prefName, std::int32_t value) {
    CheckText(prefName, "key");
    // Replaces what the key held before, whatever its type.
    Prefs.Set(prefName, value);
}

// Types are not converted: a key set with SetFloat throws here, even if its value is whole. A key
// holding none gets its own message.
std::int32_t StreamJexSaveState::GetInt(const std::string& prefName) {
    const Value& value = Stored(prefName);
    if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
    if (std::holds_alternative<std::monostate>(value)) {
        throw InvalidOperation("save state: " + prefName + " holds no value");
    }
    throw InvalidOperation("save state: " + prefName + " does not hold an integer");
}

void StreamJexSaveState::SetFloat(const std::string& prefName, float value) {
    CheckText(prefName, "key");
    Prefs.Set(prefName, value);
}

float StreamJexSaveState::GetFloat(const std::string& prefName) {
    const Value& value = Stored(prefName);
    if (const auto* number = std::get_if<float>(&value)) return *number;
    if (std::holds_alternative<std::monostate>(value)) {
        throw InvalidOperation("save state: " + prefName + " holds no value");
    }
    throw InvalidOperation("save state: " + prefName + " does not hold a float");
}

void StreamJexSaveState::SetString(const std::string& prefName, const std::optional<std::string>& value) {
    CheckText(prefName, "key");
    if (value) {
        CheckText(*value, "text");
        Prefs.Set(prefName, *value);
    } else {
        // The key exists but holds none: GetString returns nullopt for it, while GetInt and
        // GetFloat throw.
        Prefs.Set(prefName, std::monostate{});
    }
}

std::optional<std::string> StreamJexSaveState::GetString(const std::string& prefName) {
    const Value& value = Stored(prefName);
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
    throw InvalidOperation("save state: " + prefName + " does not hold a text");
}

bool StreamJexSaveState::HasKey(const std::string& prefName) { return Prefs.Contains(prefName); }

void StreamJexSaveState::DeleteKey(const std::string& prefName) { Prefs.Remove(prefName); }

void StreamJexSaveState::DeleteAll() { Prefs.Clear(); }

// Takes two lines per entry: "Iscore" followed by "42" sets "score" to the integer 42.
void StreamJexSaveState::LoadFromStream(std::istream& loadStream) {
    TextLineReader reader(loadStream);
    std::string tagLine;
    std::string valueLine;
    while (reader.ReadLine(tagLine)) {
        // Read before the tag is examined, so that an unknown kind uses up its value line too and
        // the next pair stays aligned.
        bool haveValue = reader.ReadLine(valueLine);
        // A blank line in tag position is damage, even at the very end of the file.
        if (tagLine.empty()) throw FormatError("save state: an empty tag line");
        std::string key = tagLine.substr(1);
        switch (tagLine[0]) {
            case 'F':
                if (!haveValue) throw FormatError("save state: no value line for " + key);
                // Parsing comes before Set, so a bad number leaves the key's earlier value in
                // place.
                Prefs.Set(key, ParseFloat(valueLine));
                break;
            case 'I':
                if (!haveValue) throw FormatError("save state: no value line for " + key);
                Prefs.Set(key, ParseInt(valueLine));
                break;
            case 'S':
                if (haveValue) {
                    Prefs.Set(key, valueLine);
                } else {
                    // A text tag as the last line, without a value line, means none; an empty
                    // value line means an empty text.
                    Prefs.Set(key, std::monostate{});
                }
                break;
            default:
                break;  // an unknown kind: skipped with its value line
        }
        if (!haveValue) return;
    }
}

// Builds the whole text first and writes it in one go. A key holding none matches no branch and is
// left out, so it is absent after a reload.
void StreamJexSaveState::SaveToStream(std::ostream& saveStream) const {
    std::string text;
    for (const auto& [key, value] : Prefs) {
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            text += 'I' + key + '\n' + IntToText(*number) + '\n';
        } else if (const auto* real = std::get_if<float>(&value)) {
            text += 'F' + key + '\n' + FloatToText(*real) + '\n';
        } else if (const auto* string = std::get_if<std::string>(&value)) {
            text += 'S' + key + '\n' + *string + '\n';
        }
    }
    saveStream.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Pushes buffered bytes out now, so that the check below also sees a failure that the write
    // alone would not show.
    saveStream.flush();
    if (!saveStream) throw std::ios_base::failure("save state: writing the stream failed");
}

std::string StreamJexSaveState::IntToText(std::int32_t value) { return std::to_string(value); }

// Examples: 0.5 gives "0.5", 12345678 gives "1.234568E+07" and 0.00001 gives "1E-05".
std::string StreamJexSaveState::FloatToText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The general format of seven significant digits: plain for decimal exponents -4 to 6,
    // otherwise scientific with an upper-case E and at least two exponent digits.
    char buffer[32];
    // The longest results, such as "-1.234568E+07", are far shorter than the buffer, so the error
    // code needs no check.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    std::string text(buffer, result.ptr);
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

// Cleans the text up before std::from_chars sees it: "1,234.5" becomes "1234.5". The error message
// quotes the original text, not the cleaned one.
float StreamJexSaveState::ParseFloat(std::string_view original) {
    std::string_view text = Trim(original);
    bool negative = false;
    std::string_view unsigned_ = text;
    if (!unsigned_.empty() && (unsigned_[0] == '+' || unsigned_[0] == '-')) {
        negative = unsigned_[0] == '-';
        unsigned_.remove_prefix(1);
    }
    // Compared with the sign still on, so "-NaN" is not accepted, while Infinity may carry either
    // sign.
    if (EqualsIgnoringCase(text, "NaN")) return std::nanf("");
    if (EqualsIgnoringCase(unsigned_, "Infinity")) {
        return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    }
    // Group separators belong to the integer part only.
    std::string digits = negative ? "-" : "";
    bool inIntegerPart = true;
    for (char c : unsigned_) {
        // After a point or an exponent a comma is no longer skipped and fails the check below, so
        // "1.2,3" is refused.
        if (c == ',' && inIntegerPart) continue;
        if (c == '.' || c == 'e' || c == 'E') inIntegerPart = false;
        // This filter also keeps out spellings such as "inf", which from_chars would accept. Signs
        // pass for the exponent's sake.
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == 'e' || c == 'E' || c == '+' ||
              c == '-')) {
            NotANumber(original, "a float");
        }
        digits += c;
    }
    float value = 0;
    const char* end = digits.data() + digits.size();
    auto result = std::from_chars(digits.data(), end, value, std::chars_format::general);
    // The whole text must be used up, which refuses "1.2.3"; a value too large for a float, such
    // as "1E+39", fails through the error code.
    if (unsigned_.empty() || result.ec != std::errc() || result.ptr != end) NotANumber(original, "a float");
    return value;
}

std::int32_t StreamJexSaveState::ParseInt(std::string_view original) {
    std::string_view text = Trim(original);
    // from_chars takes a minus but no plus, so the plus is removed here; without the next check
    // "+-5" would then read as -5.
    if (!text.empty() && text[0] == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text[0] == '-') NotANumber(original, "an integer");
    }
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value);
    // Refuses leftovers, so "1,000" and "1.0" fail, and values out of range, such as 2147483648.
    if (text.empty() || result.ec != std::errc() || result.ptr != end) NotANumber(original, "an integer");
    return value;
}

}  // namespace Jexora
