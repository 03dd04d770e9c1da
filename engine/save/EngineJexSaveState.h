#pragma once
#include "engine/save/JexSaveStateBase.h"

namespace Jexora {

/// A save state that forwards every operation to the platform's key-value settings store, which
/// is always live: Load does nothing and Save asks the store to write itself to disk.
class EngineJexSaveState : public JexSaveStateBase {
public:
    void SetInt(const std::string& prefName, std::int32_t value) override;
    /// An absent key reads as 0 (0 and the empty text for the other getters).
    std::int32_t GetInt(const std::string& prefName) override;
    void SetFloat(const std::string& prefName, float value) override;
    float GetFloat(const std::string& prefName) override;
    /// The store holds no none: none is stored as the empty text.
    void SetString(const std::string& prefName, const std::optional<std::string>& value) override;
    std::optional<std::string> GetString(const std::string& prefName) override;
    bool HasKey(const std::string& prefName) override;
    void DeleteKey(const std::string& prefName) override;
    void DeleteAll() override;
    void Load() override {}
    /// Throws std::ios_base::failure when the store could not be written.
    void Save() override;
    /// Empties the store through DeleteAll (an override included).
    void DeleteSaveData() override { DeleteAll(); }
};

}  // namespace Jexora
