/*
 * Checks the two-way map between file names and the numbers that stand for them, stored as lines
 * of number, tab and name. The tests read maps from text, translate whole paths, delete and add
 * names, and save again. Throughout, a number belongs to one name, and numbers grow without being
 * handed out twice.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Errors.h"
#include "engine/save/NumericFileMap.h"

using Jexora::NumericFileMap;

namespace {
NumericFileMap Read(const std::string& text) {
    std::istringstream in(text);
    return NumericFileMap::FromStream(in);
}
}  // namespace

TEST(NumericFileMapTest, ReadsLinesAndContinuesNumbering) {
    // The line without a tab is skipped and the third column ignored. New numbers continue after
    // the largest one read, so 7 is followed by 8.
    NumericFileMap map = Read("3\ta\nno tab here\n7\tb\textra\n");
    EXPECT_EQ(map.NextFileNumber(), 8);
    EXPECT_EQ(map.GetFilename(3), "a");
    EXPECT_EQ(map.GetFileNumber("b"), 7);
    EXPECT_EQ(Read("").NextFileNumber(), 0);
    // A line that has a tab but no valid number before it is damage, not something to skip.
    EXPECT_THROW(Read("3\ta\nx\tb\n"), Jexora::FormatError);
}

TEST(NumericFileMapTest, AMapThatIsNotOneToOneIsDamaged) {
    // Either way one numbered file would become unreachable and a write would go to a third file.
    for (const char* text : {"0\ta\n1\ta\n", "0\ta\n0\tb\n", "0\ta\n1\tb\n0\tb\n"}) {
        // In the last text, 0 already belongs to a and b already has 1, so the third line
        // conflicts on both sides.
        EXPECT_THROW(Read(text), Jexora::FormatError) << text;
    }
    NumericFileMap repeated = Read("0\ta\n1\tb\n0\ta\n");  // one pair twice is still one to one
    EXPECT_EQ(repeated.GetFileNumber("a"), 0);
    EXPECT_EQ(repeated.GetFilename(1), "b");
}

TEST(NumericFileMapTest, TranslatesPathsBothWays) {
    NumericFileMap map;
    map.AddFile("Saves");
    map.AddFile("My Level");
    // Each part of the path is translated on its own, and the extension is set aside and put back:
    // "My Level" is 1, which gives "1.lvl".
    EXPECT_EQ(map.PathToNumberString("Saves/My Level.lvl", false), "0/1.lvl");
    EXPECT_EQ(map.ToFilenameString("0/1"), "Saves/My Level");
    // With false an unknown name stays as it is; with true, below, it is added under the next
    // number, 2.
    EXPECT_EQ(map.PathToNumberString("Saves/Other.lvl", false), "0/Other.lvl");
    EXPECT_FALSE(map.ContainsFilename("Other"));
    EXPECT_EQ(map.PathToNumberString("Saves/Other.lvl", true), "0/2.lvl");
    EXPECT_EQ(map.NextFileNumber(), 3);
    EXPECT_TRUE(map.ContainsNumberString("2"));
    EXPECT_FALSE(map.ContainsNumberString("two"));
    // Text that is not a number gives an empty result, while an unknown integer throws
    // LookupError.
    EXPECT_EQ(map.GetFilename("two"), std::nullopt);
}

TEST(NumericFileMapTest, DeleteKeepsNumbersFromBeingReused) {
    NumericFileMap map;
    map.AddFile("a");
    map.DeleteFile("a");
    EXPECT_FALSE(map.ContainsNumber(0));
    EXPECT_THROW(map.DeleteFile("a"), Jexora::LookupError);
    EXPECT_THROW(map.GetFilename(0), Jexora::LookupError);
    map.AddFile("b");
    // Number 0 stays retired, so a file still on disk under 0 cannot be taken for b.
    EXPECT_EQ(map.GetFileNumber("b"), 1);
}

TEST(NumericFileMapTest, SavesInInsertionOrderAndReadsBack) {
    NumericFileMap map;
    for (const char* name : {"zeta", "alpha", "mid"}) map.AddFile(name);
    std::ostringstream out;
    map.Save(out);
    // Lines follow the order of adding, not the alphabet.
    EXPECT_EQ(out.str(), "0\tzeta\n1\talpha\n2\tmid\n");
    NumericFileMap back = Read(out.str());
    EXPECT_EQ(back.GetFileNumber("mid"), 2);
    EXPECT_EQ(back.NextFileNumber(), 3);
}

TEST(NumericFileMapTest, RefusesANewNameOnceTheLargestNumberIsTaken) {
    constexpr int largest = 2147483647;
    NumericFileMap full = Read("2147483647\tlast\n");
    EXPECT_THROW(full.AddFile("new"), Jexora::InvalidOperation);
    // Saves is itself a new name, so translation already fails at the first part.
    EXPECT_THROW(full.PathToNumberString("Saves/new.lvl", true), Jexora::InvalidOperation);
    EXPECT_EQ(full.GetFilename(largest), "last");
    EXPECT_FALSE(full.ContainsFilename("new"));

    NumericFileMap nearlyFull = Read("2147483646\ta\n");
    // One number is still free: 2147483646 + 1 is the largest int. Only the name after that is
    // refused, and the refusal must leave b in place.
    nearlyFull.AddFile("b");
    EXPECT_EQ(nearlyFull.GetFileNumber("b"), largest);
    EXPECT_THROW(nearlyFull.AddFile("c"), Jexora::InvalidOperation);
    EXPECT_EQ(nearlyFull.GetFilename(largest), "b");
}
