#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/DialogInput.h"
#include "engine/ui/IPopupDialog.h"
#include "engine/ui/NinePatch.h"

namespace Jexora {

class DialogInputStack;
class HorizontalStack;
class VerticalStack;

/// A framed dialog: contents above a row of input buttons, inside a nine-patch. Popup states show
/// and close these; the about dialog and the game's dialogs derive from it.
class InputDialog : public NinePatch, public IPopupDialog {
public:
    /// 2 x JexGame::PixelScale at first use.
    static float DefaultButtonSpacing();
    static void SetDefaultButtonSpacing(float value) { defaultButtonSpacing = value; }

    explicit InputDialog(const std::shared_ptr<JexImage>& ninePatchImage) : InputDialog(ninePatchImage, nullptr) {}
    InputDialog(const std::shared_ptr<JexImage>& ninePatchImage, std::shared_ptr<UIElement> contents,
                const std::vector<DialogInput>& inputs = {});

    const std::function<void()>& CloseAction() const;
    void SetCloseAction(std::function<void()> value);
    float ContentsHorizontalPadding() const;
    void SetContentsHorizontalPadding(float value);
    float ContentsVerticalPadding() const;
    /// Also the gap between the contents and the button row.
    void SetContentsVerticalPadding(float value);
    const std::shared_ptr<JexImage>& PressedNinePatch() const;
    void SetPressedNinePatch(std::shared_ptr<JexImage> value);
    const std::shared_ptr<JexImage>& UnpressedNinePatch() const;
    void SetUnpressedNinePatch(std::shared_ptr<JexImage> value);
    float ButtonSpacing() const;
    void SetButtonSpacing(float value);
    EHorizontalAlignment ButtonAlignment() const;
    void SetButtonAlignment(EHorizontalAlignment value);

    void SetContents(std::shared_ptr<UIElement> value);
    const std::shared_ptr<UIElement>& Contents() const { return contents; }
    void AddInput(const DialogInput& input);
    const std::shared_ptr<DialogInputStack>& InputStack() const { return inputStack; }

    void Opened() override {}
    /// Runs the close action.
    virtual void Exit();

private:
    static inline std::optional<float> defaultButtonSpacing;

    std::shared_ptr<VerticalStack> stack;
    std::shared_ptr<UIElement> contents;
    std::shared_ptr<UIElementWrapper> wrapper;
    std::shared_ptr<DialogInputStack> inputStack;
};

}  // namespace Jexora
