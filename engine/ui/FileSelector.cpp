/*
 * Browses the folders of a storage manager in a popup and hands the chosen or typed path to
 * FileAction. currentPath is the folder on show and backDirStack holds the folders to go back to.
 * Entering or leaving a folder runs UpdateListing, which refills files and then the visible list
 * in the same order, so a row's index is also an index into files. The selector closes before the
 * action runs. When DoNativeFileSelector is true no widgets are built, which is why the methods
 * test their widget pointers for null.
 */
#include "engine/ui/FileSelector.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/TR.h"
#include "engine/graphics/JexFont.h"
#include "engine/host/AppStore.h"
#include "engine/input/JexInputManager.h"
#include "engine/save/IStorageManager.h"
#include "engine/save/SaveDataHandle.h"
#include "engine/ui/DialogButton.h"
#include "engine/ui/Dock.h"
#include "engine/ui/HorizontalStack.h"
#include "engine/ui/JexUI.h"
#include "engine/ui/NinePatch.h"
#include "engine/ui/Panel.h"
#include "engine/ui/SwipeList.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/VerticalStack.h"

namespace Jexora {

namespace {

// False without an input manager, so code that runs after a true result may use
// JexGame::InputManager directly.
bool WasClicked(const char* name) { return JexGame::InputManager && JexGame::InputManager->WasClicked(name); }

// Adds a slash only where one is missing: "Saves" and "Saves/" with "a" both give "Saves/a", while
// an empty path gives plain "a".
std::string Join(const std::string& path, const std::string& name) {
    if (name.empty()) return path;
    if (path.empty() || path.back() == '/') return path + name;
    return path + "/" + name;
}

/// The extension with its dot, from the last dot; none for a name ending in its dot.
std::string ExtensionOf(const std::string& name) {
    // "a.tar.gz" gives ".gz". The dot has to stay in the result, because GetFiles cuts the name by
    // this length and DeleteFile appends the extension as it is.
    std::size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || dot + 1 == name.size()) return "";
    return name.substr(dot);
}

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    // The sizes are compared first because std::equal with three iterators would read past the end
    // of a shorter b. The casts keep negative char values away from tolower, where they are
    // undefined.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Replaces the first "{0}" only and does not scan the inserted value, so a file name that itself
// contains "{0}" appears unchanged.
std::string Format(std::string text, const std::string& value) {
    std::size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

}  // namespace

// Decided on the first call and then kept, so a later change of StoreType has no effect on the
// answer.
bool FileSelector::DoNativeFileSelector() {
    if (!doNativeFileSelector) doNativeFileSelector = AppStore::StoreType == EAppStore::None;
    return *doNativeFileSelector;
}

std::string FileSelector::SanitizeFilename(const std::string& filename) {
    JexGame& game = JexGame::Require("FileSelector");
    if (!game.StorageManager) throw InvalidOperation("FileSelector::SanitizeFilename needs a storage manager");
    // A name the storage manager gives no result for becomes empty, which Save and CreateFolder
    // take as nothing to do. Dots are replaced afterwards: "my.save" coming back from the manager
    // ends as "my_save", so a typed name cannot bring its own extension.
    std::string name = game.StorageManager->SanitizeFilename(filename).value_or("");
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}

FileSelector::FileSelector(const std::string& headerText, bool canCreateFolders)
    : PopupGameState(JexGame::Require("FileSelector").GetImage("PopupOutline")),
      StorageManager(JexGame::Require("FileSelector").StorageManager),
      canCreateFolders(canCreateFolders) {
    // The base class and StorageManager are set up even so; what stays null is the widgets.
    if (DoNativeFileSelector()) return;
    const float s = JexUI::DefaultScale();
    const auto pixelScale = static_cast<float>(JexGame::PixelScale);
    const JexColor grey(100, 100, 100, 255);

    auto panel = std::make_shared<Panel>();
    panel->BackgroundColor = grey;
    panel->HorizontalAlignment = EHorizontalAlignment::Stretch;
    panel->VerticalAlignment = EVerticalAlignment::Stretch;
    SetElement(panel);
    mainDock = std::make_shared<Dock>();
    panel->Children().push_back(mainDock);

    auto stack = std::make_shared<VerticalStack>();
    stack->DrawInReverse = true;
    stack->HorizontalAlignment = EHorizontalAlignment::Stretch;
    stack->VerticalAlignment = EVerticalAlignment::Stretch;
    mainDock->Children().push_back(stack);

    auto header = std::make_shared<VerticalStack>();
    header->BackgroundColor = grey;
    header->HorizontalAlignment = EHorizontalAlignment::Stretch;
    header->HorizontalPadding = 5 * s;
    header->VerticalPadding = 5 * s;
    headerTextBlock = std::make_shared<TextBlock>(headerText);
    header->Children().push_back(headerTextBlock);
    auto buttons = std::make_shared<HorizontalStack>();
    buttons->HorizontalAlignment = EHorizontalAlignment::Right;
    buttons->Greedy = true;
    buttons->ChildSpacing = 2 * pixelScale;
    saveButton = std::make_shared<DialogButton>("SaveAs", TR::T("Save As"));
    saveButton->SetVisible(isSaveMode);
    buttons->Children().push_back(saveButton);
    if (canCreateFolders)
        buttons->Children().push_back(std::make_shared<DialogButton>("NewFolder", TR::T("New Folder")));
    backButton = std::make_shared<DialogButton>("MenuBack", TR::T("Back"));
    backButton->SetVisible(false);
    buttons->Children().push_back(backButton);
    buttons->Children().push_back(std::make_shared<DialogButton>("Cancel", TR::T("Cancel")));
    header->Children().push_back(buttons);
    stack->Children().push_back(header);

    auto separator = std::make_shared<NinePatch>("Separator");
    separator->HorizontalAlignment = EHorizontalAlignment::Stretch;
    separator->Height = 2 * pixelScale;
    stack->Children().push_back(separator);

    fileList = std::make_shared<SwipeList>();
    fileList->TextColor = JexColor::White;
    fileList->SelectAction = [this](int index) { FileSelected(index); };
    fileList->HoldAction = [this](int index) { ShowContextMenu(index); };
    // The pointer form of any_cast yields null for an item of another type instead of throwing,
    // and such a row shows an empty text.
    fileList->ItemTextForm = [](const std::any& item) {
        const auto* entry = std::any_cast<FileMetadata>(&item);
        return entry ? entry->ToString() : std::string();
    };
    const float rowHeight = fileList->Font ? static_cast<float>(fileList->Font->RowHeight()) : 0.0f;
    // A row is two text lines high and the offset is half the space left over: with a scale of 1
    // and a font row of 20, the item is 40 high and its text starts at 10.
    fileList->ItemHeight = s * rowHeight * 2;
    fileList->ItemYOffset = (fileList->ItemHeight - s * rowHeight) * 0.5f;
    fileList->HorizontalAlignment = EHorizontalAlignment::Stretch;
    fileList->VerticalAlignment = EVerticalAlignment::Stretch;
    stack->Children().push_back(fileList);
}

void FileSelector::SetIsSaveMode(bool value) {
    // Stored even when there is no button, so the mode can be set whether or not the widgets were
    // built.
    isSaveMode = value;
    if (saveButton) saveButton->SetVisible(value);
}

void FileSelector::SetHeaderText(const std::string& value) {
    if (!headerTextBlock) return;
    headerTextBlock->SetText(value);
    JexGame::RequestLayout();
}

void FileSelector::SetRootPath(const std::string& root, const std::string& relativePath) {
    rootPath = root;
    currentPath = root;
    backDirStack.clear();
    // Despite its name, relativePath has to begin with the root itself. Otherwise the selector
    // stays at the root with an empty back stack.
    if (relativePath.empty() || relativePath.compare(0, root.size(), root) != 0) return;
    // The root must end at a folder boundary: "Saves" does not hold "SavesOld/x".
    bool atBoundary =
        root.empty() || root.back() == '/' || relativePath.size() == root.size() || relativePath[root.size()] == '/';
    if (!atBoundary) return;
    // Enters the remaining folders one by one so that Back can retrace them. With root "Saves/"
    // and path "Saves/a/b", the rest is "a/b", the current folder ends as "Saves/a/b" and the
    // stack holds "Saves/" and "Saves/a".
    std::string rest = relativePath.substr(root.size());
    std::size_t start = 0;
    while (true) {
        std::size_t end = rest.find('/', start);
        PushPath(Join(currentPath, rest.substr(start, end == std::string::npos ? std::string::npos : end - start)));
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

void FileSelector::PushPath(const std::string& path) {
    // The old folder must be stored before currentPath is overwritten, or Back would return to the
    // folder just entered.
    backDirStack.push_back(currentPath);
    currentPath = path;
    UpdateListing();
}

IStorageManager& FileSelector::Storage() const {
    if (!StorageManager) throw InvalidOperation("FileSelector needs a storage manager");
    return *StorageManager;
}

// Gives null for an index outside the listing. The pointer leads into files, so it must not be
// used after UpdateListing or ClearFiles has run.
const FileMetadata* FileSelector::Entry(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= files.size()) return nullptr;
    return &files[static_cast<std::size_t>(index)];
}

void FileSelector::UpdateListing() {
    ClearFiles();
    try {
        GetFiles();
    } catch (const std::exception& error) {
        ShowFileErrorPopup(error);
    }
    // Runs after a failure too: entries gathered before the error are still shown, and the Back
    // button is brought up to date.
    DisplayFiles();
}

void FileSelector::ClearFiles() {
    files.clear();
    // Empties the visible list together with files, so no row is left whose index points to
    // nothing.
    if (fileList) fileList->SetItems(nullptr);
}

void FileSelector::GetFiles() {
    IStorageManager& storage = Storage();
    for (const std::string& name : storage.GetFileNames(currentPath)) {
        std::string extension = ExtensionOf(name);
        // Without AllowedExtensions every file passes; with an empty list none does. The wanted
        // extensions need their dot: ".sav" accepts "x.SAV", but "sav" does not.
        if (AllowedExtensions) {
            bool allowed =
                std::any_of(AllowedExtensions->begin(), AllowedExtensions->end(),
                            [&](const std::string& wanted) { return EqualsIgnoringCase(wanted, extension); });
            if (!allowed) continue;
        }
        // With extensions hidden, "slot1.sav" is stored as "slot1" and ".sav", so FilePath alone
        // no longer names the file on storage.
        std::string shown = ShowExtensions ? name : name.substr(0, name.size() - extension.size());
        files.push_back({shown, extension, false});
    }
    if (!ShowFolders) return;
    for (const std::string& name : storage.GetDirectoryNames(currentPath)) files.push_back({name, "", true});
}

void FileSelector::DisplayFiles() {
    if (backButton) backButton->SetVisible(!backDirStack.empty());
    JexGame::RequestLayout();
    // Sorting must come before the items are built, because the list reports row numbers that
    // Entry looks up in files.
    std::stable_sort(files.begin(), files.end(),
                     [](const FileMetadata& a, const FileMetadata& b) { return a.CompareTo(b) < 0; });
    if (!fileList) return;
    auto items = std::make_shared<SwipeList::ItemList>();
    for (const FileMetadata& entry : files) items->emplace_back(entry);
    fileList->SetItems(std::move(items));
}

void FileSelector::FileSelected(int index) {
    JexGame::PlayInterfaceSound("MenuSelect");
    SelectFile(index);
}

void FileSelector::SelectFile(int index) {
    const FileMetadata* entry = Entry(index);
    if (entry == nullptr) return;
    // Join builds a new string before PushPath runs, which matters because PushPath refills files
    // and leaves entry dangling.
    if (entry->IsDirectory)
        PushPath(Join(currentPath, entry->FilePath));
    else
        DoFileAction(index);
}

void FileSelector::CloseSelector() { JexGame::Require("FileSelector").PopGameState(); }

void FileSelector::DoFileAction(int index) {
    const FileMetadata* entry = Entry(index);
    if (entry == nullptr) return;
    // Tested before the selector closes, so a missing action throws with the selector still open.
    if (!FileAction) throw InvalidOperation("FileSelector: no FileAction for the chosen file");
    // Copied first: closing the selector may release it.
    PathAction action = FileAction;
    std::string path = Join(currentPath, entry->FilePath);
    CloseSelector();
    action(path);
}

void FileSelector::SaveAs() {
    JexGame::Require("FileSelector")
        .GetKeyboardInput(TR::T("File Name"), TR::T("Please enter the name of the file to save"), DefaultSaveName,
                          [this](const std::string& text, const std::any& userData) { Save(text, userData); }, {});
}

bool FileSelector::CheckTypedName(const std::string& sanitized) {
    // Sanitising leaves no separator or dot, so the name stays in the folder; but links are left
    // out of the listing, and a name that exists without being listed is one.
    std::string path = Join(currentPath, sanitized);
    // Asks the storage again instead of searching files, where entries may be filtered out by
    // extension or have the extension cut off. A name that does not exist yet passes, and so does
    // an existing one that the storage lists.
    IStorageManager& storage = Storage();
    bool refused = (storage.FileExists(path) && !Contains(storage.GetFileNames(currentPath), sanitized)) ||
                   (storage.DirectoryExists(path) && !Contains(storage.GetDirectoryNames(currentPath), sanitized));
    if (refused) ShowContinuePopup(Format(TR::T("The name '{0}' cannot be used."), sanitized));
    return !refused;
}

void FileSelector::Save(const std::string& name, const std::any& userData) {
    std::string sanitized = SanitizeFilename(name);
    if (sanitized.empty()) return;
    try {
        // The check queries the storage, so its errors become a popup here. A missing FileAction
        // is tested outside the try and goes to the caller as an exception.
        if (!CheckTypedName(sanitized)) return;
    } catch (const std::exception& error) {
        ShowFileErrorPopup(error);
        return;
    }
    if (!FileAction) throw InvalidOperation("FileSelector: no FileAction for the saved name");
    PathAction action = FileAction;
    std::string path = Join(currentPath, sanitized);
    CloseSelector();
    action(path);
}

void FileSelector::CreateFolder() {
    JexGame::Require("FileSelector")
        .GetKeyboardInput(TR::T("Folder Name"), "", "",
                          [this](const std::string& text, const std::any& userData) { CreateFolder(text, userData); },
                          {});
}

void FileSelector::CreateFolder(const std::string& name, const std::any& userData) {
    std::string sanitized = SanitizeFilename(name);
    if (sanitized.empty()) return;
    try {
        if (!CheckTypedName(sanitized)) return;
        std::string path = Join(currentPath, sanitized);
        // CheckTypedName accepts a folder that is listed, so a duplicate has to be caught here,
        // before CreateDirectory.
        if (Storage().DirectoryExists(path)) {
            ShowContinuePopup(TR::T("A folder by that name already exists."));
            return;
        }
        Storage().CreateDirectory(path);
        // Rebuilds the listing so that the new folder appears in its sorted place.
        UpdateListing();
    } catch (const std::exception& error) {
        ShowFileErrorPopup(error);
    }
}

void FileSelector::DeleteFileWithPrompt(int index) {
    const FileMetadata* entry = Entry(index);
    if (entry == nullptr) return;
    // Copied because the answer comes later: by then the listing may have been rebuilt, and an
    // index or pointer could mean another file.
    FileMetadata file = *entry;
    ShowPopup(Format(TR::T("Are you sure you want to\ndelete '{0}'?"), file.FilePath),
              {DialogInput("Continue", TR::T("Yes"), [this, file] { DeleteFile(file); }),
               DialogInput("MenuBack", TR::T("No"))});
}

void FileSelector::DeleteFile(const FileMetadata& file) {
    try {
        // Puts back the extension that GetFiles cut off: "slot1" and ".sav" become "slot1.sav".
        // When extensions are shown, FilePath already has it.
        std::string name = ShowExtensions ? file.FilePath : file.FilePath + file.FileExtension;
        // Lives until the end of the try block, so it is held during the deletion and let go
        // before an error popup or the new listing.
        std::shared_ptr<SaveDataHandle> reservation;
        if (AppStore::StoreType == EAppStore::WiiU) reservation = JexGame::Require("FileSelector").ReserveSaveData(0);
        Storage().DeleteFile(Join(currentPath, name));
    } catch (const std::exception& error) {
        ShowFileErrorPopup(error);
    }
    UpdateListing();
}

void FileSelector::DeleteFolderWithPrompt(int index) {
    const FileMetadata* entry = Entry(index);
    if (entry == nullptr) return;
    std::string name = entry->FilePath;
    ShowPopup(Format(TR::T("Are you sure you want to delete folder\n'{0}' and all of its contents?"), name),
              {DialogInput("Continue", TR::T("Yes"), [this, name] { DeleteFolderRecursively(name); }),
               DialogInput("MenuBack", TR::T("No"))});
}

void FileSelector::DeleteFolderRecursively(const std::string& name) {
    std::shared_ptr<SaveDataHandle> reservation;
    if (AppStore::StoreType == EAppStore::WiiU) reservation = JexGame::Require("FileSelector").ReserveSaveData(0);
    // One reservation covers the whole tree. DeleteFolder handles its own errors, so the release
    // and the new listing below also follow a failed deletion.
    DeleteFolder(Join(currentPath, name));
    reservation.reset();
    UpdateListing();
}

void FileSelector::DeleteFolder(const std::string& folderPath) {
    try {
        // Caught here and not inside the recursion, so a failure at any depth ends the whole
        // deletion with a single popup.
        DeleteTree(folderPath);
    } catch (const std::exception& error) {
        ShowFileErrorPopup(error);
    }
}

// Works from the inside out, so a folder is removed after its contents. For "a" holding file "y"
// and folder "b" with file "x", the order is a/b/x, a/b, a/y, a. An exception stops it midway, and
// what was deleted by then stays deleted.
void FileSelector::DeleteTree(const std::string& folderPath) {
    IStorageManager& storage = Storage();
    for (const std::string& folder : storage.GetDirectoryNames(folderPath)) DeleteTree(Join(folderPath, folder));
    for (const std::string& file : storage.GetFileNames(folderPath)) storage.DeleteFile(Join(folderPath, file));
    storage.DeleteDirectory(folderPath);
}

std::shared_ptr<InputDialog> FileSelector::ShowFileErrorPopup(const std::exception& ex) {
    return PopupGameState::ShowFileErrorPopup(ex, [this] {
        // Copied to a local before closing, since closing may release the selector and its members
        // with it.
        std::function<void()> recover = RecoverFromFileError;
        CloseSelector();
        if (recover) recover();
    });
}

void FileSelector::Start() {
    if (DoNativeFileSelector()) return;
    PopupGameState::Start();
    // Lists the folder chosen beforehand: SetRootPath with the root alone sets the path without
    // reading it.
    UpdateListing();
}

void FileSelector::Stop() {
    if (DoNativeFileSelector()) return;
    PopupGameState::Stop();
}

void FileSelector::Update(float secondsElapsed) {
    PopupGameState::Update(secondsElapsed);
    // While a popup is open the selector ignores clicks. The "No" answers share the name
    // "MenuBack" with the Back button, so one click could otherwise do both.
    if (DoNativeFileSelector() || PopupCount() > 0) return;
    if (saveButton && saveButton->Visible() && WasClicked("SaveAs")) {
        JexGame::PlayInterfaceSound("MenuSelect");
        SaveAs();
    }
    if (canCreateFolders && WasClicked("NewFolder")) {
        JexGame::PlayInterfaceSound("MenuSelect");
        CreateFolder();
    }
    if (WasClicked("MenuBack")) {
        JexGame::PlayInterfaceSound("MenuBack");
        // With no folder left to return to, "MenuBack" closes the selector, even though the Back
        // button is hidden then.
        if (backDirStack.empty()) {
            CloseSelector();
            JexGame::InputManager->ClearPressed();
            // Leaves at once, so that a "Cancel" click in the same frame cannot pop a second game
            // state.
            return;
        }
        currentPath = backDirStack.back();
        backDirStack.pop_back();
        UpdateListing();
    }
    if (WasClicked("Cancel")) {
        JexGame::PlayInterfaceSound("MenuBack");
        CloseSelector();
        JexGame::InputManager->ClearPressed();
    }
}

}  // namespace Jexora
