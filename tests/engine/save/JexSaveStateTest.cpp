/*
 * Exercises the static JexSaveState calls, which pass to whichever back end is current. The tests
 * cover the default back end, one swapped in later, and one that overrides almost nothing and so
 * relies on the base class. The current back end is shared static state, so the fixture resets it
 * around each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/save/JexSaveState.h"
#include "engine/save/StorageJexSaveState.h"
#include "engine/save/StreamJexSaveState.h"

using Jexora::JexSaveState;

namespace {
class JexSaveStateTest : public testing::Test {
protected:
    // Setting null makes the next use start with an empty default back end, so no keys carry over
    // between tests.
    void SetUp() override { JexSaveState::SetCurrentSaveState(nullptr); }
    void TearDown() override { JexSaveState::SetCurrentSaveState(nullptr); }
};

/// A back end with only the key test and the plain flag getter.
class FlagsOnly : public Jexora::JexSaveStateBase {
public:
    using JexSaveStateBase::GetBool;
    bool HasKey(const std::string& prefName) override { return prefName == "On"; }
    // This returns true for any key, so a false answer for "Off" can only come from the base class
    // asking HasKey first. The using-declaration is needed because this override would otherwise
    // hide the overload that takes a default.
    bool GetBool(const std::string&) override { return true; }
};
}  // namespace

TEST_F(JexSaveStateTest, StartsWithAnEmptyDefaultBackEnd) {
    EXPECT_NE(std::dynamic_pointer_cast<Jexora::StorageJexSaveState>(JexSaveState::CurrentSaveState()), nullptr);
    // A missing flag reads as false, but a missing integer asked for without a default throws
    // LookupError.
    EXPECT_FALSE(JexSaveState::GetBool("IntroSeen"));
    EXPECT_TRUE(JexSaveState::GetBool("IntroSeen", true));
    std::int32_t value = 5;
    EXPECT_FALSE(JexSaveState::TryGetInt("Score", value));
    // A failed TryGetInt leaves the caller's variable as it was.
    EXPECT_EQ(value, 5);
    EXPECT_THROW(JexSaveState::GetInt("Score"), Jexora::LookupError);
}

TEST_F(JexSaveStateTest, SettersChangeMemoryAndKeysCanBeDeleted) {
    JexSaveState::SetInt("Score", 3);
    EXPECT_TRUE(JexSaveState::HasKey("Score"));
    std::int32_t value = 0;
    EXPECT_TRUE(JexSaveState::TryGetInt("Score", value));
    EXPECT_EQ(value, 3);
    JexSaveState::DeleteKey("Score");
    EXPECT_FALSE(JexSaveState::HasKey("Score"));
    // Deleting a key that is already gone is not an error.
    JexSaveState::DeleteKey("Score");
    JexSaveState::SetFloat("Volume", 0.5f);
    JexSaveState::SetString("Name", "Brollo");
    JexSaveState::DeleteAll();
    EXPECT_FALSE(JexSaveState::HasKey("Volume"));
    EXPECT_FALSE(JexSaveState::HasKey("Name"));
}

TEST_F(JexSaveStateTest, ASwappedBackEndGetsEveryLaterCall) {
    JexSaveState::SetBool("Old", true);
    auto stream = std::make_shared<Jexora::StreamJexSaveState>();
    JexSaveState::SetCurrentSaveState(stream);
    // Swapping does not carry keys over from the previous back end.
    EXPECT_FALSE(JexSaveState::HasKey("Old"));
    JexSaveState::SetString("New", "x");
    EXPECT_EQ(stream->GetString("New"), "x");
    // The stream back end refuses Save and Load without arguments, and its exception passes
    // through the static call unchanged.
    EXPECT_THROW(JexSaveState::Save(), Jexora::NotSupported);
    EXPECT_THROW(JexSaveState::Load(), Jexora::NotSupported);
}

TEST_F(JexSaveStateTest, TheBaseBuildsDefaultsAndTryGettersOnOverrides) {
    auto flags = std::make_shared<FlagsOnly>();
    JexSaveState::SetCurrentSaveState(flags);
    EXPECT_TRUE(JexSaveState::GetBool("On"));
    EXPECT_FALSE(JexSaveState::GetBool("Off"));
    bool value = false;
    EXPECT_TRUE(JexSaveState::TryGetBool("On", value));
    EXPECT_TRUE(value);
    // Operations the back end does not override end in NotSupported, even for a key it reports as
    // present.
    EXPECT_THROW(JexSaveState::SetInt("On", 1), Jexora::NotSupported);
    EXPECT_THROW(JexSaveState::DeleteSaveData(), Jexora::NotSupported);
}
