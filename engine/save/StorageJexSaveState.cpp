/*
 * Moves the preferences between memory and one save file, going through the application object.
 * Load notes a file it could not use in damagedBytes (read but not parsed) or unreadFile (not read
 * at all). Save and DeleteSaveData call KeepDamagedFile first, so that copy is made before the
 * original is replaced or deleted.
 */
#include "engine/save/StorageJexSaveState.h"

#include <memory>
#include <sstream>

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/StreamHelper.h"
#include "engine/save/SaveFileStream.h"
#include "engine/save/SaveLog.h"

namespace Jexora {
namespace {

std::string ReadSaveFile(const std::string& name) {
    std::unique_ptr<std::iostream> stream = JexGame::Require("save state").OpenSaveFile(name, true, false);
    std::ostringstream copy;
    StreamHelper::CopyTo(*stream, copy);
    return copy.str();
}

void WriteSaveFile(const std::string& name, const std::string& bytes) {
    std::unique_ptr<std::iostream> stream = JexGame::Require("save state").OpenSaveFile(name, false, true);
    stream->write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    SaveFileStream::CloseWritten(*stream, name);
}

}  // namespace

void StorageJexSaveState::Load() {
    // Cleared first because LoadFromStream merges; a missing file thus leaves an empty state.
    Prefs.Clear();
    damagedBytes.reset();
    unreadFile = false;
    std::string name = SaveFileName();
    std::string bytes;
    try {
        if (!JexGame::Require("save state").SaveFileExists(name)) return;
        bytes = ReadSaveFile(name);
    } catch (const std::exception& e) {
        LogSaveFault("** Reading " + name + " failed: " + e.what());
        unreadFile = true;
        return;
    }
    try {
        std::istringstream text(bytes);
        LoadFromStream(text);
    } catch (const std::exception& e) {
        LogSaveFault("** " + name + " is damaged, keeping what was read before: " + e.what());
        // The raw bytes are kept whole, including the entries already taken into Prefs.
        damagedBytes = std::move(bytes);
    }
}

void StorageJexSaveState::Save() {
    std::string name = SaveFileName();
    try {
        // Inside the try on purpose: if the copy cannot be made, the throw skips the write below.
        KeepDamagedFile(name);
        std::ostringstream text;
        SaveToStream(text);
        WriteSaveFile(name, text.str());
    } catch (const std::exception& e) {
        LogSaveFault("** Saving " + name + " failed, the old file stays: " + e.what());
    }
}

void StorageJexSaveState::DeleteSaveData() {
    std::string name = SaveFileName();
    // Deleting is overwriting too: a damaged file that is not yet kept would be lost with it.
    KeepDamagedFile(name);
    JexGame::Require("save state").DeleteSaveFile(name);
}

void StorageJexSaveState::KeepDamagedFile(const std::string& name) {
    if (unreadFile) {
        // The fault may have passed. A file that still cannot be read cannot be kept either: the
        // error stops the caller from replacing it.
        if (JexGame::Require("save state").SaveFileExists(name)) damagedBytes = ReadSaveFile(name);
        // Reached only if the read succeeded or the file is gone; after a throw the flag stays for
        // the next attempt.
        unreadFile = false;
    }
    if (damagedBytes) {
        WriteSaveFile(name + ".damaged", *damagedBytes);
        // Dropped only once written, so a failed copy is tried again by the next Save.
        damagedBytes.reset();
    }
}

}  // namespace Jexora
