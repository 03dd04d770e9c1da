#pragma once
#include <optional>
#include <string>

#include "engine/save/StreamJexSaveState.h"

namespace Jexora {

/// The default save state: the file "PlayerPrefs" among the application object's save files.
/// Load and Save never throw; their faults go to the log. A file that fails to parse or cannot be
/// read is kept as "PlayerPrefs.damaged" before the next Save or DeleteSaveData replaces it, and
/// neither replaces it when it cannot be kept.
class StorageJexSaveState : public StreamJexSaveState {
public:
    std::optional<std::string> SavePrefix;

    std::string SaveFileName() const { return SavePrefix.value_or("") + "PlayerPrefs"; }

    void Load() override;
    void Save() override;
    /// Keeps a damaged file first; faults reach the caller.
    void DeleteSaveData() override;

private:
    /// Copies the file that Load could not take in whole to "PlayerPrefs.damaged"; throws, before
    /// anything is replaced, when that fails.
    void KeepDamagedFile(const std::string& name);

    /// The bytes of a damaged file that are not yet kept.
    std::optional<std::string> damagedBytes;
    /// Load could not read the file, so its bytes are still to be read and kept.
    bool unreadFile = false;
};

}  // namespace Jexora
