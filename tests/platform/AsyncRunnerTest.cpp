/*
 * Runs one blocked job and 200 short ones on an AsyncRunner, and checks that finished threads do
 * not pile up.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "platform/common/AsyncRunner.h"

namespace Platform {
namespace {

TEST(AsyncRunner, FinishedThreadsAreJoinedAsNewOnesStart) {
    AsyncRunner runner;
    std::atomic<int> ran = 0;
    // Keeps the first job working through the loop, so one long job must not hold up the joining
    // of the others.
    std::atomic<bool> release = false;
    runner.Run(
        [&] {
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        },
        nullptr);
    std::string error;
    for (int i = 0; i < 200; ++i) {
        runner.Run(
            [&, i] {
                ++ran;
                if (i == 0) throw std::runtime_error("failed");
            },
            [&](const char* what) { error = what; });
        while (ran < i + 1) std::this_thread::yield();
    }
    // The one still working and the last few to finish; the others were joined.
    EXPECT_LE(runner.Kept(), 10u);
    // JoinAll has to wait for the first job, which ends only once this is set.
    release = true;
    runner.JoinAll();
    EXPECT_EQ(runner.Kept(), 0u);
    EXPECT_EQ(ran, 200);
    EXPECT_EQ(error, "failed");
}

}  // namespace
}  // namespace Platform
