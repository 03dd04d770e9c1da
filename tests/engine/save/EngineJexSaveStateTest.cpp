/*
 * Stores settings through EngineJexSaveState on a headless platform with a temporary user data
 * folder, then switches platforms to show that values are reread from the saved file.
 */
#include <gtest/gtest.h>

#include "engine/save/EngineJexSaveState.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/engine/save/SaveTestFolder.h"

namespace {
class EngineJexSaveStateTest : public testing::Test {
public:
    EngineJexSaveStateTest() { Platform::SetCurrent(&platform); }
    // This body runs before the members are destroyed, so the current platform is cleared while
    // the object it points to still exists.
    ~EngineJexSaveStateTest() override { Platform::SetCurrent(nullptr); }

protected:
    // The folder must be declared before the platform, whose initializer reads its path.
    SaveTestFolder folder;
    Platform::HeadlessPlatform platform{Platform::HeadlessOptions{.UserDataFolder = folder.Path}};
};
}  // namespace

TEST_F(EngineJexSaveStateTest, ForwardsToTheSettingsStoreAndSurvivesANewStart) {
    Jexora::EngineJexSaveState state;
    state.SetBool("Music", true);
    state.SetFloat("Volume", 0.25f);
    state.SetString("Name", "two\nlines");
    state.SetInt("Two", 2);
    EXPECT_TRUE(state.GetBool("Music"));
    // A stored 2 does not read as true, whereas true itself is stored as the integer 1, as GetInt
    // shows further down.
    EXPECT_FALSE(state.GetBool("Two"));
    EXPECT_FALSE(state.GetBool("Absent", false));
    state.Save();
    EXPECT_TRUE(folder.Has("Settings"));

    // Another folder is another store; coming back reads the saved file afresh.
    {
        SaveTestFolder other;
        Platform::HeadlessPlatform second{Platform::HeadlessOptions{.UserDataFolder = other.Path}};
        Platform::SetCurrent(&second);
        EXPECT_FALSE(state.HasKey("Music"));
        // The first platform must be current again before the second one goes out of scope.
        Platform::SetCurrent(&platform);
    }
    EXPECT_EQ(state.GetFloat("Volume"), 0.25f);
    EXPECT_EQ(state.GetString("Name"), "two\nlines");
    EXPECT_EQ(state.GetInt("Music"), 1);
    state.DeleteKey("Music");
    EXPECT_FALSE(state.HasKey("Music"));
    state.DeleteSaveData();
    EXPECT_FALSE(state.HasKey("Volume"));
}
