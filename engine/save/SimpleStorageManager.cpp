/*
 * Turns callers' save paths into files and folders under one base folder and does the file system
 * work there. FullPath swaps names for numbers when a map is loaded, then Combine refuses paths
 * that leave the base; renaming goes to Combine directly. Creating a folder or opening a file for
 * writing marks the map as changed, and Update writes it out later. The map's own files go through
 * OpenSaveFile with translation off. Faults reach the caller as exceptions.
 */
#include "engine/save/SimpleStorageManager.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/Utf16.h"
#include "engine/host/AppStore.h"
#include "engine/save/SaveDataHandle.h"
#include "engine/save/SaveFileStream.h"

namespace fs = std::filesystem;

namespace Jexora {
namespace {

// Throws the same type that the std::filesystem calls throw by themselves, so a caller needs one
// catch for both.
[[noreturn]] void Fail(const std::string& what, const fs::path& path, std::errc code) {
    throw fs::filesystem_error(what, path, std::make_error_code(code));
}

// symlink_status looks at the link itself, so a link to a file is not a plain file. A missing path
// gives false, not an error.
bool IsPlainFile(const fs::path& path) { return fs::is_regular_file(fs::symlink_status(path)); }
bool IsPlainFolder(const fs::path& path) { return fs::is_directory(fs::symlink_status(path)); }

// Greedy match that remembers only the last star. For "a1b2" and "a*2", the star first takes
// nothing; "1" and then "b" differ from "2", so the star grows to "1b", after which "2" matches
// and both texts are used up. The comparison is by byte and case-sensitive.
bool WildcardMatch(std::string_view name, std::string_view pattern) {
    std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star starts out empty; its place and the name position are kept for falling
            // back.
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // Mismatch after a star: the star takes one more byte and the rest of the pattern
            // starts over.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Pattern left over after trailing stars still wants a character, so "a" does not match "a?".
    return p == pattern.size();
}

bool AllowedOnWiiU(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-';
}

// Control characters would break the map's lines; the rest are refused by some file system the
// saves may travel to.
bool AllowedInFileName(char c) {
    // Where char is signed, the bytes of a multi-byte UTF-8 character are negative and would pass
    // for control characters without this cast.
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return false;
    return std::string_view("/\\:*?\"<>|").find(c) == std::string_view::npos;
}

std::string ReadWholeFile(const fs::path& path) {
    // Missing files and folders are sorted out before opening, so each gets its own error code; on
    // some systems a stream opens a folder without complaint.
    if (!fs::exists(path)) Fail("cannot open save file", path, std::errc::no_such_file_or_directory);
    if (fs::is_directory(path)) Fail("cannot open save file", path, std::errc::is_a_directory);
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("cannot open save file", path, std::errc::permission_denied);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) Fail("cannot read save file", path, std::errc::io_error);
    return bytes;
}

}  // namespace

SimpleStorageManager::SimpleStorageManager(std::string baseDataPath) : baseDataPath(std::move(baseDataPath)) {}

// Works on the path's text alone and creates nothing. "a/../b" is refused even though it ends
// inside the base, while "a..b" is an ordinary name and passes.
fs::path SimpleStorageManager::Combine(const std::string& path) const {
    fs::path relative(path);
    // Joining a rooted path with operator/ can discard the base folder, so it has to be refused
    // before the join.
    if (relative.has_root_path()) throw ArgumentError("storage path leaves the save folder: " + path);
    for (const fs::path& part : relative) {
        if (part == "..") throw ArgumentError("storage path leaves the save folder: " + path);
    }
    return fs::path(baseDataPath) / relative;
}

// Combine checks the translated path, so the bounds hold for what is really used on disk. Without
// a map, translate and registerName have no effect.
fs::path SimpleStorageManager::FullPath(const std::string& path, bool translate, bool registerName) {
    if (translate && numericFileMap) return Combine(numericFileMap->PathToNumberString(path, registerName));
    return Combine(path);
}

std::optional<std::string> SimpleStorageManager::SanitizeFilename(const std::optional<std::string>& fileName) {
    if (!fileName) return std::nullopt;
    const std::string& name = *fileName;
    std::string result;
    result.reserve(name.size());
    if (AppStore::StoreType == EAppStore::WiiU) {
        for (std::size_t i = 0; i < name.size();) {
            std::size_t bytes = 0, units = 0;
            Detail::Utf8Step(name, i, bytes, units);
            // One "_" stands for a whole UTF-8 character, not for each of its bytes: "Añ.b"
            // becomes "A__b".
            result += bytes == 1 && AllowedOnWiiU(name[i]) ? name[i] : '_';
            i += bytes;
        }
    } else {
        // Going byte by byte does not split characters here: the refused bytes are all ASCII,
        // which never occur inside a multi-byte UTF-8 character.
        for (char c : name) result += AllowedInFileName(c) ? c : '_';
    }
    // A negative limit cast directly to size_t would become huge and switch the cut off; it counts
    // as zero instead.
    std::size_t limit = MaxFilenameSize > 0 ? static_cast<std::size_t>(MaxFilenameSize) : 0;
    return std::string(Utf16Prefix(result, limit));
}

