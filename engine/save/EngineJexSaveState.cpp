/*
 * Passes typed values straight through to the settings store and keeps no copy of its own, so a
 * value that is set can be read back before Save is called. Flags arrive here too, because the
 * base class turns them into SetInt and GetInt calls.
 */
#include "engine/save/EngineJexSaveState.h"

#include <ios>

#include "platform/Settings.h"

namespace Jexora {

void EngineJexSaveState::SetInt(const std::string& prefName, std::int32_t value) {
    Platform::Settings().SetInt(prefName, value);
}
std::int32_t EngineJexSaveState::GetInt(const std::string& prefName) { return Platform::Settings().GetInt(prefName); }
void EngineJexSaveState::SetFloat(const std::string& prefName, float value) {
    Platform::Settings().SetFloat(prefName, value);
}
float EngineJexSaveState::GetFloat(const std::string& prefName) { return Platform::Settings().GetFloat(prefName); }
void EngineJexSaveState::SetString(const std::string& prefName, const std::optional<std::string>& value) {
    // After this step none and an empty text can't be told apart; HasKey is what separates a
    // stored empty text from an absent key.
    Platform::Settings().SetString(prefName, value.value_or(""));
}
std::optional<std::string> EngineJexSaveState::GetString(const std::string& prefName) {
    return Platform::Settings().GetString(prefName);
}
bool EngineJexSaveState::HasKey(const std::string& prefName) { return Platform::Settings().HasKey(prefName); }
void EngineJexSaveState::DeleteKey(const std::string& prefName) { Platform::Settings().DeleteKey(prefName); }
void EngineJexSaveState::DeleteAll() { Platform::Settings().DeleteAll(); }

void EngineJexSaveState::Save() {
    // The store reports failure by its result, which callers of Save would not see, so it becomes
    // an exception here.
    if (!Platform::Settings().Save()) throw std::ios_base::failure("the settings store could not be written");
}

}  // namespace Jexora
