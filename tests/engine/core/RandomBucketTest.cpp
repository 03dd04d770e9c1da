/*
 * Checks drawing without replacement: each entry comes up as often as its weight before the bucket
 * fills again. Choose takes an entry out of the ones still to draw and remembers it; Reset, or the
 * first draw from a used-up bucket, puts the remembered ones back. The generator is shared with
 * the caller, so fixed seeds give fixed sequences.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/BoolBucket.h"
#include "engine/core/RandomBucket.h"

using Jexora::JexRandom;
using Jexora::RandomBucket;

TEST(RandomBucketTest, EveryRunDrawsEachEntryByItsWeight) {
    RandomBucket<std::string> bucket(std::make_shared<JexRandom>(5));
    bucket.Add("A", 2).Add("B");
    for (int run = 0; run < 4; ++run) {
        std::vector<std::string> drawn(3);
        for (std::string& choice : drawn) choice = bucket.Choose();
        // The order within a run is random, so only the sorted contents can be compared.
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, (std::vector<std::string>{"A", "A", "B"}));
    }
}

TEST(RandomBucketTest, DrawsFollowTheSeededSequence) {
    // Seed 12345 draws the indices 0, 3, 2, 1, 0 from five entries; the refill takes the drawn
    // entries back in drawing order and the next run draws 2, 2, 1, 1, 0 from them.
    RandomBucket<std::string> bucket(std::make_shared<JexRandom>(12345));
    bucket.Add(std::vector<std::string>{"A", "B", "C", "D", "E"});
    std::vector<std::string> drawn;
    // A drawn entry leaves without reordering the rest: after A, index 3 of B, C, D, E is E. The
    // second run starts from A, E, D, C, B, so index 2 gives D.
    for (int i = 0; i < 10; ++i) drawn.push_back(bucket.Choose());
    EXPECT_EQ(drawn, (std::vector<std::string>{"A", "E", "D", "C", "B", "D", "E", "C", "B", "A"}));
}

TEST(RandomBucketTest, RefillHappensInTheDrawAfterTheLast) {
    RandomBucket<int> single(std::make_shared<JexRandom>(1));
    single.Add(7);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(single.Choose(), 7);
        EXPECT_EQ(single.ChooseCount(), 0);
        // TotalCount includes the drawn entries, ChooseCount only those still to be drawn.
        EXPECT_EQ(single.TotalCount(), 1);
    }
    RandomBucket<int> bucket(std::make_shared<JexRandom>(1));
    bucket.Add(1, 3);
    for (int i = 0; i < 3; ++i) bucket.Choose();
    EXPECT_EQ(bucket.ChooseCount(), 0);
    bucket.Choose();
    // The fourth draw first puts all three entries back and then takes one.
    EXPECT_EQ(bucket.ChooseCount(), 2);
}

TEST(RandomBucketTest, ResetAppendsDrawnEntriesInDrawingOrder) {
    RandomBucket<int> bucket(std::make_shared<JexRandom>(3));
    bucket.Add(std::vector<int>{1, 2, 3});
    int first = bucket.Choose();
    int second = bucket.Choose();
    bucket.Reset();
    EXPECT_EQ(bucket.ChooseCount(), 3);
    std::vector<int> all;
    for (int item : bucket.AllItems()) all.push_back(item);
    ASSERT_EQ(all.size(), 3u);
    // The undrawn entry stays in front, followed by the drawn ones.
    EXPECT_EQ(all[1], first);
    EXPECT_EQ(all[2], second);
    bucket.Clear();
    EXPECT_EQ(bucket.TotalCount(), 0);
    EXPECT_THROW(bucket.Choose(), Jexora::InvalidOperation);
}

TEST(RandomBucketTest, SharedGeneratorAndNoneEntries) {
    auto random = std::make_shared<JexRandom>(1);
    RandomBucket<std::optional<std::string>> bucket(random);
    bucket.Add(std::nullopt).Add(std::optional<std::string>("line"));
    bucket.SetSeed(99);
    // The bucket keeps the caller's generator rather than a copy, so seeding one seeds the other.
    EXPECT_EQ(random->GetSeed(), 99u);
    std::optional<std::string> a = bucket.Choose();
    std::optional<std::string> b = bucket.Choose();
    // std::nullopt is an entry like any other; two draws return it and the text once each.
    EXPECT_NE(a.has_value(), b.has_value());
}

TEST(RandomBucketTest, BoolBucketHoldsItsCounts) {
    Jexora::BoolBucket flags(std::make_shared<JexRandom>(4), 3, 1);
    int trues = 0;
    for (int i = 0; i < 4; ++i) trues += flags.Choose() ? 1 : 0;
    EXPECT_EQ(trues, 3);
    // Without counts the bucket holds two entries.
    EXPECT_EQ(Jexora::BoolBucket(std::make_shared<JexRandom>(4)).TotalCount(), 2);
}
