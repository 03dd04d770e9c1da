#pragma once
#include <string>

#include "engine/save/StreamJexSaveState.h"

namespace Jexora {

/// A read-only save state over a file packaged with the content ("BrolloRooms.bytes"). Values
/// set in memory stay in memory; Save and DeleteSaveData do nothing.
class ContentJexSaveState : public StreamJexSaveState {
public:
    /// The packaged file's path, extension included.
    std::string SaveFileName;

    /// Faults are swallowed: a missing file leaves the state empty.
    void Load() override;
    void Save() override {}
    void DeleteSaveData() override {}
};

}  // namespace Jexora
