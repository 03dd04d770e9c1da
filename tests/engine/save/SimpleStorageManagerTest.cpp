/*
 * Runs SimpleStorageManager against a temporary folder, comparing what callers see with what is on
 * disk. The first tests cover file names, streams, folders and path limits without a numeric map.
 * The rest load the map, after which names become numbers on disk; changes mark the map and Update
 * writes it to filenames.dat. Several tests make a load or write fail and check that no number
 * already in use is given to another file.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/host/AppStore.h"
#include "engine/save/SaveFileStream.h"
#include "engine/save/SimpleStorageManager.h"
#include "tests/engine/save/FailingFileCalls.h"
#include "tests/engine/save/SaveTestFolder.h"

using Jexora::SimpleStorageManager;
namespace fs = std::filesystem;

namespace {
class SimpleStorageManagerTest : public testing::Test {
protected:
    // StoreType is static and changes how names are sanitized, so a test that sets it would
    // otherwise affect later ones.
    void TearDown() override { Jexora::AppStore::StoreType = Jexora::EAppStore::None; }

    void Write(const std::string& name, const std::string& bytes, bool truncate) {
        auto stream = storage.OpenSaveFile(name, false, truncate);
        *stream << bytes;
        // Closing here puts the bytes in the file before the helper returns. The cast to a
        // reference throws if the stream is of another type, where a pointer cast would give null.
        dynamic_cast<Jexora::SaveFileStream&>(*stream).Close();
    }
    // Directory listings come in no fixed order, so they are sorted before comparing.
    std::vector<std::string> Sorted(std::vector<std::string> names) {
        std::sort(names.begin(), names.end());
        return names;
    }

    // The folder is declared first because the manager's initializer reads its path.
    SaveTestFolder folder;
    SimpleStorageManager storage{folder.Path.string()};
};
}  // namespace

TEST_F(SimpleStorageManagerTest, SanitizeFilename) {
    EXPECT_EQ(storage.SanitizeFilename(std::nullopt), std::nullopt);
    EXPECT_EQ(storage.SanitizeFilename("a/b\\c"), "a_b_c");
    // Each control character becomes its own underscore, so the \r\n pair leaves two.
    EXPECT_EQ(storage.SanitizeFilename("tab\there\r\nend"), "tab_here__end");
    EXPECT_EQ(storage.SanitizeFilename("K\xC3\xA4se #1!"), "K\xC3\xA4se #1!");
    EXPECT_EQ(storage.SanitizeFilename(std::string(100, 'x'))->size(), 80u);
    // 79 plain characters and a character of two UTF-16 units: the cut keeps it out whole.
    EXPECT_EQ(storage.SanitizeFilename(std::string(79, 'x') + "\xF0\x9F\x98\x80"), std::string(79, 'x'));
    Jexora::AppStore::StoreType = Jexora::EAppStore::WiiU;
    // This store keeps letters, digits, spaces and hyphens here. The #, the colon, the ! and the
    // two-byte ä each turn into one underscore, four in all.
    EXPECT_EQ(storage.SanitizeFilename("My Level-2 #:!\xC3\xA4"), "My Level-2 ____");
}

TEST_F(SimpleStorageManagerTest, OpenSaveFileForWritingWithAndWithoutTruncation) {
    folder.Write("data", "0123456789");
    Write("data", "abcd", false);
    // Without truncation the write starts at the beginning and covers only the first four bytes;
    // the old tail stays.
    EXPECT_EQ(folder.Read("data"), "abcd456789");
    Write("data", "wxyz", true);
    EXPECT_EQ(folder.Read("data"), "wxyz");
    auto reading = storage.OpenSaveFile("data", true, false);
    std::string text;
    *reading >> text;
    EXPECT_EQ(text, "wxyz");
    EXPECT_THROW(storage.OpenSaveFile("missing", true, false), fs::filesystem_error);
    // Opening for writing does not create missing parent folders.
    EXPECT_THROW(storage.OpenSaveFile("no/such/folder/file", false, true), fs::filesystem_error);
}

TEST_F(SimpleStorageManagerTest, AStreamDroppedByAnErrorWritesNothing) {
    folder.Write("data", "old");
    try {
        auto stream = storage.OpenSaveFile("data", false, true);
        *stream << "half";
        // The stream is destroyed while the exception unwinds, which discards its text. Leaving
        // the next block normally stores the text without an explicit Close.
        throw std::runtime_error("failed midway");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(folder.Read("data"), "old");
    {
        auto stream = storage.OpenSaveFile("data", false, true);
        *stream << "whole";
    }
    EXPECT_EQ(folder.Read("data"), "whole");
}

TEST_F(SimpleStorageManagerTest, FilesAndFolders) {
    EXPECT_FALSE(storage.FileExists("a.txt"));
    Write("a.txt", "x", true);
    EXPECT_TRUE(storage.FileExists("a.txt"));
    storage.CreateDirectory("Saves/Deep");
    EXPECT_TRUE(storage.DirectoryExists("Saves/Deep"));
    EXPECT_FALSE(storage.FileExists("Saves"));
    Write("Saves/b.lvl", "y", true);
    Write("Saves/c.txt", "z", true);
    // The subfolder Deep is not listed among the files.
    EXPECT_EQ(Sorted(storage.GetFileNames("Saves")), (std::vector<std::string>{"b.lvl", "c.txt"}));
    EXPECT_EQ(storage.GetFileNames("Saves", "*.lvl"), (std::vector<std::string>{"b.lvl"}));
    EXPECT_EQ(storage.GetFileNames("Saves", "?.txt"), (std::vector<std::string>{"c.txt"}));
    EXPECT_EQ(storage.GetDirectoryNames("Saves"), (std::vector<std::string>{"Deep"}));
    EXPECT_THROW(storage.DeleteDirectory("Saves"), fs::filesystem_error);  // not empty
    EXPECT_THROW(storage.DeleteFile("Saves/Deep"), fs::filesystem_error);  // a folder, not a file
    storage.DeleteFile("Saves/b.lvl");
    // Deleting a file that is already gone is allowed, but deleting a path of the wrong kind
    // throws.
    storage.DeleteFile("Saves/b.lvl");
    storage.DeleteDirectory("Saves/Deep");
    EXPECT_THROW(storage.DeleteDirectory("Saves/c.txt"), fs::filesystem_error);
    storage.RenameDirectory("Saves", "Moved");
    EXPECT_TRUE(storage.FileExists("Moved/c.txt"));
    EXPECT_THROW(storage.GetFileNames("Nowhere"), fs::filesystem_error);
}

TEST_F(SimpleStorageManagerTest, PathsStayInsideTheBaseFolder) {
    EXPECT_THROW(storage.FileExists("/etc/passwd"), Jexora::ArgumentError);
    EXPECT_THROW(storage.OpenSaveFile("../outside", false, true), Jexora::ArgumentError);
    // This path climbs out although it starts inside: a and the first .. cancel, leaving ../b.
    EXPECT_THROW(storage.CreateDirectory("a/../../b"), Jexora::ArgumentError);
    EXPECT_FALSE(fs::exists(folder.Path.parent_path() / "outside"));
}

TEST_F(SimpleStorageManagerTest, ListingsSkipSymbolicLinks) {
    storage.CreateDirectory("Real");
    fs::create_directory_symlink(folder.Path / "Real", folder.Path / "Link");
    Write("file", "x", true);
    fs::create_symlink(folder.Path / "file", folder.Path / "fileLink");
    // An empty name lists the base folder itself. Both links have existing targets, so they are
    // left out for being links and not for being broken.
    EXPECT_EQ(storage.GetDirectoryNames(""), (std::vector<std::string>{"Real"}));
    EXPECT_EQ(storage.GetFileNames(""), (std::vector<std::string>{"file"}));
}

TEST_F(SimpleStorageManagerTest, NumericMapKeepsNumbersOnDisk) {
    storage.LoadNumericFileMap();
    storage.CreateDirectory("Saves");
    // Saves has taken number 0, so My Level becomes 1, and the extension stays readable on disk.
    Write("Saves/My Level.lvl", "data", true);
    EXPECT_TRUE(folder.Has("0/1.lvl"));
    folder.Write("0/9.lvl", "stranger");
    // No name belongs to 9, so that file is listed under its name on disk.
    EXPECT_EQ(Sorted(storage.GetFileNames("Saves")), (std::vector<std::string>{"9.lvl", "My Level.lvl"}));
    EXPECT_EQ(storage.GetDirectoryNames(""), (std::vector<std::string>{"Saves"}));
    // Asking about an absent name numbers it without marking the map.
    EXPECT_FALSE(storage.FileExists("Ghost"));
    EXPECT_EQ(storage.FileMap()->GetFileNumber("Ghost"), 2);
    storage.SetSuppressNumericMapSave(true);
    storage.Update(0);
    EXPECT_FALSE(folder.Has("filenames.dat"));
    // Suppression only puts the write off. The mark set by the earlier changes is still there, and
    // the next Update writes the whole map, Ghost included.
    storage.SetSuppressNumericMapSave(false);
    storage.Update(0);
    EXPECT_EQ(folder.Read("filenames.dat"), "0\tSaves\n1\tMy Level\n2\tGhost\n");
    // Folders are renamed by the names on disk.
    storage.RenameDirectory("0", "renamed");
    EXPECT_TRUE(folder.Has("renamed/1.lvl"));
}

TEST_F(SimpleStorageManagerTest, LoadingTheMapUsesAndRefreshesTheBackup) {
    folder.Write("filenames.bak", "4\tfromBackup\n");
    storage.LoadNumericFileMap();
    // With only the backup present, the map is taken from it.
    EXPECT_EQ(storage.FileMap()->GetFileNumber("fromBackup"), 4);
    EXPECT_EQ(storage.FileMap()->NextFileNumber(), 5);

    folder.Write("filenames.dat", "2\tmain\n");
    storage.LoadNumericFileMap();  // a second load opens the map file under its own name
    EXPECT_EQ(storage.FileMap()->GetFileNumber("main"), 2);
    // A successful load of the main file replaces the backup with the same content.
    EXPECT_EQ(folder.Read("filenames.bak"), "2\tmain\n");

    SaveTestFolder empty;
    SimpleStorageManager fresh(empty.Path.string());
    fresh.LoadNumericFileMap();
    // With neither file present the map starts empty and raises no error.
    EXPECT_EQ(fresh.FileMap()->NextFileNumber(), 0);
}

TEST_F(SimpleStorageManagerTest, ADamagedMapReachesTheCallerAndTheBackupIsNotRead) {
    // The backup is older than the damaged map: its next number, 1, is the number of "main".
    const std::string damaged = "0\tSaves\n1\tmain\nbroken\tline\n";
    folder.Write("filenames.dat", damaged);
    folder.Write("filenames.bak", "0\tSaves\n");
    // Falling back to the backup would give number 1 out again, and the next new file would land
    // on the one that belongs to main.
    EXPECT_THROW(storage.LoadNumericFileMap(), Jexora::FormatError);
    EXPECT_EQ(storage.FileMap(), nullptr);
    EXPECT_EQ(folder.Read("filenames.bak"), "0\tSaves\n");

    // A map loaded before stays in use.
    folder.Write("filenames.dat", "0\tSaves\n1\tmain\n");
    storage.LoadNumericFileMap();
    folder.Write("filenames.dat", damaged);
    EXPECT_THROW(storage.LoadNumericFileMap(), Jexora::FormatError);
    ASSERT_NE(storage.FileMap(), nullptr);
    // The failed load did not touch the map in use: 0 and 1 are taken, so 2 is still next.
    EXPECT_EQ(storage.FileMap()->NextFileNumber(), 2);
}

TEST_F(SimpleStorageManagerTest, AMapThatFailsToLoadIsNeverWrittenOver) {
    // The map in use keeps writing to its own file, not to the damaged one that failed to load.
    folder.Write("filenames.dat", "0\tSaves\n");
    storage.LoadNumericFileMap();
    const std::string damaged = "0\tLevels\n1\tmine\nbroken\tline\n";
    folder.Write("other.dat", damaged);
    EXPECT_THROW(storage.LoadNumericFileMap("other.dat"), Jexora::FormatError);
    // This adds a name and marks the map, so the Update that follows has something to write.
    storage.CreateDirectory("Levels");
    storage.Update(0);
    EXPECT_EQ(folder.Read("other.dat"), damaged);
    EXPECT_EQ(folder.Read("filenames.dat"), "0\tSaves\n1\tLevels\n");
}

TEST_F(SimpleStorageManagerTest, AFailedMapWriteKeepsTheMapMarkedAndReachesTheCaller) {
    storage.LoadNumericFileMap();
    storage.CreateDirectory("Saves");
    {
        FailingFileCalls failing;
        // The first call of the atomic write, the open, fails, so no file appears. The block ends
        // before the retry because the destructor of the helper restores the real system calls.
        failing.FailAt(1);
        EXPECT_THROW(storage.Update(0), fs::filesystem_error);
    }
    EXPECT_FALSE(folder.Has("filenames.dat"));
    storage.Update(0);  // the next frame tries again
    EXPECT_EQ(folder.Read("filenames.dat"), "0\tSaves\n");
}

TEST_F(SimpleStorageManagerTest, AMarkWithNoMapLoadedFailsOnceNotEveryFrame) {
    // This call only sets the mark; the error comes from Update, which does the writing. The mark
    // is cleared here, unlike after a failed disk write, since trying again without a map could
    // not succeed.
    storage.SaveNumericFileMap();
    EXPECT_THROW(storage.Update(0), Jexora::InvalidOperation);
    EXPECT_NO_THROW(storage.Update(0));
    EXPECT_FALSE(folder.Has("filenames.dat"));
}

TEST_F(SimpleStorageManagerTest, AFailedBackupRefreshKeepsTheMapThatWasRead) {
    folder.Write("filenames.dat", "0\tSaves\n1\tmain\n");
    folder.Write("filenames.bak", "0\tSaves\n");
    {
        FailingFileCalls failing;
        // Reading the map does not use these calls, so the first one to fail belongs to the backup
        // write.
        failing.FailAt(1);
        EXPECT_THROW(storage.LoadNumericFileMap(), fs::filesystem_error);
    }
    EXPECT_EQ(folder.Read("filenames.bak"), "0\tSaves\n");
    // The map is in use although the load threw, so names and numbers already read are not lost.
    ASSERT_NE(storage.FileMap(), nullptr);
    EXPECT_EQ(storage.FileMap()->GetFileNumber("main"), 1);
    // A new name takes a number no file on disk has yet.
    storage.CreateDirectory("Saves");
    folder.Write("0/1.lvl", "main level");
    Write("Saves/New.lvl", "new level", true);
    EXPECT_EQ(folder.Read("0/1.lvl"), "main level");
    // New gets 2 because main holds 1. Numbering from the older backup would have given it 1 and
    // overwritten the main level.
    EXPECT_EQ(folder.Read("0/2.lvl"), "new level");
}
