#pragma once
// The key-value settings store: ints, floats and texts by key, live at once and kept in the
// user's data folder when saved.
#include <cstdint>
#include <string>

namespace Platform {

class ISettings {
public:
    virtual ~ISettings() = default;

    /// A value of another kind or an absent key reads as 0, 0 or the empty text.
    virtual void SetInt(const std::string& key, std::int32_t value) = 0;
    virtual std::int32_t GetInt(const std::string& key) const = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual float GetFloat(const std::string& key) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual std::string GetString(const std::string& key) const = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    /// Writes the store to disk atomically; false when that failed.
    virtual bool Save() = 0;
};

/// The store of the current platform's user data folder (file "Settings"), read on first use.
ISettings& Settings();

}  // namespace Platform
