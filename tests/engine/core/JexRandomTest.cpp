/*
 * Pins the random generator to exact sequences, so that a change in its step, in a formula or in
 * the number of draws shows up. The whole state is one 32-bit number that GetSeed reads and
 * SetSeed replaces. Most draws advance the object they are called on, but RandomVector3 and the
 * static GetRandomElement with a predicate use the game-wide JexGame::Random, which
 * SharedGenerator installs for the length of a test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/JexGame.h"
#include "engine/core/JexRandom.h"

using Jexora::JexRandom;

namespace {

/// Installs a game-wide generator for the draws that use it, and takes it away afterwards.
struct SharedGenerator {
    explicit SharedGenerator(std::uint32_t seed) { Jexora::JexGame::Random = std::make_shared<JexRandom>(seed); }
    ~SharedGenerator() { Jexora::JexGame::Random.reset(); }
    JexRandom& operator*() { return *Jexora::JexGame::Random; }
};

// A seed whose first step gives the state 4294967200, which Next() turns into exactly 1.
constexpr std::uint32_t seedBeforeOne = 1818212192;

}  // namespace

TEST(JexRandomTest, KnownSequence) {
    JexRandom random(1);
    // Each step multiplies the state by 16807 and keeps the low 32 bits. Next(100) scales the new
    // state: 282475249 / 2^32 * 100 is 6.57, so the draw is 6.
    const std::uint32_t states[] = {16807, 282475249, 1622647863, 3095271137u};
    const int draws[] = {0, 6, 37, 72};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(random.Next(100), draws[i]);
        EXPECT_EQ(random.GetSeed(), states[i]);
    }
    random.SetSeed(4294967295u);
    random.Next();
    // 4294967295 acts as -1 modulo 2^32, so the step gives 2^32 - 16807.
    EXPECT_EQ(random.GetSeed(), 4294950489u);
}

TEST(JexRandomTest, RangesAndTheZeroFixedPoint) {
    // Zero times anything stays zero, so this seed never leaves its state and Gaussian returns the
    // bare mean.
    JexRandom zero(0);
    EXPECT_EQ(zero.Next(), 0.0f);
    EXPECT_EQ(zero.Next(10), 0);
    EXPECT_EQ(zero.GetSeed(), 0u);
    EXPECT_EQ(zero.Gaussian(3, 2), 3.0f);

    JexRandom one(seedBeforeOne);
    // 4294967200 / 2^32 is just below 1, but the nearest float is 1 itself. A double can still
    // hold the difference, and an integer draw must still stay below its bound.
    EXPECT_EQ(one.Next(), 1.0f);
    one.SetSeed(seedBeforeOne);
    EXPECT_LT(one.NextDouble(), 1.0);
    one.SetSeed(seedBeforeOne);
    EXPECT_EQ(one.Next(10), 9);

    JexRandom random(7);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(random.Next(1), 0);
        EXPECT_EQ(random.Next(0), 0);
        // A negative bound mirrors the range: Next(-5) gives -4 to 0.
        int negative = random.Next(-5);
        EXPECT_TRUE(negative <= 0 && negative >= -4);
        float bracket = random.RandomBracket(10, 2);
        EXPECT_TRUE(bracket >= 8 && bracket <= 12);
        float ring = std::fabs(random.RandomBracket(0, 1, 2));
        EXPECT_TRUE(ring >= 1 && ring <= 2);
    }
}

TEST(JexRandomTest, DrawsFollowTheSeededSequence) {
    // Three draws each from seed 777, worked out from the generator's step and each formula.
    JexRandom bracket(777);
    // Each value takes two draws, distance then side. Seed 777 first draws 0.00304, so the
    // distance is 1 + 0.00304 * 2 = 1.00608; the second draw, 0.102, is below a half and adds it
    // to 10.
    for (float expected : {11.006081f, 7.8954644f, 8.0099545f})
        EXPECT_FLOAT_EQ(bracket.RandomBracket(10, 1, 3), expected);

    JexRandom gaussian(777);
    // The values fit the Box-Muller formula on one minus each draw: sqrt(-2 ln 0.99696) * sin(2 pi
    // * 0.89757) is -0.0468, and 5 - 2 * 0.0468 is 4.9063.
    for (float expected : {4.9063396f, 5.5736618f, 6.9021106f}) EXPECT_FLOAT_EQ(gaussian.Gaussian(5, 2), expected);

    JexRandom vector(777);
    for (JexMath::Vector2 expected :
         {JexMath::Vector2(1.6023245f, -1.2019682f), JexMath::Vector2(2.4860816f, 0.5774681f),
          JexMath::Vector2(1.4507180f, 2.0299151f)}) {
        // The first draw sets the length, 2.00304, and the second the angle, 0.6436 radians; Y is
        // negated, so a small angle points to negative Y.
        JexMath::Vector2 v = vector.RandomVector(2, 3);
        EXPECT_FLOAT_EQ(v.X, expected.X);
        EXPECT_FLOAT_EQ(v.Y, expected.Y);
    }

    JexRandom shuffle(777);
    std::vector<int> numbers = {1, 2, 3, 4, 5, 6, 7, 8};
    shuffle.RandomizeList(numbers);
    // Swapping runs from the back: the first draw picks index 0 of eight, which puts 1 in the last
    // place.
    EXPECT_EQ(numbers, (std::vector<int>{6, 7, 3, 2, 5, 4, 8, 1}));
    EXPECT_EQ(shuffle.GetSeed(), 191989263u) << "one draw for each of the seven swaps";
}

TEST(JexRandomTest, GaussianStaysFiniteWhenNextGivesOne) {
    // One minus a draw of 1 is 0, whose logarithm is infinite, so Gaussian has to keep that value
    // out.
    JexRandom random(seedBeforeOne);
    EXPECT_TRUE(std::isfinite(random.Gaussian(0, 1)));
}

TEST(JexRandomTest, VectorsHaveTheDrawnLength) {
    JexRandom random(3);
    for (int i = 0; i < 100; ++i) {
        float length = random.RandomVector(2, 3).Length();
        EXPECT_TRUE(length >= 2 - 1e-5f && length <= 3 + 1e-5f);
    }
    SharedGenerator shared(5);
    JexRandom own(9);
    std::uint32_t sharedBefore = (*shared).GetSeed();
    // Equal bounds fix the length at 4, while the direction still uses up draws of the shared
    // generator.
    JexMath::Vector3 v = own.RandomVector3(4, 4);
    EXPECT_NEAR(std::sqrt(v.LengthSquared()), 4.0f, 1e-5f);
    JexRandom replay(5);
    replay.Next();
    replay.Next();
    replay.Next();
    EXPECT_NE((*shared).GetSeed(), sharedBefore);
    EXPECT_EQ((*shared).GetSeed(), replay.GetSeed());  // three draws of the shared generator
}

TEST(JexRandomTest, GetRandomElement) {
    JexRandom random(1);
    std::vector<std::string> empty;
    EXPECT_EQ(random.GetRandomElement(empty), "");
    EXPECT_EQ(random.GetRandomElement(static_cast<const std::vector<std::string>*>(nullptr)), "");
    // With nothing to choose from, the default value comes back and no draw is spent.
    EXPECT_EQ(random.GetSeed(), 1u);
    std::vector<std::string> names = {"a", "b", "c"};
    EXPECT_EQ(random.GetRandomElement(names), "a");  // Next(3) on 16807 is 0

    std::vector<int> numbers = {1, 2, 3, 4, 5, 6};
    Jexora::JexGame::Random.reset();
    EXPECT_THROW(JexRandom::GetRandomElement(numbers, [](int n) { return n % 2 == 0; }), Jexora::InvalidOperation);
    SharedGenerator shared(1);
    EXPECT_EQ(JexRandom::GetRandomElement(numbers, [](int n) { return n > 10; }), 0);
    EXPECT_EQ((*shared).GetSeed(), 1u);  // nothing passed: nothing drawn
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(JexRandom::GetRandomElement(numbers, [](int n) { return n % 2 == 0; }) % 2, 0);
    }
}

TEST(JexRandomTest, RandomizeListShufflesInPlace) {
    JexRandom random(11);
    std::vector<int> one = {42};
    random.RandomizeList(one);
    EXPECT_EQ(random.GetSeed(), 11u);
    // A std::vector<bool> hands out proxies instead of references to its elements, so the swap has
    // to work with those too.
    std::vector<bool> flags = {true, false, false, false, false};
    random.RandomizeList(flags);
    EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 1);
    std::vector<int> numbers = {1, 2, 3, 4, 5, 6, 7, 8};
    random.RandomizeList(numbers);
    std::vector<int> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_THROW(random.RandomizeList(static_cast<std::vector<int>*>(nullptr)), Jexora::ArgumentError);
}
