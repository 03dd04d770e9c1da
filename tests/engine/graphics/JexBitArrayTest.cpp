/*
 * Checks reading, writing and range of a bit array: index i is bit i % 8 of byte i / 8, so 0x80 in
 * byte 1 is index 15.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/graphics/JexBitArray.h"

using Jexora::JexBitArray;

TEST(JexBitArrayTest, BitsAreLeastSignificantFirst) {
    const std::uint8_t bytes[] = {0x01, 0x80};
    JexBitArray bits(bytes);
    EXPECT_EQ(bits.Length(), 16u);
    EXPECT_TRUE(bits.Get(0));
    EXPECT_FALSE(bits.Get(1));
    EXPECT_TRUE(bits.Get(15));
    bits.Set(15, false);
    EXPECT_FALSE(bits.Get(15));
    EXPECT_THROW(bits.Get(16), Jexora::ArgumentError);
}
