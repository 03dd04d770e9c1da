#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/TR.h"

using Jexora::TR;

// One test: the table is process-wide, and the untranslated case must run before any load.
TEST(TRTest, TranslatesFromTheLoadedTable) {
    EXPECT_EQ(TR::T("Save As"), "Save As");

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
    EXPECT_EQ(TR::T("Are you sure you want to\ndelete '{0}'?"), "Wirklich\nl\xC3\xB6schen '{0}'?");
    EXPECT_EQ(TR::T(" Back "),
              " Zur\xC3\xBC"
              "ck ");

    std::istringstream second("Cancel\tAbbrechen\n");
    TR::LoadTranslation(second);
    EXPECT_EQ(TR::T("Yes"), "Yes");
    EXPECT_EQ(TR::T("Cancel"), "Abbrechen");
}
