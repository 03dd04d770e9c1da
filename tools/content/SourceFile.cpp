/*
 * Splits a text into numbered lines and offers the word and number readers that the parsers of
 * this tool share. Read loads the bytes and passes them to FromText, which keeps blank lines and
 * comments so that line numbers match the source. Parsers then break a line up with Words and
 * convert single words with ToInt, ToNumber or ToSize. Each of these converters reports bad input
 * through Fail, which throws a SourceError with the file's name and the given line.
 */
#include "tools/content/SourceFile.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "tools/content/SourceError.h"

namespace BrolloContent {

SourceFile SourceFile::Read(const std::string& path, const std::string& displayName) {
    // Binary mode leaves line ends as they are on every platform; FromText removes the '\r'
    // itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SourceError(displayName, 0, "cannot be read");
    std::stringstream buffer;
    buffer << in.rdbuf();
    return FromText(buffer.str(), displayName);
}

SourceFile SourceFile::FromText(std::string_view text, const std::string& displayName) {
    SourceFile file;
    file.Name = displayName;
    int number = 1;
    size_t start = 0;
    // The test uses <= so that the piece after the last line break is looked at too. It is dropped
    // if empty: "a\n" gives one line, "a\n\n" gives two and an empty text gives none.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!(end == text.size() && line.empty())) file.Lines.push_back({line, number});
        ++number;
        start = end + 1;
    }
    return file;
}

void SourceFile::Fail(int line, const std::string& reason) const { throw SourceError(Name, line, reason); }

// Never yields an empty word, so callers may read a word's first character unchecked. A blank or
// comment line gives an empty list.
std::vector<std::string> SourceFile::Words(std::string_view text) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        if (i >= text.size()) break;
        // A comment is a lone '#' word and all after it; "#rrggbb" is a value.
        if (text[i] == '#' && (i + 1 == text.size() || text[i + 1] == ' ' || text[i + 1] == '\t')) break;
        size_t j = i;
        while (j < text.size() && text[j] != ' ' && text[j] != '\t') ++j;
        words.emplace_back(text.substr(i, j - i));
        i = j;
    }
    return words;
}

bool SourceFile::IsBlankOrComment(const std::string& text) {
    std::string trimmed = Trim(text);
    return trimmed.empty() || (trimmed[0] == '#' && (trimmed.size() == 1 || trimmed[1] == ' '));
}

std::string SourceFile::Trim(std::string_view text) {
    size_t a = 0, b = text.size();
    while (a < b && (text[a] == ' ' || text[a] == '\t')) ++a;
    while (b > a && (text[b - 1] == ' ' || text[b - 1] == '\t')) --b;
    return std::string(text.substr(a, b - a));
}

// from_chars stops at the first character it cannot use, so the end must be compared as well:
// "12px" would otherwise pass as 12. An empty word, a leading '+' and a value too large for int
// are rejected too.
int SourceFile::ToInt(const std::string& word, int line, const char* what) const {
    int value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        Fail(line, std::string(what) + " must be a whole number, not \"" + word + "\"");
    return value;
}

// Parses with from_chars, so the decimal sign is a point whatever the locale.
double SourceFile::ToNumber(const std::string& word, int line, const char* what) const {
    double value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        Fail(line, std::string(what) + " must be a number, not \"" + word + "\"");
    return value;
}

// Splits at the first 'x': "16x24" gives 16 and 24, while "16x24x2" fails because "24x2" is no
// whole number.
std::pair<int, int> SourceFile::ToSize(const std::string& word, int line) const {
    size_t x = word.find('x');
    if (x == std::string::npos) Fail(line, "a size is written WxH, not \"" + word + "\"");
    int w = ToInt(word.substr(0, x), line, "a width");
    int h = ToInt(word.substr(x + 1), line, "a height");
    if (w <= 0 || h <= 0) Fail(line, "a size must be positive, not \"" + word + "\"");
    return {w, h};
}

}  // namespace BrolloContent
