/*
 * Feeds short layout texts through RoomLayouts::Parse and Store, then compares the stored string
 * or the SourceError that comes back. Both tests go through StoreOf, so a mistake counts as caught
 * whether parsing or storing throws.
 */
#include <gtest/gtest.h>

#include <string>

#include "tools/content/RoomLayouts.h"
#include "tools/content/SourceError.h"
#include "tools/content/SourceFile.h"

using BrolloContent::RoomLayouts;
using BrolloContent::SourceError;
using BrolloContent::SourceFile;

namespace {

std::string StoreOf(const std::string& text) {
    return RoomLayouts::Store(RoomLayouts::Parse(SourceFile::FromText(text, "rooms/layouts.txt")));
}

TEST(RoomLayoutsTest, StoresEachRoomAsOneTextKeyInTheOrderGiven) {
    const std::string store = StoreOf(
        "# comment\n"
        "room Kitchen\n"
        "  Fridge 42 45\n"
        "\n"
        "  Table 100 45\n"
        "room Empty\n"
        "room Hallway\n"
        "  LinenCloset 64 29\n");
    // A room becomes an "S" line with its name, then a line of TYPE-X-Y entries joined by commas.
    // The room without furniture still gets its second line, left empty.
    EXPECT_EQ(store, "SKitchen\nFridge-42-45,Table-100-45\nSEmpty\n\nSHallway\nLinenCloset-64-29\n");
}

TEST(RoomLayoutsTest, MistakesStopTheBuildWithTheirLine) {
    struct Case {
        const char* Text;
        int Line;
        const char* Reason;
    };
    const Case cases[] = {
        {"  Fridge 1 2\n", 1, "before the first room"},
        {"room Kitchen\n  Fridge 1\n", 2, "TYPE X Y"},
        {"room Kitchen\n  Fridge one 2\n", 2, "whole number"},
        {"room Kitchen\n  Fridge -1 2\n", 2, "negative"},
        {"room Kitchen\n  Fridge-Door 1 2\n", 2, "not a class name"},
        {"room Kitchen\nroom Kitchen\n", 2, "twice"},
        {"kitchen\n", 1, "room NAME"},
    };
    for (const Case& c : cases) {
        try {
            StoreOf(c.Text);
            // ADD_FAILURE records the failure without throwing, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.Text;
        } catch (const SourceError& error) {
            EXPECT_EQ(error.Line, c.Line) << c.Text;
            EXPECT_NE(error.Reason.find(c.Reason), std::string::npos) << error.Reason;
        }
    }
}

}  // namespace
