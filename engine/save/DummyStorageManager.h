/*
 * Fills in each pure virtual method of IStorageManager, so the class can be constructed and handed
 * over wherever a manager is expected although it offers no storage. Control enters through the
 * interface pointer, and no data member is declared here, so calls share no state through the
 * object.
 */
#pragma once
#include "engine/save/IStorageManager.h"

namespace Jexora {

/// A placeholder storage manager: every operation but Update throws NotSupported.
class DummyStorageManager : public IStorageManager {
public:
    std::optional<std::string> SanitizeFilename(const std::optional<std::string>& fileName) override;
    bool FileExists(const std::string& filename) override;
    void DeleteFile(const std::string& filename) override;
    bool DirectoryExists(const std::string& path) override;
    void CreateDirectory(const std::string& path) override;
    void DeleteDirectory(const std::string& path) override;
    void RenameDirectory(const std::string& path, const std::string& newPath) override;
    std::vector<std::string> GetFileNames(const std::string& path) override;
    std::vector<std::string> GetFileNames(const std::string& path, const std::string& pattern) override;
    std::vector<std::string> GetDirectoryNames(const std::string& path) override;
    std::vector<std::string> GetDirectoryNames(const std::string& path, const std::string& pattern) override;
    std::unique_ptr<std::iostream> OpenSaveFile(const std::string& filename, bool readOnly, bool truncate) override;
    // Does nothing instead of throwing, so a loop that passes the elapsed time to its manager can
    // run with this one.
    void Update(float secondsElapsed) override {}
    bool SuppressNumericMapSave() const override;
    void SetSuppressNumericMapSave(bool value) override;
};

}  // namespace Jexora
