#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/save/IStorageManager.h"
#include "engine/save/NumericFileMap.h"

namespace Jexora {

/// A storage manager over the file system under a base folder. Paths are kept inside it: an
/// absolute path or a ".." part is refused with ArgumentError. With a numeric file map loaded,
/// files and folders are kept on disk under numbers while callers use their names.
class SimpleStorageManager : public IStorageManager {
public:
    explicit SimpleStorageManager(std::string baseDataPath);

    /// In UTF-16 units.
    static inline int MaxFilenameSize = 80;

    const std::string& BaseDataPath() const { return baseDataPath; }

    /// Characters not allowed in a file name (control characters included) become "_"; the
    /// result is cut to MaxFilenameSize UTF-16 units.
    std::optional<std::string> SanitizeFilename(const std::optional<std::string>& fileName) override;
    bool FileExists(const std::string& filename) override;
    /// No error when the file does not exist; the map keeps the name's number.
    void DeleteFile(const std::string& filename) override;
    bool DirectoryExists(const std::string& path) override;
    void CreateDirectory(const std::string& path) override;
    /// The folder must be empty.
    void DeleteDirectory(const std::string& path) override;
    /// Both paths are used untranslated.
    void RenameDirectory(const std::string& path, const std::string& newPath) override;
    std::vector<std::string> GetFileNames(const std::string& path) override;
    /// Pattern with * and ?; symbolic links are not listed.
    std::vector<std::string> GetFileNames(const std::string& path, const std::string& pattern) override;
    std::vector<std::string> GetDirectoryNames(const std::string& path) override;
    std::vector<std::string> GetDirectoryNames(const std::string& path, const std::string& pattern) override;
    std::unique_ptr<std::iostream> OpenSaveFile(const std::string& filename, bool readOnly, bool truncate) override;
    /// readOnly: the existing file (filesystem_error when missing). Otherwise truncate starts
    /// empty, else from the existing bytes; the file is written when the stream is closed.
    virtual std::unique_ptr<std::iostream> OpenSaveFile(const std::string& filename, bool readOnly, bool truncate,
                                                        bool useFileMap);
    /// Writes the map when it gained entries, unless suppressed. A failed write throws and keeps
    /// the map marked, so the next Update tries again; a mark with no map loaded throws
    /// InvalidOperation once.
    void Update(float secondsElapsed) override;
    bool SuppressNumericMapSave() const override { return suppressNumericMapSave; }
    void SetSuppressNumericMapSave(bool value) override { suppressNumericMapSave = value; }

    void LoadNumericFileMap();
    /// Reads the map file, or its ".bak" backup when the map file is missing; a map file that is
    /// read is copied to the backup at once. A damaged map file throws FormatError without the
    /// backup being tried, and the map loaded before stays, written to its own file; a failed copy
    /// throws with the new map kept.
    void LoadNumericFileMap(const std::string& mapPath);
    /// Marks the map for the next Update to write.
    void SaveNumericFileMap();
    /// Writes the map now; throws on failure.
    void SaveNumericFileMap(const std::string& outputPath);

    /// The loaded map, or none.
    const NumericFileMap* FileMap() const { return numericFileMap ? &*numericFileMap : nullptr; }

protected:
    /// The caller's path under the base folder, translated when a map is loaded.
    std::filesystem::path FullPath(const std::string& path, bool translate, bool registerName);

private:
    std::filesystem::path Combine(const std::string& path) const;
    std::vector<std::string> List(const std::string& path, const std::string& pattern, bool directories);
    NumericFileMap ReadMap(const std::string& path);

    bool suppressNumericMapSave = false;
    std::optional<NumericFileMap> numericFileMap;
    std::string mapPath;
    std::string baseDataPath;
    bool needNumericFileMapSave = false;
};

}  // namespace Jexora