// Follows links, unlike the listing; a folder of that name gives false.
bool SimpleStorageManager::FileExists(const std::string& filename) {
    return fs::is_regular_file(FullPath(filename, true, true));
}

void SimpleStorageManager::DeleteFile(const std::string& filename) {
    fs::path full = FullPath(filename, true, false);
    // The status of the link itself is used, so a link whose target is gone still counts as
    // existing and is removed.
    fs::file_status status = fs::symlink_status(full);
    if (!fs::exists(status)) return;
    // fs::remove would also delete an empty folder, hence the refusal.
    if (fs::is_directory(status)) Fail("DeleteFile: a folder, not a file", full, std::errc::is_a_directory);
    fs::remove(full);
}

bool SimpleStorageManager::DirectoryExists(const std::string& path) {
    return fs::is_directory(FullPath(path, true, false));
}

void SimpleStorageManager::CreateDirectory(const std::string& path) {
    fs::path full = FullPath(path, true, true);
    // Creates missing parents too, and an existing folder is no error.
    fs::create_directories(full);
    if (numericFileMap) needNumericFileMapSave = true;
}

void SimpleStorageManager::DeleteDirectory(const std::string& path) {
    fs::path full = FullPath(path, true, false);
    fs::file_status status = fs::symlink_status(full);
    // A missing folder is an error here, whereas DeleteFile lets a missing file pass.
    if (!fs::exists(status)) Fail("DeleteDirectory: no such folder", full, std::errc::no_such_file_or_directory);
    // A link to a folder ends here as well, since its own status is that of a link.
    if (!fs::is_directory(status)) Fail("DeleteDirectory: not a folder", full, std::errc::not_a_directory);
    fs::remove(full);  // fails for a folder that is not empty
}

void SimpleStorageManager::RenameDirectory(const std::string& path, const std::string& newPath) {
    fs::path from = Combine(path);
    fs::path to = Combine(newPath);
    if (!IsPlainFolder(from)) Fail("RenameDirectory: no such folder", from, std::errc::no_such_file_or_directory);
    // On POSIX systems a rename can silently replace an empty folder, so any existing target is
    // refused, a dangling link included.
    if (fs::exists(fs::symlink_status(to))) Fail("RenameDirectory: target exists", to, std::errc::file_exists);
    fs::rename(from, to);
}

std::vector<std::string> SimpleStorageManager::GetFileNames(const std::string& path) { return GetFileNames(path, "*"); }

std::vector<std::string> SimpleStorageManager::GetFileNames(const std::string& path, const std::string& pattern) {
    return List(path, pattern, false);
}

std::vector<std::string> SimpleStorageManager::GetDirectoryNames(const std::string& path) {
    return GetDirectoryNames(path, "*");
}

std::vector<std::string> SimpleStorageManager::GetDirectoryNames(const std::string& path, const std::string& pattern) {
    return List(path, pattern, true);
}

// Lists one level, without descending. Entries come in the file system's order, unsorted, and a
// missing folder makes the iterator throw.
std::vector<std::string> SimpleStorageManager::List(const std::string& path, const std::string& pattern,
                                                    bool directories) {
    fs::path folder = FullPath(path, true, false);
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        // Links are left out, so that nothing walking the listing is led outside the folder.
        bool wanted = directories ? IsPlainFolder(entry.path()) : IsPlainFile(entry.path());
        if (!wanted) continue;
        std::string name = entry.path().filename().string();
        if (!WildcardMatch(name, pattern)) continue;
        if (numericFileMap) {
            if (directories) {
                // Entries that the map does not know keep their disk name.
                if (numericFileMap->ContainsNumberString(name)) name = *numericFileMap->GetFilename(name);
            } else {
                // For files the number is the stem and the extension stays outside it: if 12
                // stands for "slot", "12.sav" is listed as "slot.sav".
                std::string stem = entry.path().stem().string();
                if (numericFileMap->ContainsNumberString(stem)) {
                    name = *numericFileMap->GetFilename(stem) + entry.path().extension().string();
                }
            }
        }
        names.push_back(std::move(name));
    }
    return names;
}

