/*
 * Runs StorageJexSaveState against files in a test folder and checks the exact text saved, the
 * copies kept of files it could not read, and the log lines. The fixture makes a headless platform
 * current and builds a game whose StorageManager points at the folder; a save state is constructed
 * without arguments and reaches both through that shared global state. Tests put bytes into the
 * folder or make file calls fail, then compare what Load, Save and DeleteSaveData leave on disk
 * and in memory.
 */
#include <gtest/gtest.h>

#include "engine/core/JexGame.h"
#include "engine/save/SimpleStorageManager.h"
#include "engine/save/StorageJexSaveState.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/engine/save/FailingFileCalls.h"
#include "tests/engine/save/SaveTestFolder.h"

using Jexora::StorageJexSaveState;

namespace {
class TestGame : public Jexora::JexGame {
public:
    TestGame() : JexGame(320, 200) {}
};

/// Reading fails while FailReads is set, as on a disk that reports an error.
class UnreadableStorage : public Jexora::SimpleStorageManager {
public:
    using SimpleStorageManager::OpenSaveFile;
    using SimpleStorageManager::SimpleStorageManager;

    // Only read-only opens fail; an open for writing still goes through. A save that leaves the
    // old file alone therefore does so by its own decision and not because the disk refused the
    // write.
    std::unique_ptr<std::iostream> OpenSaveFile(const std::string& filename, bool readOnly, bool truncate,
                                                bool useFileMap) override {
        if (readOnly && FailReads) {
            throw std::filesystem::filesystem_error("cannot read save file", filename,
                                                    std::make_error_code(std::errc::io_error));
        }
        return SimpleStorageManager::OpenSaveFile(filename, readOnly, truncate, useFileMap);
    }

    bool FailReads = true;
};

class StorageJexSaveStateTest : public testing::Test {
public:
    StorageJexSaveStateTest() {
        Platform::SetCurrent(&platform);
        game = std::make_unique<TestGame>();
        game->StorageManager = std::make_shared<Jexora::SimpleStorageManager>(folder.Path.string());
    }
    ~StorageJexSaveStateTest() override {
        // Members are destroyed after this body ends, when no platform is current any more, so the
        // game is released by hand first. This mirrors the constructor, which makes the platform
        // current before it builds the game.
        game.reset();
        Platform::SetCurrent(nullptr);
    }

protected:
    bool Logged(const std::string& start) const {
        for (const std::string& line : platform.LogLines()) {
            // Searching backwards from position 0 can match only at the very start of the line,
            // which makes this a prefix test.
            if (line.rfind(start, 0) == 0) return true;
        }
        return false;
    }

    // Must stay declared before the platform, whose initializer reads folder.Path; members are
    // initialized in declaration order.
    SaveTestFolder folder;
    Platform::HeadlessPlatform platform{Platform::HeadlessOptions{.UserDataFolder = folder.Path}};
    std::unique_ptr<TestGame> game;
};
}  // namespace

TEST_F(StorageJexSaveStateTest, SaveThenLoadThroughTheApplicationObject) {
    StorageJexSaveState state;
    state.Load();  // no file yet: empty, nothing reported
    EXPECT_TRUE(state.Prefs.empty());
    state.SetBool("HaveBread", true);
    state.SetString("Nothing", std::nullopt);
    state.Save();
    EXPECT_EQ(folder.Read("PlayerPrefs"), "IHaveBread\n1\n");
    StorageJexSaveState other;
    // Put in before the load to show that loading from storage replaces what is in memory, unlike
    // LoadFromStream, which merges.
    other.SetInt("Stale", 1);
    other.Load();
    EXPECT_TRUE(other.GetBool("HaveBread"));
    EXPECT_EQ(other.GetInt("HaveBread"), 1);
    EXPECT_FALSE(other.HasKey("Stale"));
    EXPECT_FALSE(other.HasKey("Nothing"));
    other.DeleteSaveData();
    EXPECT_FALSE(folder.Has("PlayerPrefs"));
    EXPECT_TRUE(other.HasKey("HaveBread"));  // memory stays

    StorageJexSaveState prefixed;
    prefixed.SavePrefix = "Slot2";
    EXPECT_EQ(prefixed.SaveFileName(), "Slot2PlayerPrefs");
}

