/*
 * Builds the flag and try-getter operations on the few primitives a back end supplies. The calls
 * are virtual, so SetBool on a derived class ends in that class's SetInt, and each TryGet method
 * asks its HasKey before its getter. Primitives left without an override end in NotImplemented.
 */
#include "engine/save/JexSaveStateBase.h"

#include "engine/core/Errors.h"

namespace Jexora {
namespace {
// Being noreturn lets the value-returning methods below call this without a return statement.
[[noreturn]] void NotImplemented(const char* operation) {
    throw NotSupported(std::string("JexSaveStateBase::") + operation + " is not implemented by this save state");
}
}  // namespace

void JexSaveStateBase::SetBool(const std::string& prefName, bool value) { SetInt(prefName, value ? 1 : 0); }
// Any integer but 1 reads as false: a key set to 2 through SetInt gives false here.
bool JexSaveStateBase::GetBool(const std::string& prefName) { return GetInt(prefName) == 1; }
bool JexSaveStateBase::GetBool(const std::string& prefName, bool defaultValue) {
    // The default applies to absent keys alone; a stored 0 gives false even when the default is
    // true.
    return HasKey(prefName) ? GetBool(prefName) : defaultValue;
}
void JexSaveStateBase::SetInt(const std::string&, std::int32_t) { NotImplemented("SetInt"); }
std::int32_t JexSaveStateBase::GetInt(const std::string&) { NotImplemented("GetInt"); }
void JexSaveStateBase::SetFloat(const std::string&, float) { NotImplemented("SetFloat"); }
float JexSaveStateBase::GetFloat(const std::string&) { NotImplemented("GetFloat"); }
void JexSaveStateBase::SetString(const std::string&, const std::optional<std::string>&) { NotImplemented("SetString"); }
std::optional<std::string> JexSaveStateBase::GetString(const std::string&) { NotImplemented("GetString"); }
bool JexSaveStateBase::HasKey(const std::string&) { NotImplemented("HasKey"); }
void JexSaveStateBase::DeleteKey(const std::string&) { NotImplemented("DeleteKey"); }
void JexSaveStateBase::DeleteAll() { NotImplemented("DeleteAll"); }
void JexSaveStateBase::Load() { NotImplemented("Load"); }
void JexSaveStateBase::Save() { NotImplemented("Save"); }
void JexSaveStateBase::DeleteSaveData() { NotImplemented("DeleteSaveData"); }

// The presence check has to come first, since the getter's result alone need not show whether the
// key exists. HasKey must therefore be overridden for any try-getter to work.
bool JexSaveStateBase::TryGetBool(const std::string& key, bool& value) {
    if (!HasKey(key)) return false;
    value = GetBool(key);
    return true;
}

bool JexSaveStateBase::TryGetInt(const std::string& key, std::int32_t& value) {
    if (!HasKey(key)) return false;
    value = GetInt(key);
    return true;
}

bool JexSaveStateBase::TryGetFloat(const std::string& key, float& value) {
    if (!HasKey(key)) return false;
    value = GetFloat(key);
    return true;
}

bool JexSaveStateBase::TryGetString(const std::string& key, std::optional<std::string>& value) {
    if (!HasKey(key)) return false;
    value = GetString(key);
    return true;
}

}  // namespace Jexora
