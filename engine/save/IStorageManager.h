#pragma once
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Jexora {

/// The one door to the files the application writes. Every path is relative to the manager's
/// base folder. File-system faults reach the caller as std::filesystem::filesystem_error.
class IStorageManager {
public:
    virtual ~IStorageManager() = default;

    /// A name safe to use as one file name; none stays none.
    virtual std::optional<std::string> SanitizeFilename(const std::optional<std::string>& fileName) = 0;
    virtual bool FileExists(const std::string& filename) = 0;
    virtual void DeleteFile(const std::string& filename) = 0;
    virtual bool DirectoryExists(const std::string& path) = 0;
    virtual void CreateDirectory(const std::string& path) = 0;
    virtual void DeleteDirectory(const std::string& path) = 0;
    virtual void RenameDirectory(const std::string& path, const std::string& newPath) = 0;
    virtual std::vector<std::string> GetFileNames(const std::string& path) = 0;
    virtual std::vector<std::string> GetFileNames(const std::string& path, const std::string& pattern) = 0;
    virtual std::vector<std::string> GetDirectoryNames(const std::string& path) = 0;
    virtual std::vector<std::string> GetDirectoryNames(const std::string& path, const std::string& pattern) = 0;
    /// A stream the caller owns. A written file is put in place when the stream is closed (see
    /// SaveFileStream).
    virtual std::unique_ptr<std::iostream> OpenSaveFile(const std::string& filename, bool readOnly, bool truncate) = 0;
    virtual void Update(float secondsElapsed) = 0;
    virtual bool SuppressNumericMapSave() const = 0;
    virtual void SetSuppressNumericMapSave(bool value) = 0;
};

}  // namespace Jexora
