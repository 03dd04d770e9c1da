/*
 * Keeps a one-to-one mapping between names and numbers in two dictionaries, one for each
 * direction, which have to change together. FromStream rebuilds both from stored lines and sets
 * the next free number, AddFile and DeleteFile alter them, and Save writes them back in insertion
 * order. The path methods split a path at its slashes, replace the parts the map knows and join it
 * again.
 */
#include "engine/save/NumericFileMap.h"

#include <filesystem>
#include <ios>
#include <limits>

#include "engine/core/Errors.h"
#include "engine/core/TextLineReader.h"
#include "engine/save/StreamJexSaveState.h"

namespace Jexora {
namespace {

// Empty parts are kept, so "a//b" gives "a", "" and "b", and an empty text gives one empty part.
// Join with the same separator therefore restores the text exactly, leading and doubled slashes
// included.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

std::string Join(const std::vector<std::string>& parts, char separator) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += separator;
        text += parts[i];
    }
    return text;
}

}  // namespace

// Turns the parser's FormatError into none, because the callers treat text that is no number as an
// ordinary case.
std::optional<int> NumericFileMap::ParseNumber(const std::string& text) {
    try {
        return StreamJexSaveState::ParseInt(text);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

void NumericFileMap::AddFile(const std::string& filename) {
    // Compared in 64 bits before the cast below, which would otherwise lose the value one past the
    // largest int.
    if (nextFileNumber > std::numeric_limits<int>::max()) {
        throw InvalidOperation("NumericFileMap: no file number is left for " + filename);
    }
    const int number = static_cast<int>(nextFileNumber);
    // Keep the two dictionaries mirror images: drop what the number or the name had before.
    if (const std::string* oldName = intToString.Find(number)) stringToInt.erase(*oldName);
    // A name added again moves to the new number: with "a" at 0 and the next number 1, "a" ends at
    // 1 and 0 is no longer known.
    if (auto oldNumber = stringToInt.find(filename); oldNumber != stringToInt.end()) {
        intToString.Remove(oldNumber->second);
    }
    intToString.Set(number, filename);
    stringToInt[filename] = number;
    ++nextFileNumber;
}

// The next number is not lowered, so the number freed here is not handed out again by this map.
void NumericFileMap::DeleteFile(const std::string& filename) {
    auto found = stringToInt.find(filename);
    if (found == stringToInt.end()) throw LookupError("NumericFileMap: no file named " + filename);
    intToString.Remove(found->second);
    stringToInt.erase(found);
}

bool NumericFileMap::ContainsNumberString(const std::string& numberString) const {
    std::optional<int> number = ParseNumber(numberString);
    return number && ContainsNumber(*number);
}

std::string NumericFileMap::GetFilename(int number) const { return intToString.At(number, "NumericFileMap"); }

std::optional<std::string> NumericFileMap::GetFilename(const std::string& numberString) const {
    std::optional<int> number = ParseNumber(numberString);
    if (!number) return std::nullopt;
    return GetFilename(*number);
}

int NumericFileMap::GetFileNumber(const std::string& filename) const {
    auto found = stringToInt.find(filename);
    if (found == stringToInt.end()) throw LookupError("NumericFileMap: no file named " + filename);
    return found->second;
}

// Parts that are not known names stay as they are: if "saves" is 3 and "new" is unknown,
// "saves/new" becomes "3/new".
std::string NumericFileMap::ToNumberString(const std::string& filename) const {
    std::vector<std::string> parts = Split(filename, '/');
    for (std::string& part : parts) {
        if (auto found = stringToInt.find(part); found != stringToInt.end()) part = std::to_string(found->second);
    }
    return Join(parts, '/');
}

std::string NumericFileMap::ToFilenameString(const std::string& numberString) const {
    std::vector<std::string> parts = Split(numberString, '/');
    for (std::string& part : parts) {
        std::optional<int> number = ParseNumber(part);
        // The check comes first because GetFilename throws for an absent number; such a part is
        // left as it stands.
        if (number && ContainsNumber(*number)) part = GetFilename(*number);
    }
    return Join(parts, '/');
}

// With "Slot" at 2, "world" unknown and 5 as the next number, "Slot/world.dat" becomes "2/5.dat"
// when addNewFile is set and "2/world.dat" otherwise. Unknown folders are not added in either
// case.
std::string NumericFileMap::PathToNumberString(const std::string& path, bool addNewFile) {
    std::filesystem::path whole(path);
    std::string folder = whole.parent_path().generic_string();
    std::string name = whole.stem().string();
    std::string extension = whole.extension().string();
    std::string translatedFolder = ToNumberString(folder);
    if (addNewFile && !ContainsFilename(name)) AddFile(name);
    if (ContainsFilename(name)) name = std::to_string(GetFileNumber(name));
    return translatedFolder.empty() ? name + extension : translatedFolder + "/" + name + extension;
}

NumericFileMap NumericFileMap::FromStream(std::istream& inputStream) {
    NumericFileMap map;
    int largest = -1;
    TextLineReader reader(inputStream);
    std::string line;
    while (reader.ReadLine(line)) {
        std::vector<std::string> fields = Split(line, '\t');
        // A line without a tab is skipped before its number is parsed, so it raises no error.
        // Fields after the second are ignored.
        if (fields.size() < 2) continue;
        int number = StreamJexSaveState::ParseInt(fields[0]);
        const std::string& name = fields[1];
        // A map that is not one to one would leave a numbered file unreachable and send a
        // write to a third file.
        const std::string* oldName = map.intToString.Find(number);
        auto oldNumber = map.stringToInt.find(name);
        if ((oldName != nullptr && *oldName != name) ||
            (oldNumber != map.stringToInt.end() && oldNumber->second != number)) {
            throw FormatError("NumericFileMap: the line \"" + line + "\" gives a name or a number a second partner");
        }
        // The check above has ruled out conflicts, so a number already present means the same pair
        // was repeated.
        if (oldName != nullptr) continue;
        map.intToString.Set(number, name);
        map.stringToInt[name] = number;
        if (number > largest) largest = number;
    }
    // Lines numbered 0, 3 and 5 give 6, and an empty map gives 0 because largest starts at -1. The
    // sum is made in 64 bits so that it can't overflow.
    map.nextFileNumber = std::int64_t{largest} + 1;
    return map;
}

void NumericFileMap::Save(std::ostream& outputStream) const {
    std::string text;
    for (const auto& [number, name] : intToString) text += std::to_string(number) + '\t' + name + '\n';
    outputStream.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Flushing before the check lets a fault that shows up only when buffered bytes are passed on
    // be reported too.
    outputStream.flush();
    if (!outputStream) throw std::ios_base::failure("NumericFileMap: writing the map failed");
}

}  // namespace Jexora
