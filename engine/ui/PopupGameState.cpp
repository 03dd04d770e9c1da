/*
 * Runs a game state whose main element lies in a dock, with popups stacked above it as further
 * children of that dock or of a second screen's dock. The ShowPopup variants, the ready-made
 * dialogs and the context menus all end in one ShowPopup, which adds a wrapper to the dock, makes
 * the popup the active input element and records the wrapper in popups. ClosePopup undoes these
 * three steps for the newest popup. Start installs the docks as UI roots, and Stop puts the
 * earlier roots back.
 */
#include "engine/ui/PopupGameState.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/TR.h"
#include "engine/graphics/JexImage.h"
#include "engine/input/JexInputManager.h"
#include "engine/ui/ContextMenu.h"
#include "engine/ui/ContextUIElementWrapper.h"
#include "engine/ui/Dock.h"
#include "engine/ui/InputDialog.h"
#include "engine/ui/JexUI.h"
#include "engine/ui/NinePatch.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UIElementWrapper.h"

namespace Jexora {

namespace {

std::shared_ptr<UIElementWrapper> StretchedWrapper() {
    auto wrapper = std::make_shared<UIElementWrapper>();
    wrapper->HorizontalAlignment = EHorizontalAlignment::Stretch;
    wrapper->VerticalAlignment = EVerticalAlignment::Stretch;
    return wrapper;
}

}  // namespace

std::shared_ptr<JexImage> PopupGameState::DefaultPopupNinePatch() {
    // Taken from JexUI on the first call and kept, so JexUI's default has to be set before then;
    // later changes to it are not seen here.
    if (!defaultPopupNinePatch) defaultPopupNinePatch = JexUI::DefaultUnpressedNinePatch;
    return *defaultPopupNinePatch;
}

std::shared_ptr<JexImage> PopupGameState::OutlineFrame() {
    std::shared_ptr<JexImage> image =
        JexGame::Instance ? JexGame::Instance->GetImage("PopupOutlineNinePatch") : nullptr;
    if (!image) throw LookupError("a popup needs the image \"PopupOutlineNinePatch\"");
    return image;
}

PopupGameState::PopupGameState() : PopupGameState(DefaultPopupNinePatch()) {}

PopupGameState::PopupGameState(std::shared_ptr<JexImage> popupNinePatch) : popupNinePatch(std::move(popupNinePatch)) {
    // The parameter has the member's name and has been moved from, so this-> is needed to reach
    // the stored image.
    if (!this->popupNinePatch) throw ArgumentError("PopupGameState needs a popup nine-patch");
    PressedNinePatch = JexUI::DefaultPressedNinePatch;
    UnpressedNinePatch = JexUI::DefaultUnpressedNinePatch;
    // Half the frame's width plus 5 scaled pixels: a 32 pixel wide patch at scale 2 gives 10 + 16
    // = 26. The vertical padding takes the same value and does not depend on the patch's height.
    PopupHorizontalPadding = JexUI::DefaultScale() * 5 + static_cast<float>(this->popupNinePatch->Width / 2);
    PopupVerticalPadding = PopupHorizontalPadding;
    dock = std::make_shared<Dock>();
    elementWrapper = StretchedWrapper();
    dock->Children().push_back(elementWrapper);
}

std::shared_ptr<UIElement> PopupGameState::Element() const { return elementWrapper->Child(); }

void PopupGameState::SetElement(std::shared_ptr<UIElement> value) {
    elementWrapper->SetChild(std::move(value));
    // There may be no user interface yet, before the state is running; the element is then simply
    // stored.
    if (UserInterface) UserInterface->SetNeedLayoutUpdate(true);
}

std::shared_ptr<UIElement> PopupGameState::SecondaryElement() const {
    return secondaryElementWrapper ? secondaryElementWrapper->Child() : nullptr;
}

void PopupGameState::SetSecondaryElement(std::shared_ptr<UIElement> value) {
    // The second dock is made on first use, and its existence tells Start, Stop and PopupDock that
    // the second screen is in use. Make the first call before Start, which is where the dock
    // becomes the second screen's root.
    if (!secondaryDock) {
        secondaryDock = std::make_shared<Dock>();
        secondaryElementWrapper = StretchedWrapper();
        secondaryDock->Children().push_back(secondaryElementWrapper);
    }
    secondaryElementWrapper->SetChild(std::move(value));
    if (UserInterface) UserInterface->SetNeedLayoutUpdate(true);
}

// Reads ShowPopupsInSecondaryUI at each call, as PopupUI does. The flag therefore has to be the
// same when a popup closes as when it was shown, or the closing looks in the wrong dock and UI.
Dock& PopupGameState::PopupDock() {
    if (!ShowPopupsInSecondaryUI) return *dock;
    if (!secondaryDock)
        throw InvalidOperation("PopupGameState: popups for the second screen need SecondaryElement to be set first");
    return *secondaryDock;
}

JexUI& PopupGameState::PopupUI() {
    std::shared_ptr<JexUI> ui =
        ShowPopupsInSecondaryUI ? (JexGame::Instance ? JexGame::Instance->SecondaryUI : nullptr) : UserInterface;
    if (!ui)
        throw InvalidOperation(ShowPopupsInSecondaryUI ? "PopupGameState: the game has no second screen UI"
                                                       : "PopupGameState: the state has no user interface");
    return *ui;
}

void PopupGameState::ShowPopup(const std::shared_ptr<UIElement>& popup) { ShowPopup(popup, PopupBackgroundColor); }

// The common end of all ways to show a popup. An InputDialog also takes this state's padding and
// button images here, replacing what it had.
void PopupGameState::ShowPopup(const std::shared_ptr<UIElement>& popup, JexColor backgroundColor) {
    if (!popup) throw ArgumentError("PopupGameState::ShowPopup needs an element");
    if (auto dialog = std::dynamic_pointer_cast<InputDialog>(popup)) {
        // A close action set by the caller is kept; such a caller has to see to ClosePopup itself.
        // The default captures this, so the dialog must not be used after the state is gone.
        if (!dialog->CloseAction()) dialog->SetCloseAction([this] { ClosePopup(); });
        dialog->SetContentsHorizontalPadding(PopupHorizontalPadding);
        dialog->SetContentsVerticalPadding(PopupVerticalPadding);
        dialog->SetPressedNinePatch(PressedNinePatch);
        dialog->SetUnpressedNinePatch(UnpressedNinePatch);
    }
    std::shared_ptr<UIElementWrapper> wrapper = StretchedWrapper();
    wrapper->BackgroundColor = backgroundColor;
    wrapper->SetChild(popup);

    // Both are looked up before anything is added, so an exception from either leaves the dock,
    // the input stack and popups unchanged.
    Dock& target = PopupDock();
    JexUI& ui = PopupUI();
    target.Children().push_back(wrapper);
    // Input goes to the popup itself, while the dock and popups hold its wrapper.
    ui.PushActiveInputElement(popup);
    if (UserInterface) UserInterface->SetNeedLayoutUpdate(true);
    popups.push_back(wrapper);
    // Called last, when the popup is fully registered, so Opened may already close it or show
    // another one.
    if (auto opened = dynamic_cast<IPopupDialog*>(popup.get())) opened->Opened();
}

std::shared_ptr<InputDialog> PopupGameState::ShowPopup(std::shared_ptr<UIElement> element,
                                                       const std::vector<DialogInput>& inputs) {
    auto dialog = std::make_shared<InputDialog>(popupNinePatch, std::move(element), inputs);
    ShowPopup(dialog, PopupBackgroundColor);
    return dialog;
}

std::shared_ptr<InputDialog> PopupGameState::ShowPopup(const std::string& text,
                                                       const std::vector<DialogInput>& inputs) {
    auto block = std::make_shared<TextBlock>(text);
    // Set here because this block is made by the state; elements passed in by callers keep their
    // own colours.
    block->TextColor = PopupTextColor;
    return ShowPopup(std::shared_ptr<UIElement>(std::move(block)), inputs);
}

std::shared_ptr<InputDialog> PopupGameState::ShowContinuePopup(const std::string& text) {
    return ShowContinuePopup(text, nullptr);
}

std::shared_ptr<InputDialog> PopupGameState::ShowContinuePopup(std::shared_ptr<UIElement> contents) {
    return ShowContinuePopup(std::move(contents), nullptr);
}

std::shared_ptr<InputDialog> PopupGameState::ShowContinuePopup(const std::string& text,
                                                               std::function<void()> continueAction) {
    return ShowPopup(text, {DialogInput("ContinueOrBack", TR::T("Continue"), std::move(continueAction))});
}

std::shared_ptr<InputDialog> PopupGameState::ShowContinuePopup(std::shared_ptr<UIElement> contents,
                                                               std::function<void()> continueAction) {
    return ShowPopup(std::move(contents),
                     {DialogInput("ContinueOrBack", TR::T("Continue"), std::move(continueAction))});
}

std::shared_ptr<InputDialog> PopupGameState::ShowConfirmationPopup(const std::string& text,
                                                                   std::function<void()> confirmAction) {
    // Only "Yes" carries the action; choosing "No" does not call it.
    return ShowPopup(
        text, {DialogInput("Continue", TR::T("Yes"), std::move(confirmAction)), DialogInput("MenuBack", TR::T("No"))});
}

std::shared_ptr<InputDialog> PopupGameState::ShowConfirmationPopup(std::shared_ptr<UIElement> contents,
                                                                   std::function<void()> confirmAction) {
    return ShowPopup(std::move(contents), {DialogInput("Continue", TR::T("Yes"), std::move(confirmAction)),
                                           DialogInput("MenuBack", TR::T("No"))});
}

std::shared_ptr<InputDialog> PopupGameState::ShowBackPopup(const std::string& text) {
    return ShowPopup(text, {DialogInput("MenuBack", TR::T("Back"))});
}

std::shared_ptr<InputDialog> PopupGameState::ShowBackPopup(std::shared_ptr<UIElement> contents) {
    return ShowPopup(std::move(contents), {DialogInput("MenuBack", TR::T("Back"))});
}

std::shared_ptr<InputDialog> PopupGameState::ShowFileErrorPopup(const std::exception& ex,
                                                                std::function<void()> completionAction) {
    // The message is copied into the text at once, so the exception need not outlive this call.
    return ShowContinuePopup(TR::T("An error occured while trying to access the file system:") + "\n\n  " + ex.what(),
                             std::move(completionAction));
}

std::shared_ptr<InputDialog> PopupGameState::ShowFileErrorPopup(const std::exception& ex) {
    return ShowFileErrorPopup(ex, nullptr);
}

// Nests the contents in a padded wrapper inside the frame. The frame is not an InputDialog, so it
// is given no close action, and the caller has to arrange for ClosePopup.
void PopupGameState::ShowPopupWithOutline(std::shared_ptr<UIElement> contents) {
    auto wrapper = std::make_shared<UIElementWrapper>();
    wrapper->HorizontalAlignment = EHorizontalAlignment::Center;
    wrapper->VerticalAlignment = EVerticalAlignment::Center;
    wrapper->HorizontalPadding = PopupHorizontalPadding;
    wrapper->VerticalPadding = PopupVerticalPadding;
    wrapper->SetChild(std::move(contents));
    auto frame = std::make_shared<NinePatch>(popupNinePatch);
    frame->HorizontalAlignment = EHorizontalAlignment::Center;
    frame->VerticalAlignment = EVerticalAlignment::Center;
    frame->SetChild(std::move(wrapper));
    ShowPopup(std::move(frame), PopupBackgroundColor);
}

void PopupGameState::ShowContextUI(std::shared_ptr<UIElement> uiElement, JexMath::Vector2 anchorPoint) {
    // Replaces any ExitAction the menu had, so that leaving the menu closes this popup.
    if (auto menu = std::dynamic_pointer_cast<ContextMenu>(uiElement)) menu->ExitAction = [this] { ClosePopup(); };
    auto wrapper = std::make_shared<ContextUIElementWrapper>(anchorPoint);
    wrapper->SetChild(std::move(uiElement));
    // Transparent, so the screen behind a context menu is not tinted.
    ShowPopup(std::move(wrapper), JexColor::Transparent);
}

void PopupGameState::ShowContextUIWithOutline(std::shared_ptr<UIElement> contents, JexMath::Vector2 anchorPoint) {
    // Has to be done here, because ShowContextUI is handed the frame and its cast would not find
    // the menu inside.
    if (auto menu = std::dynamic_pointer_cast<ContextMenu>(contents)) menu->ExitAction = [this] { ClosePopup(); };
    auto wrapper = std::make_shared<UIElementWrapper>();
    wrapper->HorizontalPadding = PopupHorizontalPadding;
    wrapper->VerticalPadding = PopupVerticalPadding;
    wrapper->SetChild(std::move(contents));
    auto frame = std::make_shared<NinePatch>(popupNinePatch);
    frame->SetChild(std::move(wrapper));
    ShowContextUI(std::move(frame), anchorPoint);
}

// Closes the newest popup and does nothing when none is open, so a second call is harmless.
void PopupGameState::ClosePopup() {
    if (popups.empty()) return;
    // Presses are cleared before the element below becomes active again, so that the press which
    // closed the popup is not taken as input there.
    if (std::shared_ptr<JexInputManager> input = JexGame::InputManager) input->ClearPressed();
    PopupUI().PopActiveInputElement();
    // Held until the function returns: the call may come from the popup's own close action, and
    // the dock's reference is dropped below.
    std::shared_ptr<UIElement> top = std::move(popups.back());
    popups.pop_back();
    ListUIElement::ChildList& children = PopupDock().Children();
    // Searched from the back, where the newest wrapper normally is; other children may have been
    // added after it.
    auto found = std::find(children.rbegin(), children.rend(), top);
    // The base of a reverse iterator lies one past its element, hence the extra step: with
    // children A, B, C and C found, next(found).base() points at C.
    if (found != children.rend()) children.erase(std::next(found).base());
}

void PopupGameState::CloseAllPopups() {
    while (!popups.empty()) ClosePopup();
}

void PopupGameState::Start() {
    // Remembered now, because the element may be replaced or removed before Stop, which has to
    // undo what was done here.
    pushedElement = Element() != nullptr;
    UIGameState::Start();
    std::shared_ptr<JexUI> ui = UserInterface;
    // The dock becomes the root after the base class has started, so that the element and the
    // popups above it share one root.
    ui->SetRootUIElement(dock);
    ui->SetNeedLayoutUpdate(true);
    if (secondaryDock) {
        std::shared_ptr<JexUI> secondary = JexGame::Instance ? JexGame::Instance->SecondaryUI : nullptr;
        if (!secondary)
            throw InvalidOperation("PopupGameState::Start: a second screen element needs a second screen UI");
        // Kept for Stop, which gives the second screen its former root back.
        previousSecondaryRoot = secondary->RootUIElement();
        secondary->SetRootUIElement(secondaryDock);
        secondary->SetNeedLayoutUpdate(true);
        secondary->PushActiveInputElement(secondaryDock);
    }
}

// Mirrors Start. Which path is taken depends on the flag stored there, not on the element present
// now.
void PopupGameState::Stop() {
    if (pushedElement) {
        UIGameState::Stop();
    } else {
        // Start pushed no element, so there is nothing of ours to pop: only the root goes back.
        JexGameState::Stop();  // NOLINT(bugprone-parent-virtual-call): the UI state's pop is what is skipped
        std::shared_ptr<JexUI> ui = UserInterface;
        if (!ui) throw InvalidOperation("PopupGameState::Stop needs a user interface");
        // Left alone when the former root is already in place.
        if (ui->RootUIElement() != previousRoot) ui->SetRootUIElement(previousRoot);
    }
    pushedElement = false;
    if (secondaryDock) {
        std::shared_ptr<JexUI> secondary = JexGame::Instance ? JexGame::Instance->SecondaryUI : nullptr;
        if (!secondary) throw InvalidOperation("PopupGameState::Stop: the second screen UI is gone");
        secondary->SetRootUIElement(previousSecondaryRoot);
        secondary->SetNeedLayoutUpdate(true);
        // Pairs with the push of secondaryDock in Start. Popups shown on the second screen push
        // onto the same stack, so they should be closed before this.
        secondary->PopActiveInputElement();
    }
}

}  // namespace Jexora
