#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/save/IJexSaveState.h"

namespace Jexora {

/// The one door to what the game keeps between runs: every call goes to the current back end,
/// read at the time of the call and held for its length. Nothing is loaded until somebody calls Load.
class JexSaveState {
public:
    JexSaveState() = delete;

    /// On first use a new, empty StorageJexSaveState over "PlayerPrefs".
    static std::shared_ptr<IJexSaveState> CurrentSaveState();
    /// Setting none makes the next use start a fresh default back end.
    static void SetCurrentSaveState(std::shared_ptr<IJexSaveState> saveState);

    static void SetBool(const std::string& prefName, bool value) { CurrentSaveState()->SetBool(prefName, value); }
    /// The defaulted form with false: an absent key is no error.
    static bool GetBool(const std::string& prefName) { return CurrentSaveState()->GetBool(prefName, false); }
    static bool GetBool(const std::string& prefName, bool defaultValue) {
        return CurrentSaveState()->GetBool(prefName, defaultValue);
    }
    static void SetInt(const std::string& prefName, std::int32_t value) { CurrentSaveState()->SetInt(prefName, value); }
    static std::int32_t GetInt(const std::string& prefName) { return CurrentSaveState()->GetInt(prefName); }
    static void SetFloat(const std::string& prefName, float value) { CurrentSaveState()->SetFloat(prefName, value); }
    static float GetFloat(const std::string& prefName) { return CurrentSaveState()->GetFloat(prefName); }
    static void SetString(const std::string& prefName, const std::optional<std::string>& value) {
        CurrentSaveState()->SetString(prefName, value);
    }
    static std::optional<std::string> GetString(const std::string& prefName) {
        return CurrentSaveState()->GetString(prefName);
    }
    static bool TryGetBool(const std::string& key, bool& value) { return CurrentSaveState()->TryGetBool(key, value); }
    static bool TryGetInt(const std::string& key, std::int32_t& value) {
        return CurrentSaveState()->TryGetInt(key, value);
    }
    static bool TryGetFloat(const std::string& key, float& value) {
        return CurrentSaveState()->TryGetFloat(key, value);
    }
    static bool TryGetString(const std::string& key, std::optional<std::string>& value) {
        return CurrentSaveState()->TryGetString(key, value);
    }
    static bool HasKey(const std::string& prefName) { return CurrentSaveState()->HasKey(prefName); }
    static void DeleteKey(const std::string& prefName) { CurrentSaveState()->DeleteKey(prefName); }
    static void DeleteAll() { CurrentSaveState()->DeleteAll(); }
    static void Load() { CurrentSaveState()->Load(); }
    static void Save() { CurrentSaveState()->Save(); }
    static void DeleteSaveData() { CurrentSaveState()->DeleteSaveData(); }

private:
    static std::shared_ptr<IJexSaveState>& Slot();
};

}  // namespace Jexora
