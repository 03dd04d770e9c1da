/*
 * Keeps the current back end in a function-local static, created on first use. Callers get a
 * shared_ptr copy, so replacing the back end during a call does not destroy it underneath them.
 */
#include "engine/save/JexSaveState.h"

#include "engine/save/StorageJexSaveState.h"

namespace Jexora {

std::shared_ptr<IJexSaveState>& JexSaveState::Slot() {
    static std::shared_ptr<IJexSaveState> current;
    return current;
}

std::shared_ptr<IJexSaveState> JexSaveState::CurrentSaveState() {
    std::shared_ptr<IJexSaveState>& current = Slot();
    if (current == nullptr) current = std::make_shared<StorageJexSaveState>();
    return current;
}

void JexSaveState::SetCurrentSaveState(std::shared_ptr<IJexSaveState> saveState) { Slot() = std::move(saveState); }

}  // namespace Jexora
