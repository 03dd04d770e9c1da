#pragma once
#include "engine/save/IJexSaveState.h"

namespace Jexora {

/// The base of every save-state back end: flags kept as integers, the defaulted flag getter and
/// the try-getters, built on the operations a back end overrides. An operation the back end does
/// not override throws NotSupported.
class JexSaveStateBase : public IJexSaveState {
public:
    /// Stores 1 or 0 through SetInt.
    void SetBool(const std::string& prefName, bool value) override;
    /// True only for a stored 1.
    bool GetBool(const std::string& prefName) override;
    /// GetBool(prefName) when HasKey, else the default.
    bool GetBool(const std::string& prefName, bool defaultValue) override;
    void SetInt(const std::string& prefName, std::int32_t value) override;
    std::int32_t GetInt(const std::string& prefName) override;
    void SetFloat(const std::string& prefName, float value) override;
    float GetFloat(const std::string& prefName) override;
    void SetString(const std::string& prefName, const std::optional<std::string>& value) override;
    std::optional<std::string> GetString(const std::string& prefName) override;
    bool HasKey(const std::string& prefName) override;
    void DeleteKey(const std::string& prefName) override;
    void DeleteAll() override;
    void Load() override;
    void Save() override;
    void DeleteSaveData() override;

    bool TryGetBool(const std::string& key, bool& value) final;
    bool TryGetInt(const std::string& key, std::int32_t& value) final;
    bool TryGetFloat(const std::string& key, float& value) final;
    bool TryGetString(const std::string& key, std::optional<std::string>& value) final;
};

}  // namespace Jexora
