/*
 * Keeps one process-wide table from source text to translation. Loading by path opens the content
 * through the game object and passes the stream to the other overload, which splits, filters and
 * unescapes each line. T then looks texts up by exact match and falls back to the text it was
 * given.
 */
#include "engine/core/TR.h"

#include <memory>

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/TextLineReader.h"
#include "engine/graphics/Utf8.h"

namespace Jexora {
namespace {

// Converts only a backslash followed by n; any other backslash, including one at the very end, is
// copied as it stands.
std::string Unescape(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += '\n';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

/// White space as Unicode counts it (the spaces, line and paragraph separators and the control
/// characters that act as space), so that a translation of no-break or ideographic spaces is
/// skipped like one of plain spaces.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// An empty text has no code points to visit, so it counts as blank.
bool IsBlank(std::string_view text) {
    bool blank = true;
    Utf8::ForEachCodePoint(text, [&blank](char32_t c) { blank = blank && IsWhiteSpace(c); });
    return blank;
}

}  // namespace

// A function-local static is built on first use, so it is ready even for calls made during static
// initialisation. The optional stays empty until the first load.
std::optional<std::unordered_map<std::string, std::string>>& TR::Translations() {
    static std::optional<std::unordered_map<std::string, std::string>> translations;
    return translations;
}

void TR::LoadTranslation(const std::string& path) {
    if (JexGame::Instance == nullptr) throw InvalidOperation("TR::LoadTranslation: no application object");
    std::unique_ptr<std::istream> stream = JexGame::Instance->OpenContentStream(path);
    LoadTranslation(*stream);
}

void TR::LoadTranslation(std::istream& stream) {
    auto& translations = Translations();
    translations.emplace();
    TextLineReader reader(stream);
    std::string line;
    while (reader.ReadLine(line)) {
        std::size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        // A second tab ends the translation and the rest of the line is ignored. In "Open TAB
        // Ouvrir TAB note" the tabs are at 4 and 11, so 6 characters are taken from position 5.
        std::size_t end = line.find('\t', tab + 1);
        // The views point into line, which the next ReadLine overwrites; Unescape makes the copies
        // that the table keeps.
        std::string_view view(line);
        std::string_view translation =
            view.substr(tab + 1, end == std::string::npos ? std::string_view::npos : end - tab - 1);
        // Storing a blank would make T return it instead of the source text. Among lines with the
        // same source, the last one that is not blank wins.
        if (IsBlank(translation)) continue;
        (*translations)[Unescape(view.substr(0, tab))] = Unescape(translation);
    }
}

std::string TR::T(const std::string& toTranslate) {
    const auto& translations = Translations();
    if (!translations) return toTranslate;
    auto found = translations->find(toTranslate);
    return found != translations->end() ? found->second : toTranslate;
}

}  // namespace Jexora
