#pragma once
// A test of the whole game with the packaged content, over a user data folder of its own that is
// removed afterwards. Without the content the test is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "tests/launch/Folders.h"

namespace TestLaunch {

class UserDataTest : public ::testing::Test {
protected:
    /// The folder is named for `prefix` and the running test.
    explicit UserDataTest(std::string prefix) : prefix(std::move(prefix)) {}

    /// Derived fixtures call this first and return when IsSkipped().
    void SetUp() override {
        if (std::getenv("BROLLOVIA_CONTENT") == nullptr) GTEST_SKIP() << "BROLLOVIA_CONTENT does not name the content";
        userData = ScratchFolder(prefix + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override {
        if (!userData.empty()) std::filesystem::remove_all(userData);
    }

    std::string prefix;
    std::filesystem::path userData;
};

}  // namespace TestLaunch
