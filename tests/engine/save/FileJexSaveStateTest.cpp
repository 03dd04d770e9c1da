/*
 * Saves settings to a text file, loads them back and deletes them, then breaks a save at each of
 * its system calls. FailingFileCalls supplies both the number of calls and the failures.
 */
#include <gtest/gtest.h>

#include "engine/save/FileJexSaveState.h"
#include "tests/engine/save/FailingFileCalls.h"
#include "tests/engine/save/SaveTestFolder.h"

using Jexora::FileJexSaveState;

TEST(FileJexSaveStateTest, SavesAndLoadsAFile) {
    SaveTestFolder folder;
    FileJexSaveState state;
    state.SaveFileName = (folder.Path / "state.txt").string();
    state.SetInt("Level", 4);
    state.Save();
    // An entry takes two lines: a type letter joined to the key, then the value.
    EXPECT_EQ(folder.Read("state.txt"), "ILevel\n4\n");
    state.SetInt("Level", 9);
    state.Load();
    EXPECT_EQ(state.GetInt("Level"), 4);
    state.DeleteSaveData();
    EXPECT_FALSE(folder.Has("state.txt"));
    // Deleting again and loading without a file are both allowed, and the state ends up empty.
    state.DeleteSaveData();
    state.Load();
    EXPECT_FALSE(state.HasKey("Level"));
}

TEST(FileJexSaveStateTest, LoadKeepsWhatWasReadBeforeDamage) {
    SaveTestFolder folder;
    // The value of B is not a number, so reading stops there and C is never reached. Z shows that
    // Load also drops values set beforehand.
    folder.Write("state.txt", "IA\n1\nIB\nbad\nIC\n3\n");
    FileJexSaveState state;
    state.SaveFileName = (folder.Path / "state.txt").string();
    state.SetInt("Z", 0);
    state.Load();
    EXPECT_TRUE(state.HasKey("A"));
    EXPECT_FALSE(state.HasKey("C"));
    EXPECT_FALSE(state.HasKey("Z"));
}

TEST(FileJexSaveStateTest, EachFailingStepLeavesTheOldFileOrTheNewOneAndThrows) {
    SaveTestFolder folder;
    FileJexSaveState state;
    state.SaveFileName = (folder.Path / "state.txt").string();
    state.SetString("Version", "new");
    FailingFileCalls failing;
    // No failure is set yet, so this clean save only counts the calls.
    state.Save();
    int steps = failing.calls;
    EXPECT_EQ(steps, 8);  // open, write, sync, close, rename, open folder, sync folder, close folder
    for (int failAt = 1; failAt <= steps; ++failAt) {
        // The old file is put back each round because a failure after the rename, calls 6 to 8,
        // leaves the new text in place although Save throws.
        folder.Write("state.txt", "SVersion\nold\n");
        failing.FailAt(failAt);
        EXPECT_THROW(state.Save(), std::filesystem::filesystem_error) << failAt;
        std::string text = folder.Read("state.txt");
        EXPECT_TRUE(text == "SVersion\nold\n" || text == "SVersion\nnew\n") << failAt << ": " << text;
        EXPECT_FALSE(folder.Has("state.txt.tmp")) << failAt;
    }
}
