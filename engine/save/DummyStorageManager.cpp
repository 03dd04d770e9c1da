/*
 * Refuses each storage operation it defines: they all pass their own name to NotImplemented, which
 * throws NotSupported. No argument is read and no state is kept, so the outcome is the same for
 * any input.
 */
#include "engine/save/DummyStorageManager.h"

#include "engine/core/Errors.h"

namespace Jexora {
namespace {
// The noreturn attribute tells the compiler that control does not come back, which is why the
// functions below with a return type need no return statement.
[[noreturn]] void NotImplemented(const char* operation) {
    throw NotSupported(std::string("DummyStorageManager::") + operation + " is not implemented");
}
}  // namespace

std::optional<std::string> DummyStorageManager::SanitizeFilename(const std::optional<std::string>&) {
    NotImplemented("SanitizeFilename");
}
// Even a plain query throws instead of answering false, so missing storage cannot be mistaken for
// a missing file.
bool DummyStorageManager::FileExists(const std::string&) { NotImplemented("FileExists"); }
void DummyStorageManager::DeleteFile(const std::string&) { NotImplemented("DeleteFile"); }
bool DummyStorageManager::DirectoryExists(const std::string&) { NotImplemented("DirectoryExists"); }
void DummyStorageManager::CreateDirectory(const std::string&) { NotImplemented("CreateDirectory"); }
void DummyStorageManager::DeleteDirectory(const std::string&) { NotImplemented("DeleteDirectory"); }
void DummyStorageManager::RenameDirectory(const std::string&, const std::string&) { NotImplemented("RenameDirectory"); }
std::vector<std::string> DummyStorageManager::GetFileNames(const std::string&) { NotImplemented("GetFileNames"); }
// Both overloads report the same name, so the message does not tell which was called.
std::vector<std::string> DummyStorageManager::GetFileNames(const std::string&, const std::string&) {
    NotImplemented("GetFileNames");
}
std::vector<std::string> DummyStorageManager::GetDirectoryNames(const std::string&) {
    NotImplemented("GetDirectoryNames");
}
std::vector<std::string> DummyStorageManager::GetDirectoryNames(const std::string&, const std::string&) {
    NotImplemented("GetDirectoryNames");
}
// Throws instead of returning null, so a caller's null check is not reached.
std::unique_ptr<std::iostream> DummyStorageManager::OpenSaveFile(const std::string&, bool, bool) {
    NotImplemented("OpenSaveFile");
}
bool DummyStorageManager::SuppressNumericMapSave() const { NotImplemented("SuppressNumericMapSave"); }
void DummyStorageManager::SetSuppressNumericMapSave(bool) { NotImplemented("SetSuppressNumericMapSave"); }

}  // namespace Jexora
