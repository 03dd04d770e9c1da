#pragma once
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <variant>

#include "engine/save/InsertionOrderedMap.h"
#include "engine/save/JexSaveStateBase.h"

namespace Jexora {

/// A save state held in memory and moved to and from byte streams in the save text format: per
/// key a tag line (I, F or S, then the key) and a value line. Flags are stored as integers.
/// Keys and texts may not hold CR or LF, which the format cannot carry: the setters refuse them.
class StreamJexSaveState : public JexSaveStateBase {
public:
    /// None, an integer, a float or a text.
    using Value = std::variant<std::monostate, std::int32_t, float, std::string>;

    InsertionOrderedMap<std::string, Value> Prefs;

    void SetInt(const std::string& prefName, std::int32_t value) override;
    std::int32_t GetInt(const std::string& prefName) override;
    void SetFloat(const std::string& prefName, float value) override;
    float GetFloat(const std::string& prefName) override;
    void SetString(const std::string& prefName, const std::optional<std::string>& value) override;
    std::optional<std::string> GetString(const std::string& prefName) override;
    bool HasKey(const std::string& prefName) override;
    void DeleteKey(const std::string& prefName) override;
    void DeleteAll() override;

    /// Merges the stream's entries into Prefs (a later entry of a key wins). An entry that does
    /// not parse ends the reading with FormatError; what was read before it stays.
    void LoadFromStream(std::istream& loadStream);
    /// Writes every key that holds a value; throws std::ios_base::failure if the stream fails.
    void SaveToStream(std::ostream& saveStream) const;

    /// The culture-independent text forms of the format.
    static std::string FloatToText(float value);
    static std::string IntToText(std::int32_t value);
    /// Accept surrounding white space and a leading sign ("," group separators and the special
    /// values for floats); throw FormatError otherwise.
    static float ParseFloat(std::string_view original);
    static std::int32_t ParseInt(std::string_view original);

private:
    static void CheckText(const std::string& text, const char* what);
    const Value& Stored(const std::string& prefName) const;
};

}  // namespace Jexora
