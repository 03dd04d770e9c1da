#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/JexColor.h"
#include "engine/math/Vector2.h"
#include "engine/ui/DialogInput.h"
#include "engine/ui/UIGameState.h"

namespace Jexora {

class Dock;
class InputDialog;
class JexImage;
class UIElementWrapper;

/// A game state with dialogs: its own element under a stack of popups, each over a full-screen
/// background and the only active input element while it is in front. Offers canned popups.
class PopupGameState : public UIGameState {
public:
    /// Black at 0.75 opacity, as the float constructor truncates it: (0, 0, 0, 191).
    static inline const JexColor DefaultPopupBackgroundColor{0.0f, 0.0f, 0.0f, 0.75f};
    /// JexUI::DefaultUnpressedNinePatch at first use.
    static std::shared_ptr<JexImage> DefaultPopupNinePatch();
    static void SetDefaultPopupNinePatch(std::shared_ptr<JexImage> value) { defaultPopupNinePatch = std::move(value); }
    /// The game's registered "PopupOutlineNinePatch", the frame of popups and menu states; throws
    /// LookupError without a game or without that image.
    static std::shared_ptr<JexImage> OutlineFrame();

    PopupGameState();
    /// Throws ArgumentError without a nine-patch: the paddings are taken from its width.
    explicit PopupGameState(std::shared_ptr<JexImage> popupNinePatch);

    std::shared_ptr<UIElement> Element() const override;
    void SetElement(std::shared_ptr<UIElement> value) override;
    std::shared_ptr<UIElement> SecondaryElement() const;
    void SetSecondaryElement(std::shared_ptr<UIElement> value);
    int PopupCount() const { return static_cast<int>(popups.size()); }

    void ShowPopup(const std::shared_ptr<UIElement>& popup);
    void ShowPopup(const std::shared_ptr<UIElement>& popup, JexColor backgroundColor);
    std::shared_ptr<InputDialog> ShowPopup(std::shared_ptr<UIElement> element, const std::vector<DialogInput>& inputs);
    std::shared_ptr<InputDialog> ShowPopup(const std::string& text, const std::vector<DialogInput>& inputs);
    std::shared_ptr<InputDialog> ShowContinuePopup(const std::string& text);
    std::shared_ptr<InputDialog> ShowContinuePopup(std::shared_ptr<UIElement> contents);
    std::shared_ptr<InputDialog> ShowContinuePopup(const std::string& text, std::function<void()> continueAction);
    std::shared_ptr<InputDialog> ShowContinuePopup(std::shared_ptr<UIElement> contents,
                                                   std::function<void()> continueAction);
    std::shared_ptr<InputDialog> ShowConfirmationPopup(const std::string& text, std::function<void()> confirmAction);
    std::shared_ptr<InputDialog> ShowConfirmationPopup(std::shared_ptr<UIElement> contents,
                                                       std::function<void()> confirmAction);
    std::shared_ptr<InputDialog> ShowBackPopup(const std::string& text);
    std::shared_ptr<InputDialog> ShowBackPopup(std::shared_ptr<UIElement> contents);
    std::shared_ptr<InputDialog> ShowFileErrorPopup(const std::exception& ex, std::function<void()> completionAction);
    virtual std::shared_ptr<InputDialog> ShowFileErrorPopup(const std::exception& ex);
    void ShowPopupWithOutline(std::shared_ptr<UIElement> contents);
    void ShowContextUI(std::shared_ptr<UIElement> uiElement, JexMath::Vector2 anchorPoint);
    void ShowContextUIWithOutline(std::shared_ptr<UIElement> contents, JexMath::Vector2 anchorPoint);

    /// Closes the popup in front; nothing when none is open.
    void ClosePopup();
    void CloseAllPopups();

    void Start() override;
    void Stop() override;

    JexColor PopupBackgroundColor = DefaultPopupBackgroundColor;
    JexColor PopupTextColor = JexColor::White;
    float PopupHorizontalPadding = 0;
    float PopupVerticalPadding = 0;
    std::shared_ptr<JexImage> PressedNinePatch;
    std::shared_ptr<JexImage> UnpressedNinePatch;
    bool ShowPopupsInSecondaryUI = false;

protected:
    /// The popup's dock and UI root: the second screen's when popups go there.
    Dock& PopupDock();
    JexUI& PopupUI();

    std::vector<std::shared_ptr<UIElement>> popups;
    std::shared_ptr<UIElementWrapper> elementWrapper;
    std::shared_ptr<Dock> dock;
    std::shared_ptr<JexImage> popupNinePatch;
    std::shared_ptr<Dock> secondaryDock;
    std::shared_ptr<UIElementWrapper> secondaryElementWrapper;
    std::shared_ptr<UIElement> previousSecondaryRoot;

private:
    static inline std::optional<std::shared_ptr<JexImage>> defaultPopupNinePatch;

    /// Whether Start pushed the element as the active input element, so that Stop pops only then.
    bool pushedElement = false;
};

}  // namespace Jexora
