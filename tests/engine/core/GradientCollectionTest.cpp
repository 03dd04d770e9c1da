/*
 * Checks that a gradient blends linearly between the two stops around a position, holds the end
 * values outside them, and refuses to answer while it is empty.
 */
#include <gtest/gtest.h>

#include "engine/core/GradientCollection.h"

namespace {
struct Level {
    float value = 0;
    // Blends from this stop's value towards the next one's, with lerp running from 0 to 1.
    Level LerpTo(const Level& end, float lerp) const { return {value + (end.value - value) * lerp}; }
};
}  // namespace

TEST(GradientCollectionTest, BlendsBetweenNeighboursAndHoldsAtTheEnds) {
    Jexora::GradientCollection<Level> gradient;
    EXPECT_THROW(gradient.GetGradientValue(0), Jexora::InvalidOperation);
    gradient.push_back({0.0f, {10}});
    EXPECT_EQ(gradient.GetGradientValue(-1).value, 10);
    EXPECT_EQ(gradient.GetGradientValue(0).value, 10);
    gradient.push_back({1.0f, {20}});
    gradient.push_back({3.0f, {0}});
    // Position 2 lies halfway between the stops at 1 and 3, so 20 + (0 - 20) * 0.5 gives 10.
    const std::pair<float, float> cases[] = {{-1, 10}, {0, 10}, {0.5f, 15}, {1, 20}, {2, 10}, {3, 0}, {7, 0}};
    for (auto [position, expected] : cases) EXPECT_EQ(gradient.GetGradientValue(position).value, expected) << position;
}
