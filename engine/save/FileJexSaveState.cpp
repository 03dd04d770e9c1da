/*
 * Connects the stream format of the base class to one file: Load parses the file into Prefs, and
 * Save turns the values into text and replaces the file with it. SaveFileName must be set before
 * either is called.
 */
#include "engine/save/FileJexSaveState.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>

#include "platform/Files.h"

namespace Jexora {

void FileJexSaveState::Load() {
    // Clearing comes first, so a missing file leaves an empty state and not the values of an
    // earlier load.
    Prefs.Clear();
    try {
        std::ifstream file(SaveFileName, std::ios::binary);
        if (!file) return;
        LoadFromStream(file);
    } catch (const std::exception&) {
        // Swallowed: what was read before the fault stays.
    }
}

void FileJexSaveState::Save() {
    std::ostringstream text;
    SaveToStream(text);
    std::string bytes = text.str();
    // Reset so that a value left by an earlier call is not reported as the cause; EIO stands in
    // when the write sets none.
    errno = 0;
    if (!Platform::WriteFileAtomically(SaveFileName,
                                       std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))) {
        int error = errno != 0 ? errno : EIO;
        throw std::filesystem::filesystem_error("save state not written", SaveFileName,
                                                std::error_code(error, std::generic_category()));
    }
}

void FileJexSaveState::DeleteSaveData() {
    std::filesystem::path path(SaveFileName);
    // The check is needed because remove would also delete an empty folder. symlink_status does
    // not follow links, so a link to a folder passes and the link itself is removed.
    if (std::filesystem::is_directory(std::filesystem::symlink_status(path))) {
        throw std::filesystem::filesystem_error("DeleteSaveData: a folder, not a file", path,
                                                std::make_error_code(std::errc::is_a_directory));
    }
    std::filesystem::remove(path);
}

}  // namespace Jexora
