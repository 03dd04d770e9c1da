/*
 * Roots the storage manager at a path kept in one shared static.
 */
#include "engine/save/StorageManager.h"

#include "platform/Platform.h"

namespace Jexora {

// The base takes its own copy, so a later SetStoragePath does not move existing managers.
StorageManager::StorageManager() : SimpleStorageManager(StoragePath()) {}

std::string& StorageManager::StoragePathSlot() {
    static std::string path;
    return path;
}

std::string StorageManager::StoragePath() {
    std::string& path = StoragePathSlot();
    if (path.empty()) path = Platform::Current().Files().UserDataFolder().string();
    return path;
}

void StorageManager::SetStoragePath(std::string path) { StoragePathSlot() = std::move(path); }

}  // namespace Jexora
