#pragma once
#include <string>

#include "engine/save/SimpleStorageManager.h"

namespace Jexora {

/// The storage manager the engine installs: rooted at the platform's per-user data folder.
class StorageManager : public SimpleStorageManager {
public:
    StorageManager();

    /// The platform's user data folder, read when first asked for.
    static std::string StoragePath();
    /// Tests point it elsewhere; an empty path makes the next read ask the platform again.
    static void SetStoragePath(std::string path);

private:
    static std::string& StoragePathSlot();
};

}  // namespace Jexora
