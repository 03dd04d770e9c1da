#include "engine/save/ContentJexSaveState.h"

#include <memory>

#include "engine/core/JexGame.h"

namespace Jexora {

void ContentJexSaveState::Load() {
    Prefs.Clear();
    try {
        if (JexGame::Instance == nullptr) return;
        std::unique_ptr<std::istream> stream = JexGame::Instance->OpenContentStream(SaveFileName);
        LoadFromStream(*stream);
    } catch (const std::exception&) {
        // Packaged data that is missing or damaged leaves what was read.
    }
}

}  // namespace Jexora
