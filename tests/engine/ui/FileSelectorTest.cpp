/*
 * Runs the file selector against a real folder tree on disk and checks what it lists, opens,
 * saves, creates and deletes. TestSelector opens up protected state and turns rows and buttons
 * into screen points that the harness can tap. SelectorFixture roots the storage manager in the
 * test folder, so paths like Levels/Maps are relative to it, and puts a Home state under the
 * selector. Choosing a file or cancelling pops back to Home, which is how the tests tell that it
 * closed. Listing options are set before Show, or followed by UpdateListing, so that the listing
 * reflects them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/save/SimpleStorageManager.h"
#include "engine/ui/DialogButton.h"
#include "engine/ui/FileSelector.h"
#include "engine/ui/ListUIElement.h"
#include "engine/ui/SwipeList.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UIElementWrapper.h"
#include "engine/ui/UIGameState.h"
#include "tests/engine/save/SaveTestFolder.h"
#include "tests/engine/ui/UITestSupport.h"

using namespace Jexora;
using namespace Jexora::Testing;
namespace fs = std::filesystem;

namespace {

/// Every text in the element tree, one line each.
void CollectText(const std::shared_ptr<UIElement>& element, std::string& out) {
    if (!element) return;
    if (auto block = std::dynamic_pointer_cast<TextBlock>(element)) out += block->Text() + "\n";
    // The casts are separate tests, not a chain, so an element that is both a text and a container
    // gives its own text and then that of its children.
    if (auto list = std::dynamic_pointer_cast<ListUIElement>(element))
        for (const auto& child : list->Children()) CollectText(child, out);
    if (auto wrapper = std::dynamic_pointer_cast<UIElementWrapper>(element)) CollectText(wrapper->Child(), out);
}

class TestSelector : public FileSelector {
public:
    using FileSelector::FileSelector;
    // Centre height of row i: with a list top of 100 and rows 40 high, row 2 gives 100 + 40 * 2.5
    // = 200. It reads the layout, so a step must have run after the selector was shown.
    JexMath::Vector2 Row(int i) const {
        const UILayout& cl = fileList->ContentLayout();
        return {cl.Offset.X + 40, cl.Offset.Y + fileList->ItemHeight * (static_cast<float>(i) + 0.5f)};
    }
    JexMath::Vector2 SaveButton() const { return saveButton->ContentLayout().Center(); }
    /// The centre of the header button for that input name.
    JexMath::Vector2 Button(const std::string& name) const {
        std::shared_ptr<TouchButton> found = Find(Element(), name);
        return found ? found->ContentLayout().Center() : JexMath::Vector2{-1, -1};
    }
    // Depth-first search where the first match wins. A button with another name is not a dead end:
    // it falls through to the container checks, since the wanted one may sit inside it.
    static std::shared_ptr<TouchButton> Find(const std::shared_ptr<UIElement>& element, const std::string& name) {
        if (!element) return nullptr;
        if (auto button = std::dynamic_pointer_cast<TouchButton>(element); button && button->Name == name)
            return button;
        if (auto list = std::dynamic_pointer_cast<ListUIElement>(element))
            for (const auto& child : list->Children())
                if (auto found = Find(child, name)) return found;
        if (auto wrapper = std::dynamic_pointer_cast<UIElementWrapper>(element)) return Find(wrapper->Child(), name);
        return nullptr;
    }
    bool BackShown() const { return backButton->Visible(); }
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        for (const FileMetadata& entry : files) names.push_back(entry.ToString());
        return names;
    }
    std::string PopupText() const {
        std::string text;
        for (const auto& popup : popups) CollectText(popup, text);
        return text;
    }
    // Takes the place of the real menu and notes the row index, so a hold can be checked without a
    // menu covering the list.
    void ShowContextMenu(int index) override { Held.push_back(index); }
    std::vector<int> Held;
};

struct SelectorFixture : testing::Test {
    SelectorFixture() {
        // The packaged font is already drawn at three times its art size.
        JexUI::SetDefaultScale(1);
        h.Game().StorageManager = std::make_shared<SimpleStorageManager>(folder.Path.string());
        fs::create_directories(folder.Path / "Levels" / "Maps");
        fs::create_directories(folder.Path / "Levels" / "Attic");
        folder.Write("Levels/b.txt", "b");
        folder.Write("Levels/a.LVL", "a");
        folder.Write("Levels/Maps/cave.lvl", "c");
        Selector = std::make_shared<TestSelector>("Pick a level", true);
        Selector->FileAction = [this](const std::string& path) { Chosen.push_back(path); };
    }
    // Home must be current before Files is pushed, or closing would have nothing to return to. The
    // two steps let the new state be laid out before a test asks for Row or a button centre.
    void Show(const std::string& root = "Levels") {
        Selector->SetRootPath(root);
        // The selector closes itself by popping back to the state under it.
        h.Game().AddGameState("Home", std::make_shared<UIGameState>(std::make_shared<UIElement>()));
        h.Game().SetGameState("Home");
        h.Game().AddGameState("Files", Selector);
        h.Game().PushGameState("Files");
        h.Step(2);
    }
    bool IsOpen() { return h.Game().CurrentGameState() == Selector; }

    UIHarness h;
    SaveTestFolder folder;
    std::shared_ptr<TestSelector> Selector;
    std::vector<std::string> Chosen;
};

}  // namespace

TEST(FileMetadataTest, TextFormAndOrder) {
    EXPECT_EQ((FileMetadata{"Maps", "", true}).ToString(), "-> Maps");
    EXPECT_EQ((FileMetadata{"cave", ".lvl", false}).ToString(), "cave");
    EXPECT_LT((FileMetadata{"z", "", true}).CompareTo({"a", "", false}), 0);
    // Case is ignored: by plain character codes 'B' (66) would come before 'a' (97).
    EXPECT_LT((FileMetadata{"apple", "", false}).CompareTo({"Banana", "", false}), 0);
    EXPECT_EQ((FileMetadata{"x", "", false}).CompareTo({"x", "", false}), 0);
}

TEST_F(SelectorFixture, BrowsesFoldersFirstAndChoosesAFile) {
    Show();
    EXPECT_EQ(Selector->Listed(), (std::vector<std::string>{"-> Attic", "-> Maps", "a", "b"}));
    EXPECT_FALSE(Selector->BackShown());

    h.Tap(Selector->Row(1));  // into Maps
    EXPECT_EQ(Selector->CurrentPath(), "Levels/Maps");
    EXPECT_EQ(Selector->Listed(), (std::vector<std::string>{"cave"}));
    h.Step();
    EXPECT_TRUE(Selector->BackShown());

    h.Tap(Platform::Key::Escape);  // back to the root
    EXPECT_EQ(Selector->CurrentPath(), "Levels");
    EXPECT_FALSE(Selector->BackShown());
    EXPECT_TRUE(IsOpen());

    h.Step();
    // Rows count folders too: Attic is 0 and Maps is 1, so row 2 is the file a.LVL.
    h.Tap(Selector->Row(2));
    EXPECT_EQ(Chosen, std::vector<std::string>{"Levels/a"});  // no extension when they are hidden
    EXPECT_FALSE(IsOpen());
}

TEST_F(SelectorFixture, FiltersByExtensionIgnoringCase) {
    Selector->AllowedExtensions = std::vector<std::string>{".lvl"};
    Selector->ShowExtensions = true;
    Show();
    EXPECT_EQ(Selector->Listed(), (std::vector<std::string>{"-> Attic", "-> Maps", "a.LVL"}));

    // An empty list admits no file at all, whereas a list left unset lets both files through in
    // the browsing test.
    Selector->AllowedExtensions = std::vector<std::string>{};
    Selector->ShowFolders = true;
    Selector->UpdateListing();
    EXPECT_EQ(Selector->Listed(), (std::vector<std::string>{"-> Attic", "-> Maps"}));
}

TEST_F(SelectorFixture, RootMatchesWholeFolderNames) {
    Selector->SetRootPath("Levels", "Levels/Maps");
    EXPECT_EQ(Selector->CurrentPath(), "Levels/Maps");
    EXPECT_EQ(Selector->BackDepth(), 2u);  // the root is entered once more by the separator
    // Lev is a prefix of the text Levels/Maps but not one of its folders, so the start path is
    // dropped and browsing begins at the root with no steps to go back.
    Selector->SetRootPath("Lev", "Levels/Maps");
    EXPECT_EQ(Selector->CurrentPath(), "Lev");
    EXPECT_EQ(Selector->BackDepth(), 0u);
}

TEST_F(SelectorFixture, BackAtTheRootAndCancelClose) {
    Show();
    h.Tap(Platform::Key::Escape);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(Chosen.empty());
}

TEST_F(SelectorFixture, SavesUnderATypedName) {
    Selector->SetIsSaveMode(true);
    Selector->DefaultSaveName = "untitled";
    Show();
    h.Tap(Selector->SaveButton());
    EXPECT_EQ(h.platform.Input().TextEntryText(), "untitled");
    // The typed name replaces the default, and its dot becomes an underscore, so the part after it
    // does not end up as an extension.
    h.platform.FinishTextEntry("my.level");
    h.Step(2);
    EXPECT_EQ(Chosen, std::vector<std::string>{"Levels/my_level"});
    EXPECT_FALSE(IsOpen());
}

TEST_F(SelectorFixture, TypedNamesAreJudgedAfterSanitising) {
    // Separators and dots are gone once sanitised, so none of these can leave the folder.
    const struct {
        // A separator, colon or dot becomes one underscore each: in a/../b the four characters
        // between the letters give a____b.
        const char* typed;
        const char* name;
    } cases[] = {{"C:stuff", "C_stuff"}, {"/x", "_x"}, {"a/../b", "a____b"}, {"..", "__"}};
    Show();
    for (const auto& c : cases) {
        Chosen.clear();
        Selector->Save(c.typed, {});
        EXPECT_EQ(Chosen, std::vector<std::string>{std::string("Levels/") + c.name}) << c.typed;
        h.Game().PushGameState("Files");  // saving closed the selector
        h.Step(2);
        // Save only passed the path to FileAction, which records it, so no file of that name
        // blocks the new folder.
        Selector->CreateFolder(c.typed, {});
        EXPECT_EQ(Selector->PopupText(), "") << c.typed;
        EXPECT_TRUE(fs::is_directory(folder.Path / "Levels" / c.name)) << c.typed;
    }
}

TEST_F(SelectorFixture, TypedNamesCannotReachALink) {
    fs::create_directories(folder.Path / "Outside");
    fs::create_directory_symlink(folder.Path / "Outside", folder.Path / "Levels" / "Link");
    folder.Write("Outside/secret", "s");
    fs::create_symlink(folder.Path / "Outside" / "secret", folder.Path / "Levels" / "FileLink");
    Show();
    for (const char* typed : {"Link", "FileLink"}) {
        Selector->Save(typed, {});
        EXPECT_NE(Selector->PopupText().find("cannot be used"), std::string::npos) << typed;
        // Popups are cleared between the two calls, or the next PopupText would still hold this
        // message and the check would pass by itself.
        Selector->CloseAllPopups();
        Selector->CreateFolder(typed, {});
        EXPECT_NE(Selector->PopupText(), "") << typed;
        Selector->CloseAllPopups();
    }
    EXPECT_TRUE(Chosen.empty());
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(folder.Read("Outside/secret"), "s");
    // A count of one means that only secret is there: neither call made anything through the
    // folder link.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path / "Outside"), fs::directory_iterator()), 1);
    EXPECT_EQ(Selector->Listed().size(), 4u);  // the links are not listed
}

TEST_F(SelectorFixture, MakesFoldersThroughTheKeyboard) {
    Show();
    h.ClearSounds();
    h.Tap(Selector->Button("NewFolder"));
    EXPECT_EQ(h.Played("MenuSelect"), 1);
    h.platform.FinishTextEntry("Worlds");
    h.Step(2);
    EXPECT_TRUE(fs::is_directory(folder.Path / "Levels" / "Worlds"));
    EXPECT_EQ(Selector->Listed().front(), "-> Attic");
    EXPECT_EQ(Selector->Listed().size(), 5u);

    Selector->CreateFolder("Maps", {});
    EXPECT_NE(Selector->PopupText().find("A folder by that name already exists."), std::string::npos);
    EXPECT_EQ(Selector->Listed().size(), 5u);
}

TEST_F(SelectorFixture, DeletesFilesAndFoldersAfterAPrompt) {
    folder.Write("Levels/Maps/deep.lvl", "d");
    fs::create_directories(folder.Path / "Levels" / "Maps" / "Sub");
    folder.Write("Levels/Maps/Sub/x.lvl", "x");
    Show();
    h.TouchDown(1, Selector->Row(3));  // a hold on "b"
    // At 60 frames a second this is about 1.3 s, long enough to count as a hold rather than a tap,
    // which would choose the file.
    h.Step(80);
    h.TouchUp(1, Selector->Row(3));
    h.Step();
    EXPECT_EQ(Selector->Held, std::vector<int>{3});

    Selector->DeleteFileWithPrompt(3);
    EXPECT_NE(Selector->PopupText().find("delete 'b'?"), std::string::npos);
    h.Tap(Platform::Key::Escape);  // "No"
    EXPECT_TRUE(folder.Has("Levels/b.txt"));
    // Refusing changed nothing, so index 3 still means b. Indices are positions in the current
    // listing and can shift after a deletion.
    Selector->DeleteFileWithPrompt(3);
    h.Tap(Platform::Key::Enter);  // "Yes"
    EXPECT_FALSE(folder.Has("Levels/b.txt"));
    EXPECT_EQ(Selector->Listed(), (std::vector<std::string>{"-> Attic", "-> Maps", "a"}));

    // Maps holds files and a filled subfolder, so the deletion has to be recursive. The folder
    // rows kept their places when b went, as files come after them.
    Selector->DeleteFolderWithPrompt(1);
    EXPECT_NE(Selector->PopupText().find("'Maps' and all of its contents?"), std::string::npos);
    h.Tap(Platform::Key::Enter);
    EXPECT_FALSE(fs::exists(folder.Path / "Levels" / "Maps"));
    EXPECT_EQ(Selector->Listed(), (std::vector<std::string>{"-> Attic", "a"}));
    EXPECT_TRUE(IsOpen());
}

TEST_F(SelectorFixture, AListingErrorShowsAPopupThatClosesTheSelector) {
    int recovered = 0;
    Selector->RecoverFromFileError = [&] { ++recovered; };
    Show("Missing");
    EXPECT_NE(Selector->PopupText().find("An error occured"), std::string::npos);
    // With no folder to browse, accepting the message closes the selector itself and calls the
    // recovery action once.
    h.Tap(Platform::Key::Enter);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(recovered, 1);
}

TEST(FileSelectorNative, NativeModeBuildsNothingAndSkipsTheWidgets) {
    UIHarness h;
    SaveTestFolder folder;
    h.Game().StorageManager = std::make_shared<SimpleStorageManager>(folder.Path.string());
    fs::create_directories(folder.Path / "Saves" / "A");
    // The switch is static and would carry over into later tests, so it goes back to false at the
    // end. The inner block destroys the selector while native mode is still on.
    FileSelector::SetDoNativeFileSelector(true);
    {
        FileSelector selector("x", true);
        selector.SetRootPath("Saves", "Saves/A");
        EXPECT_EQ(selector.CurrentPath(), "Saves/A");
        selector.SetIsSaveMode(true);
        selector.SetHeaderText("y");
        EXPECT_EQ(selector.Element(), nullptr);
    }
    FileSelector::SetDoNativeFileSelector(false);
}
