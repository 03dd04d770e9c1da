/*
 * Checks how popup dialogs turn keys and taps into actions, and what they show. A DialogInput
 * couples an input name, a label and an action; keys find it by name, which is why Enter answers
 * to Continue or Yes whatever the label says. Many dialogs run inside the PopupGameState of
 * DialogFixture, whose PopupCount tells whether an input closed its dialog, and others are shown
 * alone on a UIHarness. The directional flag, the about texts and the translation table are shared
 * settings, so they are set before the dialog that depends on them is built.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/TR.h"
#include "engine/ui/AboutDialog.h"
#include "engine/ui/DialogButton.h"
#include "engine/ui/DialogInputStack.h"
#include "engine/ui/HelpDisplay.h"
#include "engine/ui/HorizontalStack.h"
#include "engine/ui/InputDialog.h"
#include "engine/ui/PopupGameState.h"
#include "engine/ui/SimpleInputDialog.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/TextTouchButton.h"
#include "tests/engine/ui/UITestSupport.h"

using namespace Jexora;
using namespace Jexora::Testing;
using Platform::Key;

namespace {

// Makes a popup state the current one, which dialogs draw their paddings from and are closed by.
// Sounds made while starting are cleared so that Played counts only those of the test.
struct DialogFixture {
    DialogFixture() {
        State = std::make_shared<PopupGameState>(h.Game().GetImage("PopupOutlineNinePatch"));
        State->SetElement(std::make_shared<UIElement>());
        h.Game().AddGameState("Popups", State);
        h.Game().SetGameState("Popups");
        h.Step();
        h.ClearSounds();
    }
    UIHarness h;
    std::shared_ptr<PopupGameState> State;
};

}  // namespace

TEST(InputDialog, OnlyTheFirstInputOfANameFires) {
    DialogFixture f;
    std::vector<int> fired;
    f.State->ShowPopup("Twice", {DialogInput(
                                     "Continue", "A", [&] { fired.push_back(1); }, false),
                                 DialogInput(
                                     "Continue", "B", [&] { fired.push_back(2); }, false)});
    f.h.Step();
    f.h.Tap(Key::Enter);
    f.h.Tap(Key::Enter);
    EXPECT_EQ(fired, (std::vector<int>{1, 1}));
    EXPECT_EQ(f.h.Played("MenuSelect"), 2);
    EXPECT_EQ(f.State->PopupCount(), 1);  // neither input closes
}

TEST(InputDialog, DirectionalSelectionWrapsAndContinueFiresTheHighlightedInput) {
    DialogFixture f;
    // The dialog takes this static flag when it is built: it is off again before the popup is
    // shown, yet the arrow keys still work. Turning it off at once keeps it away from later
    // dialogs.
    JexGame::UseDirectionalInputInDialogs = true;
    std::vector<int> fired;
    auto dialog =
        std::make_shared<InputDialog>(f.h.Game().GetImage("PopupOutlineNinePatch"), std::make_shared<UIElement>(),
                                      std::vector<DialogInput>{DialogInput("One", "1", [&] { fired.push_back(1); }),
                                                               DialogInput("Two", "2", [&] { fired.push_back(2); }),
                                                               DialogInput("Three", "3", [&] { fired.push_back(3); })});
    JexGame::UseDirectionalInputInDialogs = false;
    f.State->ShowPopup(dialog);
    f.h.Step();
    auto stack = dialog->InputStack();
    EXPECT_EQ(stack->Button(0)->DisplayTextBlock()->TextColor, JexColor::Yellow);
    f.h.Tap(Key::Left);
    EXPECT_EQ(stack->SelectedInput(), 2);
    EXPECT_EQ(f.h.Played("MenuMove"), 1);
    EXPECT_EQ(stack->Button(0)->DisplayTextBlock()->TextColor, TextTouchButton::DefaultTextColor);
    f.h.Tap(Key::Right);
    EXPECT_EQ(stack->SelectedInput(), 0);
    f.h.Tap(Key::Left);
    // Enter fires the highlighted input even though that one is named Three, not Continue, and the
    // popup then closes.
    f.h.Tap(Key::Enter);
    EXPECT_EQ(fired, (std::vector<int>{3}));
    EXPECT_EQ(f.State->PopupCount(), 0);

    JexGame::UseDirectionalInputInDialogs = true;
    auto single =
        std::make_shared<InputDialog>(f.h.Game().GetImage("PopupOutlineNinePatch"), nullptr,
                                      std::vector<DialogInput>{DialogInput("Solo", "S", [&] { fired.push_back(9); })});
    JexGame::UseDirectionalInputInDialogs = false;
    // With one input there is nothing to choose between, so it gets no highlight; Enter fires it
    // all the same.
    EXPECT_EQ(single->InputStack()->Button(0)->DisplayTextBlock()->TextColor, TextTouchButton::DefaultTextColor);
    f.State->ShowPopup(single);
    f.h.Step();
    f.h.Tap(Key::Enter);
    EXPECT_EQ(fired, (std::vector<int>{3, 9}));
}

TEST(InputDialog, PaddingsComeFromThePopupStateAndTheGapFollowsTheVerticalOne) {
    UIHarness h;
    // Built while no popup state is current, so there are no paddings to take over and both stay
    // 0.
    auto outside = std::make_shared<InputDialog>(h.Game().GetImage("PopupOutlineNinePatch"));
    EXPECT_EQ(outside->ContentsHorizontalPadding(), 0);
    EXPECT_EQ(outside->ContentsVerticalPadding(), 0);

    auto contents = std::make_shared<UIElement>();
    contents->Width = 50;
    contents->Height = 20;
    auto dialog = std::make_shared<InputDialog>(h.Game().GetImage("PopupOutlineNinePatch"), contents,
                                                std::vector<DialogInput>{DialogInput("Continue", "Ok")});
    // This padding also sets the gap between contents and buttons, measured below from the bottom
    // edge of the contents to the top of the input stack.
    dialog->SetContentsVerticalPadding(12);
    h.Show(dialog);
    h.Step(2);
    EXPECT_FLOAT_EQ(dialog->InputStack()->Layout().Offset.Y - contents->Layout().Bottom(), 12);
}

TEST(InputDialog, MadeWhileAPopupStateRunsTakesItsPaddings) {
    DialogFixture f;
    auto inside = std::make_shared<InputDialog>(f.h.Game().GetImage("PopupOutlineNinePatch"));
    EXPECT_FLOAT_EQ(inside->ContentsHorizontalPadding(), f.State->PopupHorizontalPadding);
    EXPECT_FLOAT_EQ(inside->ContentsVerticalPadding(), f.State->PopupVerticalPadding);
}

TEST(SimpleInputDialog, AnyReleaseFiresAlsoOfAPressFromBefore) {
    UIHarness h;
    int fired = 0;
    int closed = 0;
    // The key goes down before the dialog exists, so the dialog sees only the release. That must
    // be enough to fire the input and close the dialog, once each.
    h.platform.KeyDown(Key::Enter);
    h.Step();
    auto dialog =
        std::make_shared<SimpleInputDialog>(std::make_shared<TextBlock>("Plain"),
                                            std::vector<DialogInput>{DialogInput("Continue", "Ok", [&] { ++fired; })});
    dialog->CloseAction = [&] { ++closed; };
    h.Show(dialog);
    h.Step();
    h.platform.KeyUp(Key::Enter);
    h.Step();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(dialog->InputStack()->Children().size(), 1u);
}

TEST(AboutDialog, WebsiteStaysOpenContinueClosesAndSocialButtonsOpenPages) {
    DialogFixture f;
    AboutDialog::GameNameAndVersion = "Game\n1.0";
    // Cleared because it is static: the child count below must not depend on a value set
    // elsewhere.
    AboutDialog::ExtraText.reset();
    auto plain = std::make_shared<AboutDialog>(false);
    auto plainStack = std::dynamic_pointer_cast<ListUIElement>(plain->Contents());
    ASSERT_TRUE(plainStack);
    EXPECT_EQ(plainStack->Children().size(), 1u);

    auto about = std::make_shared<AboutDialog>();
    ASSERT_EQ(about->InputStack()->Inputs().size(), 2u);
    f.State->ShowPopup(about);
    f.h.Step(2);
    // Button 1 is the website link: it opens a page and leaves the popup up, unlike Continue,
    // which Enter fires at the end.
    f.h.Tap(about->InputStack()->Button(1)->ContentLayout().Center());
    EXPECT_EQ(f.State->PopupCount(), 1);
    auto social = std::dynamic_pointer_cast<ListUIElement>(about->Contents())->Children()[1];
    f.h.Tap(social->ContentLayout().Center());
    // A reference to the growing record, not a copy, so the count taken after the drag would
    // include a page opened by it.
    const auto& urls = f.h.platform.RecordedServices().OpenedUrls();
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_EQ(urls[0], JexGame::WebsiteURL);
    EXPECT_EQ(urls[1], AboutDialog::FacebookURL);

    // A press that slides off a link and lifts elsewhere opens nothing.
    const JexMath::Vector2 link = social->ContentLayout().Center();
    f.h.Drag(link, link + JexMath::Vector2{0, 200});
    f.h.Step(2);
    EXPECT_EQ(urls.size(), 2u);
    f.h.Tap(Key::Enter);
    EXPECT_EQ(f.State->PopupCount(), 0);
}

TEST(HelpDisplay, IconRowsAndLineBreaks) {
    UIHarness h;
    JexUI::SetDefaultScale(1.5f);
    HelpDisplay help;
    // Two icons, a gap and the text make four children. At scale 1.5 the expected 30 and 15 are 20
    // and 10 unscaled.
    help.AddHelpToolText("Jump", {"ArrowUp", "ArrowDown"});
    auto row = std::dynamic_pointer_cast<HorizontalStack>(help.Children()[0]);
    ASSERT_TRUE(row);
    ASSERT_EQ(row->Children().size(), 4u);
    EXPECT_FLOAT_EQ(row->Children()[0]->Width, 30);
    EXPECT_FLOAT_EQ(row->Children()[1]->Height, 30);
    EXPECT_FLOAT_EQ(row->Children()[2]->Width, 15);
    // The gap is recognised by its width of 15 and skipped, as the centring check is about the
    // icons and the text.
    for (const auto& child : row->Children())
        if (child->Width != 15) {
            EXPECT_EQ(child->VerticalAlignment, EVerticalAlignment::Center);
        }
    help.Font->TextHeight = 9;
    // Half the text height, 9 * 0.5 = 4.5, with no further scaling by 1.5.
    help.AddLineBreak();
    EXPECT_FLOAT_EQ(help.Children()[1]->Height, 4.5f);
}

TEST(InputDialog, WithATableLoadedTheLabelsAreTranslatedAndTheInputsKeepTheirNames) {
    DialogFixture f;
    // Each line is a tab-separated pair. The literals are split after \xBC because the c of "ck"
    // is a hex digit and would be read as part of the escape. The entries for "disk gone" and the
    // website label give the later checks their force: both texts must stay untranslated although
    // a translation is there.
    std::istringstream table(
        "Continue\tWeiter\nYes\tJa\nNo\tNein\nBack\tZur\xC3\xBC"
        "ck\n"
        "An error occured while trying to access the file system:\tDateifehler:\n"
        "disk gone\tPlatte weg\nVisit Our Website\tWebseite\n");
    TR::LoadTranslation(table);
    // Replaces the table when the test ends, by whatever path, so the German labels do not reach
    // later tests.
    struct NoTableAfterwards {
        ~NoTableAfterwards() {
            std::istringstream none("");
            TR::LoadTranslation(none);
        }
    } reset;
    // show is a function so that each popup is built and opened in its turn, after the table is
    // loaded, and closed before the next one.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<InputDialog>()> show;
        std::vector<std::string> labels;
    };
    int confirmed = 0;
    const Case cases[] = {
        {"continue", [&] { return f.State->ShowContinuePopup("Hello"); }, {"Weiter"}},
        {"confirmation", [&] { return f.State->ShowConfirmationPopup("Sure?", [&] { ++confirmed; }); }, {"Ja", "Nein"}},
        {"back",
         [&] { return f.State->ShowBackPopup("Far"); },
         {"Zur\xC3\xBC"
          "ck"}},
        {"file error", [&] { return f.State->ShowFileErrorPopup(std::runtime_error("disk gone")); }, {"Weiter"}},
        // The website button's label is not one of the translated texts.
        {"about",
         [&] {
             auto about = std::make_shared<AboutDialog>(false);
             f.State->ShowPopup(about);
             return about;
         },
         {"Weiter", "Visit Our Website"}},
    };
    for (const Case& c : cases) {
        std::shared_ptr<InputDialog> dialog = c.show();
        std::vector<std::string> labels;
        for (std::size_t i = 0; i < dialog->InputStack()->Inputs().size(); ++i)
            labels.push_back(dialog->InputStack()->Button(i)->DisplayTextBlock()->Text());
        EXPECT_EQ(labels, c.labels) << c.name;
        f.State->ClosePopup();
    }
    // Only the lead of the file error is the engine's text; the message is shown as it came.
    auto error = f.State->ShowFileErrorPopup(std::runtime_error("disk gone"));
    EXPECT_EQ(std::dynamic_pointer_cast<TextBlock>(error->Contents())->Text(), "Dateifehler:\n\n  disk gone");
    f.State->ClosePopup();

    // The translated "Ja" still answers to its input name.
    f.State->ShowConfirmationPopup("Sure?", [&] { ++confirmed; });
    f.h.Step();
    f.h.Tap(Key::Enter);
    // A count of 1 also shows that closing the earlier confirmation through ClosePopup did not
    // fire its action.
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(f.State->PopupCount(), 0);
}
