/*
 * Loads tab-separated tables from string streams and checks what T returns for a source text. A
 * text without a usable translation comes back unchanged, and each load replaces the previous
 * table.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <string>

#include "engine/core/TR.h"

using Jexora::TR;

// The table is process-wide: the untranslated case comes first, before any test loads a table.
TEST(TRTest, TranslatesFromTheLoadedTable) {
    EXPECT_EQ(TR::T("Save As"), "Save As");

    // Mixes the line endings CR LF, LF and a lone CR, and adds a byte order mark, an extra column,
    // a blank translation and a line without a tab. The literal is split before "ck" because c
    // would be read as another hex digit.
    std::istringstream table(
        "\xEF\xBB\xBFYes\tJa\textra\r\n"
        "No\t   \n"
        "no tab here\n"
        "Are you sure you want to\\ndelete '{0}'?\tWirklich\\nl\xC3\xB6schen '{0}'?\r"
        " Back \t Zur\xC3\xBC"
        "ck \n"
        "Yes\tJawohl\n");
    TR::LoadTranslation(table);
    EXPECT_EQ(TR::T("Yes"), "Jawohl");  // the last line wins
    EXPECT_EQ(TR::T("yes"), "yes");
    EXPECT_EQ(TR::T("No"), "No");
    // A backslash followed by n in the table stands for a line break, in the source text as well
    // as in the translation.
    EXPECT_EQ(TR::T("Are you sure you want to\ndelete '{0}'?"), "Wirklich\nl\xC3\xB6schen '{0}'?");
    EXPECT_EQ(TR::T(" Back "),
              " Zur\xC3\xBC"
              "ck ");

    std::istringstream second("Cancel\tAbbrechen\n");
    TR::LoadTranslation(second);
    EXPECT_EQ(TR::T("Yes"), "Yes");
    EXPECT_EQ(TR::T("Cancel"), "Abbrechen");
}

TEST(TRTest, ATranslationOfOnlyUnicodeWhiteSpaceIsSkipped) {
    const std::string blanks[] = {"\xC2\xA0",     "\xE2\x80\x83", "\xE3\x80\x80", " \xC2\xA0\t\xE3\x80\x80 ",
                                  "\xE2\x80\xA8", "\xC2\x85"};
    std::string file;
    for (std::size_t i = 0; i < std::size(blanks); ++i) file += "Blank" + std::to_string(i) + "\t" + blanks[i] + "\n";
    // White space around real text does not make it blank, and it is kept untrimmed.
    file += "Kept\t\xC2\xA0x\xE3\x80\x80\n";
    std::istringstream table(file);
    TR::LoadTranslation(table);
    for (std::size_t i = 0; i < std::size(blanks); ++i) {
        std::string source = "Blank" + std::to_string(i);
        EXPECT_EQ(TR::T(source), source) << i;
    }
    EXPECT_EQ(TR::T("Kept"), "\xC2\xA0x\xE3\x80\x80");
}
