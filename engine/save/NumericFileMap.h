#pragma once
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <unordered_map>

#include "engine/save/InsertionOrderedMap.h"

namespace Jexora {

/// Translates between the free names callers use and the numeric names kept on disk. Stored as
/// lines of "number TAB name". Numbers are never reused within a run.
class NumericFileMap {
public:
    /// Gives the name the next number; InvalidOperation once the largest int was handed out.
    void AddFile(const std::string& filename);
    /// Throws LookupError for an absent name.
    void DeleteFile(const std::string& filename);
    bool ContainsNumber(int number) const { return intToString.Contains(number); }
    bool ContainsFilename(const std::string& filename) const { return stringToInt.contains(filename); }
    bool ContainsNumberString(const std::string& numberString) const;
    /// Throws LookupError for an absent number.
    std::string GetFilename(int number) const;
    /// None when the text is not a number; LookupError when it is one that is absent.
    std::optional<std::string> GetFilename(const std::string& numberString) const;
    /// Throws LookupError for an absent name.
    int GetFileNumber(const std::string& filename) const;
    /// Each folder part that is a known name becomes its number.
    std::string ToNumberString(const std::string& filename) const;
    /// Each folder part that is a known number becomes its name.
    std::string ToFilenameString(const std::string& numberString) const;
    /// Folder parts and the name (without its extension) become numbers; with addNewFile an
    /// unknown name is given one first.
    std::string PathToNumberString(const std::string& path, bool addNewFile);

    /// Throws FormatError for a line whose number does not parse, and for a map that gives a name
    /// two numbers or a number two names.
    static NumericFileMap FromStream(std::istream& inputStream);
    /// Throws std::ios_base::failure when the stream fails.
    void Save(std::ostream& outputStream) const;

    /// Past the largest int when no number is left.
    std::int64_t NextFileNumber() const { return nextFileNumber; }

private:
    static std::optional<int> ParseNumber(const std::string& text);

    InsertionOrderedMap<int, std::string> intToString;
    std::unordered_map<std::string, int> stringToInt;
    // Wider than the numbers, so that the one after the largest int can be told.
    std::int64_t nextFileNumber = 0;
};

}  // namespace Jexora
