#pragma once
#include <string>

#include "engine/save/StreamJexSaveState.h"

namespace Jexora {

/// A save state in a file at a plain file-system path.
class FileJexSaveState : public StreamJexSaveState {
public:
    std::string SaveFileName;

    /// Faults are swallowed; memory holds what was read before one.
    void Load() override;
    /// Writes atomically: on failure the old file stays and std::filesystem::filesystem_error
    /// is thrown.
    void Save() override;
    /// No error when the file does not exist.
    void DeleteSaveData() override;
};

}  // namespace Jexora
