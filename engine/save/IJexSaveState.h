#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Jexora {

/// A back end of the save state: typed values under text keys, held in memory; only Load and Save
/// move them between memory and the back end's storage. A text value may be none.
class IJexSaveState {
public:
    virtual ~IJexSaveState() = default;

    virtual void SetBool(const std::string& prefName, bool value) = 0;
    virtual bool GetBool(const std::string& prefName) = 0;
    virtual bool GetBool(const std::string& prefName, bool defaultValue) = 0;
    /// Leaves value untouched and returns false when the key is absent.
    virtual bool TryGetBool(const std::string& key, bool& value) = 0;

    virtual void SetInt(const std::string& prefName, std::int32_t value) = 0;
    virtual std::int32_t GetInt(const std::string& prefName) = 0;
    virtual bool TryGetInt(const std::string& key, std::int32_t& value) = 0;

    virtual void SetFloat(const std::string& prefName, float value) = 0;
    virtual float GetFloat(const std::string& prefName) = 0;
    virtual bool TryGetFloat(const std::string& key, float& value) = 0;

    virtual void SetString(const std::string& prefName, const std::optional<std::string>& value) = 0;
    virtual std::optional<std::string> GetString(const std::string& prefName) = 0;
    virtual bool TryGetString(const std::string& key, std::optional<std::string>& value) = 0;

    virtual bool HasKey(const std::string& prefName) = 0;
    virtual void DeleteKey(const std::string& prefName) = 0;
    virtual void DeleteAll() = 0;
    virtual void DeleteSaveData() = 0;
    virtual void Load() = 0;
    virtual void Save() = 0;
};

}  // namespace Jexora
