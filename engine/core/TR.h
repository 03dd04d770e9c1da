#pragma once
#include <istream>
#include <optional>
#include <string>
#include <unordered_map>

namespace Jexora {

/// Translates the user-visible texts of the engine's dialogs. Without a loaded table every text
/// stays as written. A table is a packaged UTF-8 file of "source TAB translation" lines, where
/// the two characters \n stand for a line break.
class TR {
public:
    TR() = delete;

    /// Loads the packaged content file through the application object.
    static void LoadTranslation(const std::string& path);
    /// Replaces the table at once, then reads into it: after a read fault the lines read so far
    /// stay in force and the earlier table is gone.
    static void LoadTranslation(std::istream& stream);

    static std::string T(const std::string& toTranslate);

private:
    static std::optional<std::unordered_map<std::string, std::string>>& Translations();
};

}  // namespace Jexora