TEST_F(StorageJexSaveStateTest, ADamagedFileIsKeptBeforeItIsOverwritten) {
    // Reading stops at Speed, whose value abc is no number: Good has been read by then and Lost is
    // never reached. Load reports this in the log and does not throw.
    folder.Write("PlayerPrefs", "IGood\n1\nFSpeed\nabc\nILost\n2\n");
    StorageJexSaveState state;
    state.Load();
    EXPECT_EQ(state.GetInt("Good"), 1);
    EXPECT_FALSE(state.HasKey("Lost"));
    EXPECT_TRUE(Logged("** "));
    // Loading alone makes no copy; the next save does, just before it replaces the file.
    EXPECT_FALSE(folder.Has("PlayerPrefs.damaged"));
    state.Save();
    EXPECT_EQ(folder.Read("PlayerPrefs.damaged"), "IGood\n1\nFSpeed\nabc\nILost\n2\n");
    EXPECT_EQ(folder.Read("PlayerPrefs"), "IGood\n1\n");
    // Kept once: a later save does not overwrite the kept copy.
    folder.Write("PlayerPrefs.damaged", "kept");
    state.Save();
    EXPECT_EQ(folder.Read("PlayerPrefs.damaged"), "kept");
}

TEST_F(StorageJexSaveStateTest, AnUnreadableFileIsKeptBeforeItIsOverwritten) {
    const std::string progress = "IHaveBread\n1\n";
    folder.Write("PlayerPrefs", progress);
    auto storage = std::make_shared<UnreadableStorage>(folder.Path.string());
    game->StorageManager = storage;
    StorageJexSaveState state;
    state.Load();
    EXPECT_TRUE(state.Prefs.empty());
    EXPECT_TRUE(Logged("** Reading PlayerPrefs failed"));
    state.SetInt("Fresh", 2);

    // While it still cannot be read it cannot be kept, so neither a save nor a delete replaces it.
    std::size_t logged = platform.LogLines().size();
    // Save catches the failure and logs one line, while DeleteSaveData lets the exception reach
    // the caller.
    state.Save();
    EXPECT_EQ(platform.LogLines().size(), logged + 1);
    EXPECT_THROW(state.DeleteSaveData(), std::filesystem::filesystem_error);
    EXPECT_EQ(folder.Read("PlayerPrefs"), progress);
    EXPECT_FALSE(folder.Has("PlayerPrefs.damaged"));

    storage->FailReads = false;
    // The state still remembers that its load failed, even after the refused save, so the first
    // save that can read the old file copies it before writing the new text.
    state.Save();
    EXPECT_EQ(folder.Read("PlayerPrefs.damaged"), progress);
    EXPECT_EQ(folder.Read("PlayerPrefs"), "IFresh\n2\n");
    folder.Write("PlayerPrefs.damaged", "kept");
    state.Save();
    EXPECT_EQ(folder.Read("PlayerPrefs.damaged"), "kept") << "kept once";
}

TEST_F(StorageJexSaveStateTest, EachFailingFileOperationLeavesTheOldSaveOrTheNewOne) {
    StorageJexSaveState state;
    state.SetInt("Version", 2);
    const std::string oldSave = "IVersion\n1\n";
    const std::string newSave = "IVersion\n2\n";
    FailingFileCalls failing;
    // This save succeeds and serves to count the file calls; the loop then fails call 1, call 2
    // and so on up to that count.
    state.Save();
    int steps = failing.calls;
    // Without a minimum, a hook that counted nothing would let the loop run zero times and the
    // test pass.
    ASSERT_GT(steps, 4);
    for (int failAt = 1; failAt <= steps; ++failAt) {
        // The old text is put back for each round, so a round that got as far as the new save
        // cannot hide a loss in the next one.
        folder.Write("PlayerPrefs", oldSave);
        failing.FailAt(failAt);
        std::size_t logged = platform.LogLines().size();
        EXPECT_NO_THROW(state.Save());
        std::string text = folder.Read("PlayerPrefs");
        // Both whole texts are acceptable, since the failing call may come before or after the
        // replacement. An empty, cut or mixed file is not.
        EXPECT_TRUE(text == oldSave || text == newSave) << failAt << ": " << text;
        ASSERT_EQ(platform.LogLines().size(), logged + 1) << failAt;
        EXPECT_EQ(platform.LogLines().back().rfind("** ", 0), 0u);
    }
}
