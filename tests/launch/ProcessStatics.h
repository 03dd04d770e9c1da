#pragma once
// The engine's process-wide settings as a new process starts with them, for a test that starts a
// game again in the same process: saves go to the new platform's user data folder, no controller
// is required, the interface has its default scale and there are no on-screen buttons.
#include "adventure/state/AdventureGame.h"
#include "engine/input/JexInputManager.h"
#include "engine/save/JexSaveState.h"
#include "engine/save/StorageManager.h"
#include "engine/ui/JexUI.h"

namespace TestLaunch {

inline void ResetProcessStatics() {
    Jexora::JexSaveState::SetCurrentSaveState(nullptr);
    Jexora::StorageManager::SetStoragePath({});
    Jexora::JexInputManager::RequireController = false;
    Jexora::JexUI::ResetDefaultScale();
    Questrel::AdventureGame::SetUseTouchControls(false);
}

}  // namespace TestLaunch
