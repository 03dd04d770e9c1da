/*
 * Checks the text format of StreamJexSaveState on string streams, with no platform or game behind
 * it. An entry takes two lines: a type letter joined to the key, then the value. The tests fill a
 * state through its setters or through LoadText, write it with Saved, and compare values, exact
 * text or the error type thrown. Number parsing and formatting are also tested directly through
 * the static functions the format rests on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>

#include "engine/core/Errors.h"
#include "engine/save/StreamJexSaveState.h"

using Jexora::StreamJexSaveState;

namespace {
std::string Saved(const StreamJexSaveState& state) {
    std::ostringstream out;
    state.SaveToStream(out);
    return out.str();
}

void LoadText(StreamJexSaveState& state, const std::string& text) {
    std::istringstream in(text);
    state.LoadFromStream(in);
}
}  // namespace

TEST(StreamJexSaveStateTest, ReadsTheTextFormat) {
    StreamJexSaveState state;
    LoadText(state,
             "\xEF\xBB\xBFIScore\r\n12\rIDepth\n-3\nFSpeed\n 1,234.5 \nXOld\nignored\nSTitle\nA  text \nI\n7\nSName");
    EXPECT_EQ(state.GetInt("Score"), 12);
    EXPECT_EQ(state.GetInt("Depth"), -3);
    EXPECT_EQ(state.GetFloat("Speed"), 1234.5f);
    EXPECT_FALSE(state.HasKey("Old"));
    EXPECT_EQ(state.GetString("Title"), "A  text ");
    EXPECT_EQ(state.GetInt(""), 7);
    // SName is the last line and has no value line. For a string that means a null value under an
    // existing key, not an error.
    EXPECT_TRUE(state.HasKey("Name"));
    EXPECT_EQ(state.GetString("Name"), std::nullopt);
    EXPECT_THROW(state.GetInt("Name"), Jexora::InvalidOperation);
}

TEST(StreamJexSaveStateTest, ADamagedEntryStopsTheReadingAndKeepsWhatCameBefore) {
    // In each case A comes before the damage and must survive it, while an entry after the damage
    // is not read. 2147483648 is one more than a 32-bit int holds. FEnd shows that a float, unlike
    // a string, may not lack its value line.
    const struct {
        const char* text;
        bool haveB;
    } cases[] = {
        {"IA\n1\nFSpeed\nabc\nIB\n2\n", false}, {"IA\n1\nIN\n12x\nIB\n2\n", false},
        {"IA\n1\n\n\nIB\n2\n", false},                                         // an empty tag line
        {"IA\n1\nIBig\n2147483648\n", false},   {"IA\n1\nIB\n2\nFEnd", true},  // a missing value line
    };
    for (const auto& c : cases) {
        StreamJexSaveState state;
        EXPECT_THROW(LoadText(state, c.text), Jexora::FormatError) << c.text;
        EXPECT_EQ(state.GetInt("A"), 1);
        EXPECT_EQ(state.HasKey("B"), c.haveB) << c.text;
    }
}

TEST(StreamJexSaveStateTest, LoadMergesAndTheLaterEntryWins) {
    StreamJexSaveState state;
    state.SetInt("Kept", 5);
    LoadText(state, "IScore\n1\nIScore\n2\n");
    // Both entries are read in file order and the second overwrites the first; Kept is not in the
    // text and so stays.
    EXPECT_EQ(state.GetInt("Score"), 2);
    EXPECT_EQ(state.GetInt("Kept"), 5);
}

TEST(StreamJexSaveStateTest, WritesInInsertionOrderAndSkipsNone) {
    StreamJexSaveState state;
    state.SetBool("HaveBread", true);
    state.SetFloat("F", 0.1f);
    state.SetString("Gone", std::nullopt);
    state.SetString("Name", "Brollo");
    state.SetInt("Seven", 7);
    // Gone leaves no trace between F and Name. HaveBread comes out like an integer, so the text
    // does not tell a bool from an int.
    EXPECT_EQ(Saved(state), "IHaveBread\n1\nFF\n0.1\nSName\nBrollo\nISeven\n7\n");
}

TEST(StreamJexSaveStateTest, FloatTextHasSevenSignificantDigits) {
    // Rounding to seven digits turns 12345678 into 1.234568E+07. The exponent form starts at 1E+07
    // on the large side, where 1234567 is still plain, and below 0.0001 on the small side; the
    // exponent has at least two digits.
    const std::pair<float, const char*> cases[] = {{0.1f, "0.1"},
                                                   {12345678.0f, "1.234568E+07"},
                                                   {1e7f, "1E+07"},
                                                   {1234567.0f, "1234567"},
                                                   {0.0001f, "0.0001"},
                                                   {0.00001f, "1E-05"},
                                                   {1.5e-6f, "1.5E-06"},
                                                   {-2.5f, "-2.5"},
                                                   {NAN, "NaN"},
                                                   {INFINITY, "Infinity"},
                                                   {-INFINITY, "-Infinity"},
                                                   {3.0f, "3"},
                                                   {1.0f / 3.0f, "0.3333333"}};
    for (auto [value, text] : cases) {
        EXPECT_EQ(StreamJexSaveState::FloatToText(value), text);
        // The round trip is compared as text because values would not match: NaN is unequal to
        // itself, and 1.234568E+07 parses to 12345680 and not 12345678.
        EXPECT_EQ(StreamJexSaveState::FloatToText(StreamJexSaveState::ParseFloat(text)), text);
    }
}

TEST(StreamJexSaveStateTest, NumberParsing) {
    EXPECT_EQ(StreamJexSaveState::ParseInt(" +42\t"), 42);
    EXPECT_EQ(StreamJexSaveState::ParseInt("-2147483648"), INT32_MIN);
    EXPECT_EQ(StreamJexSaveState::ParseFloat("-1e3"), -1000.0f);
    EXPECT_EQ(StreamJexSaveState::ParseFloat("1,000,000"), 1000000.0f);
    // Group commas are accepted for floats only, so "1,000" is refused here although ParseFloat
    // takes "1,000,000".
    for (const char* bad : {"", " ", "1.5", "+-1", "0x10", "1,000"}) {
        EXPECT_THROW(StreamJexSaveState::ParseInt(bad), Jexora::FormatError) << bad;
    }
    // The short form inf is refused; the word read back for an infinite value is Infinity, as
    // FloatToText writes it.
    for (const char* bad : {"", "abc", "1.2.3", "inf", "1,5e"}) {
        EXPECT_THROW(StreamJexSaveState::ParseFloat(bad), Jexora::FormatError) << bad;
    }
}

TEST(StreamJexSaveStateTest, KindsAndMismatches) {
    StreamJexSaveState state;
    state.SetBool("Flag", true);
    // A bool is stored as an integer, so both getters can read it. The value 2 is a valid integer
    // but does not count as true.
    EXPECT_EQ(state.GetInt("Flag"), 1);
    state.SetInt("Two", 2);
    EXPECT_FALSE(state.GetBool("Two"));
    EXPECT_THROW(state.GetFloat("Two"), Jexora::InvalidOperation);
    EXPECT_THROW(state.GetString("Two"), Jexora::InvalidOperation);
    state.SetFloat("Real", 1.5f);
    EXPECT_THROW(state.GetInt("Real"), Jexora::InvalidOperation);
    EXPECT_THROW(state.GetInt("Missing"), Jexora::LookupError);
    EXPECT_THROW(state.GetBool("Missing"), Jexora::LookupError);
    EXPECT_FALSE(state.GetBool("Missing", false));
    state.SetString("Flag", "now text");
    // Setting Flag as a string replaces the integer under the same key, leaving Flag, Two and
    // Real. The failed lookups of Missing added nothing.
    EXPECT_EQ(state.Prefs.size(), 3u);
    EXPECT_EQ(state.GetString("Flag"), "now text");
    // A type mismatch reaches a try-getter too once the key exists.
    std::int32_t value = 9;
    EXPECT_THROW(state.TryGetInt("Flag", value), Jexora::InvalidOperation);
}

TEST(StreamJexSaveStateTest, RefusesLineBreaksTheFormatCannotCarry) {
    StreamJexSaveState state;
    // Written out, this value would take two lines, and the second, "lines", would be read back as
    // the tag line of a new entry. A lone CR is refused as well because the reader takes it as a
    // line end.
    EXPECT_THROW(state.SetString("Name", "two\nlines"), Jexora::ArgumentError);
    EXPECT_THROW(state.SetInt("Bad\rKey", 1), Jexora::ArgumentError);
    // The check comes before the value is stored, so a refused set leaves no key behind.
    EXPECT_FALSE(state.HasKey("Name"));
}

TEST(StreamJexSaveStateTest, RoundTrip) {
    StreamJexSaveState state;
    state.SetBool("Door", true);
    state.SetInt("Coins", -17);
    state.SetFloat("Pi", 3.14159265f);
    state.SetString("Empty", "");
    state.SetString("Unicode", "K\xC3\xA4se");
    state.SetString("None", std::nullopt);
    StreamJexSaveState loaded;
    LoadText(loaded, Saved(state));
    EXPECT_TRUE(loaded.GetBool("Door"));
    EXPECT_EQ(loaded.GetInt("Coins"), -17);
    // The file carries seven digits, so the value that comes back is 3.141593 and not the one that
    // was set.
    EXPECT_EQ(loaded.GetFloat("Pi"), 3.141593f);
    // An empty string is written with a blank value line and survives, whereas a null string is
    // not written and its key is lost.
    EXPECT_EQ(loaded.GetString("Empty"), "");
    EXPECT_EQ(loaded.GetString("Unicode"), "K\xC3\xA4se");
    EXPECT_FALSE(loaded.HasKey("None"));
}
