#pragma once
#include <any>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/FileMetadata.h"
#include "engine/ui/PopupGameState.h"

namespace Jexora {

class DialogButton;
class Dock;
class IStorageManager;
class SwipeList;
class TextBlock;

/// A full-screen popup state for browsing the folders under a root folder of the application's
/// storage: opens folders, chooses a file, saves under a typed name, creates folders and, after a
/// prompt, deletes files and whole folders. Hands the chosen path to FileAction and closes itself.
/// Typed names stay inside the folder shown: a name that would lead elsewhere gets an error.
class FileSelector : public PopupGameState {
public:
    using PathAction = std::function<void(const std::string& path)>;

    /// True at first use when the store type is None: the selector then builds no interface and
    /// does nothing of its own.
    static bool DoNativeFileSelector();
    static void SetDoNativeFileSelector(bool value) { doNativeFileSelector = value; }
    /// The storage manager's sanitising, then every "." becomes "_".
    static std::string SanitizeFilename(const std::string& filename);

    FileSelector(const std::string& headerText, bool canCreateFolders);

    bool IsSaveMode() const { return isSaveMode; }
    void SetIsSaveMode(bool value);
    void SetHeaderText(const std::string& value);
    const std::string& RootPath() const { return rootPath; }
    const std::string& CurrentPath() const { return currentPath; }
    const std::vector<FileMetadata>& Files() const { return files; }
    std::size_t BackDepth() const { return backDirStack.size(); }

    void SetRootPath(const std::string& path) { SetRootPath(path, ""); }
    /// Enters the folders of relativePath below the root, when relativePath lies in the root.
    void SetRootPath(const std::string& rootPath, const std::string& relativePath);
    void PushPath(const std::string& path);

    virtual void ClearFiles();
    virtual void GetFiles();
    virtual void DisplayFiles();
    virtual void UpdateListing();
    virtual void SaveAs();
    virtual void Save(const std::string& name, const std::any& userData);
    virtual void CreateFolder();
    virtual void DoFileAction(int index);
    /// Nothing here; derived selectors offer deleting.
    virtual void ShowContextMenu(int index) {}
    virtual void DeleteFile(const FileMetadata& file);

    void CreateFolder(const std::string& name, const std::any& userData);
    void FileSelected(int index);
    void SelectFile(int index);
    void DeleteFileWithPrompt(int index);
    void DeleteFolderWithPrompt(int index);
    void DeleteFolderRecursively(const std::string& name);
    void DeleteFolder(const std::string& folderPath);

    void Start() override;
    void Update(float secondsElapsed) override;
    void Stop() override;
    std::shared_ptr<InputDialog> ShowFileErrorPopup(const std::exception& ex) override;

    PathAction FileAction;
    bool ShowExtensions = false;
    /// With their dots; none lists every file, an empty list lists none.
    std::optional<std::vector<std::string>> AllowedExtensions;
    bool SelectFolders = false;
    std::string DefaultSaveName;
    std::shared_ptr<IStorageManager> StorageManager;
    bool ShowFolders = true;
    std::function<void()> RecoverFromFileError;

protected:
    IStorageManager& Storage() const;
    /// The entry at index, or none outside the listing.
    const FileMetadata* Entry(int index) const;
    /// Shows an error and answers false when the sanitised name is taken by something the
    /// listing leaves out (a link, which could lead outside the folder shown).
    bool CheckTypedName(const std::string& sanitized);
    void CloseSelector();

    std::vector<FileMetadata> files;
    std::string rootPath;
    std::string currentPath;
    std::shared_ptr<Dock> mainDock;
    std::shared_ptr<SwipeList> fileList;
    std::shared_ptr<DialogButton> saveButton;
    std::shared_ptr<DialogButton> backButton;
    std::shared_ptr<TextBlock> headerTextBlock;
    std::vector<std::string> backDirStack;
    bool canCreateFolders;
    bool isSaveMode = false;
    std::optional<std::string> nativePath;

private:
    static inline std::optional<bool> doNativeFileSelector;

    void DeleteTree(const std::string& folderPath);
};

}  // namespace Jexora
