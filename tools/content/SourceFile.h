#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace BrolloContent {

/// One content source read into numbered lines, with the word splitting and number reading every reader shares.
class SourceFile {
public:
    struct Line {
        std::string Text;  // without the line end; comments are kept, readers decide
        int Number = 0;
    };

    /// Reads a file; `displayName` is how errors name it (a path relative to the content folder).
    static SourceFile Read(const std::string& path, const std::string& displayName);
    static SourceFile FromText(std::string_view text, const std::string& displayName);

    std::string Name;
    std::vector<Line> Lines;

    [[noreturn]] void Fail(int line, const std::string& reason) const;

    static std::vector<std::string> Words(std::string_view text);
    static bool IsIndented(const std::string& text) { return !text.empty() && (text[0] == ' ' || text[0] == '\t'); }
    static bool IsBlankOrComment(const std::string& text);
    static std::string Trim(std::string_view text);

    int ToInt(const std::string& word, int line, const char* what) const;
    double ToNumber(const std::string& word, int line, const char* what) const;
    /// "WxH" as two positive integers.
    std::pair<int, int> ToSize(const std::string& word, int line) const;
};

}  // namespace BrolloContent