std::unique_ptr<std::iostream> SimpleStorageManager::OpenSaveFile(const std::string& filename, bool readOnly,
                                                                  bool truncate) {
    return OpenSaveFile(filename, readOnly, truncate, true);
}

std::unique_ptr<std::iostream> SimpleStorageManager::OpenSaveFile(const std::string& filename, bool readOnly,
                                                                  bool truncate, bool useFileMap) {
    // Only opening for writing asks the map to register the name; a read adds no entry.
    fs::path full = FullPath(filename, useFileMap, !readOnly);
    if (readOnly) return std::make_unique<SaveFileStream>(full, ReadWholeFile(full), false);
    fs::path folder = full.parent_path();
    // The file is written only when the stream closes, so a missing folder is reported now, before
    // the caller has produced any data.
    if (!fs::is_directory(folder)) Fail("cannot create save file", full, std::errc::no_such_file_or_directory);
    if (fs::is_directory(full)) Fail("cannot open save file", full, std::errc::is_a_directory);
    // A missing file is no error when writing: the stream starts empty. With truncate the old
    // bytes are not even read.
    std::string bytes = !truncate && fs::exists(full) ? ReadWholeFile(full) : std::string();
    if (useFileMap && numericFileMap) needNumericFileMapSave = true;
    return std::make_unique<SaveFileStream>(full, std::move(bytes), true);
}

void SimpleStorageManager::Update(float) {
    // Suppression leaves the mark set, so the pending write happens in the first Update after it
    // is lifted.
    if (suppressNumericMapSave || !needNumericFileMapSave) return;
    // The mark is cleared only once the map is on disk: a map that failed to reach it is tried
    // again next frame, or a relaunch would hand out its new numbers a second time. With no map
    // loaded there is nothing to try again, and the fault is reported once, not every frame.
    if (!numericFileMap) needNumericFileMapSave = false;
    SaveNumericFileMap(mapPath);
    needNumericFileMapSave = false;
}

void SimpleStorageManager::LoadNumericFileMap() { LoadNumericFileMap("filenames.dat"); }

NumericFileMap SimpleStorageManager::ReadMap(const std::string& path) {
    // Map files keep their own names: translating them through the map would lose them.
    std::unique_ptr<std::iostream> stream = OpenSaveFile(path, true, false, false);
    return NumericFileMap::FromStream(*stream);
}

void SimpleStorageManager::LoadNumericFileMap(const std::string& path) {
    // "filenames.dat" is backed up as "filenames.bak" in the same folder.
    std::string backupPath = fs::path(path).replace_extension(".bak").generic_string();
    if (IsPlainFile(Combine(path))) {
        // A damaged map reaches the caller: the backup is older, and the next number it would
        // hand out may already belong to a file on disk. The map kept in use goes on writing to
        // its own file, so the damaged one is not written over.
        numericFileMap = ReadMap(path);
        // Set only after ReadMap has succeeded: if it throws, the earlier map and its path still
        // belong together.
        mapPath = path;
        // A failed refresh of the backup reaches the caller too, with the good map kept.
        SaveNumericFileMap(backupPath);
    } else if (IsPlainFile(Combine(backupPath))) {
        numericFileMap = ReadMap(backupPath);
        // The path is the main file's, not the backup's, so the next write brings the missing main
        // file back.
        mapPath = path;
    } else {
        // Neither file exists: start with an empty map. Nothing is written until something marks
        // it.
        numericFileMap = NumericFileMap();
        mapPath = path;
    }
}

// Only sets the mark, unlike the overload with a path, which writes at once.
void SimpleStorageManager::SaveNumericFileMap() { needNumericFileMapSave = true; }

void SimpleStorageManager::SaveNumericFileMap(const std::string& outputPath) {
    if (!numericFileMap) throw InvalidOperation("SaveNumericFileMap: no numeric file map is loaded");
    std::ostringstream text;
    numericFileMap->Save(text);
    // The whole text is built before the file is opened, which gives the size to reserve and
    // leaves the old file alone if Save throws.
    std::string bytes = text.str();
    std::shared_ptr<SaveDataHandle> handle;
    if (AppStore::StoreType == EAppStore::WiiU && JexGame::Instance != nullptr) {
        handle = JexGame::Instance->ReserveSaveData(static_cast<std::int64_t>(bytes.size()));
    }
    std::unique_ptr<std::iostream> stream = OpenSaveFile(outputPath, false, true, false);
    stream->write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing is what writes the file, so a failed write shows up here and must not be skipped.
    SaveFileStream::CloseWritten(*stream, outputPath);
    if (handle) handle->Release();
}

}  // namespace Jexora
