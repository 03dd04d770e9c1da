/*
 * Builds the popup's whole content during construction: the frame image, a vertical stack of texts
 * and link buttons, then the dialog inputs. The strings "Facebook" and "Twitter" given to the link
 * buttons are the ones HandleInput asks the input manager about, so both places must agree. Texts
 * and handles are read at construction and page addresses only on release, so later changes to the
 * former do not reach an existing dialog.
 */
#include "engine/ui/AboutDialog.h"

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/TR.h"
#include "engine/graphics/JexImage.h"
#include "engine/host/AppStore.h"
#include "engine/input/JexInputManager.h"
#include "engine/ui/LogoTouchButton.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/VerticalStack.h"

namespace Jexora {

namespace {

// Evaluated as the base constructor's argument, so a missing game instance or image throws before
// any of the dialog is built.
std::shared_ptr<JexImage> AboutFrame() {
    std::shared_ptr<JexImage> image =
        JexGame::Instance ? JexGame::Instance->GetImage(AboutDialog::NinePatchImage) : nullptr;
    if (!image) throw LookupError("AboutDialog needs the image \"" + AboutDialog::NinePatchImage + "\"");
    return image;
}

}  // namespace

AboutDialog::AboutDialog(bool showSocialLinks) : InputDialog(AboutFrame()) {
    // Integer division: a frame image 33 pixels wide gives a padding of 16.
    SetContentsHorizontalPadding(static_cast<float>(Image()->Width / 2));
    SetContentsVerticalPadding(static_cast<float>(Image()->Height / 2));

    auto stack = std::make_shared<VerticalStack>();
    stack->Children().push_back(std::make_shared<TextBlock>(GameNameAndVersion + "\n"));
    if (showSocialLinks) {
        stack->Children().push_back(
            std::make_shared<LogoTouchButton>("Facebook", "LogoFacebook", "Facebook: " + FacebookHandle));
        stack->Children().push_back(
            std::make_shared<LogoTouchButton>("Twitter", "LogoTwitter", "Twitter: " + TwitterHandle));
    }
    if (ExtraText && !ExtraText->empty()) stack->Children().push_back(std::make_shared<TextBlock>("\n" + *ExtraText));
    SetContents(std::move(stack));

    AddInput(DialogInput("ContinueOrBack", TR::T("Continue")));
    if (AppStore::CanOpenURLs()) {
        AddInput(DialogInput(
            "MainButtonTop", "Visit Our Website",
            [] {
                if (JexGame::Instance) JexGame::Instance->ShowWebsite();
            },
            false));
    }
}

void AboutDialog::HandleInput(JexInputManager& inputManager) {
    // Keeps a shared dialog alive to the end of this method, even if the base handling releases
    // its last other owner.
    std::shared_ptr<UIElement> self = weak_from_this().lock();
    InputDialog::HandleInput(inputManager);
    if (!AppStore::CanOpenURLs() || !JexGame::Instance) return;
    // When both are released together, only the first page opens.
    if (inputManager.WasReleased("Facebook"))
        JexGame::Instance->OpenUrl(FacebookURL);
    else if (inputManager.WasReleased("Twitter"))
        JexGame::Instance->OpenUrl(TwitterURL);
}

}  // namespace Jexora
