#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/HorizontalStack.h"

namespace Jexora {

class ImageTouchButton;
class TextBlock;
class TextTouchButton;
class UIElementWrapper;
class VerticalStack;

/// A row that edits one number: a left arrow, a centre column with an optional label over the
/// value, and a right arrow. An arrow steps the value once when pressed and in every frame once
/// it has been held a moment; the value can be made typeable through the on-screen keyboard.
class LeftRightValueEditor : public HorizontalStack {
public:
    using ValueAction = std::function<void(float value)>;

    explicit LeftRightValueEditor(const std::string& labelText);
    explicit LeftRightValueEditor(std::shared_ptr<UIElement> label);

    float Value() const { return value; }
    /// Kept to three decimals (halves to even), clamped to the range, then shown.
    void SetValue(float v);
    /// True once after any frame in which an arrow was held; asking clears it.
    bool WasChanged();
    bool IsEditable() const { return isEditable; }
    void SetIsEditable(bool v);
    void UpdateText();
    virtual std::string GetValueText();
    /// Opens the keyboard; typed text that is not a number changes nothing.
    void EditValue();
    /// The keyboard's answer: a number is clamped to the range and set; anything else is ignored.
    void TypedValue(const std::string& text);
    const std::shared_ptr<ImageTouchButton>& LeftButton() const { return left; }
    const std::shared_ptr<ImageTouchButton>& RightButton() const { return right; }
    /// The element that shows the value: the text or, when editable, the button.
    std::shared_ptr<UIElement> ValueElement() const;

    void Update(float secondsElapsed) override;

    /// Kept for the owner; the editor does not read it.
    float Sensitivity = 0.2f;
    float MinValue = 0;
    float MaxValue = 1;
    float ClickIncrement = 0.01f;
    bool WrapAround = false;
    bool IntAlign = false;
    ValueAction UpdateAction;

private:
    void Step(bool up);
    /// One frame of an arrow held down: a step with a click sound at the press, then a step every
    /// frame once it has been held longer than repeatAfter seconds.
    void Hold(bool up, float repeatAfter, float frameSeconds);

    bool dirty = false;
    float value = 0;
    std::shared_ptr<ImageTouchButton> left;
    std::shared_ptr<ImageTouchButton> right;
    std::shared_ptr<TextBlock> valueText;
    std::shared_ptr<TextTouchButton> valueTouchButton;
    float pressedSeconds = 0;
    std::shared_ptr<VerticalStack> wrapper;
    bool isEditable = false;
    std::shared_ptr<UIElementWrapper> valueWrapper;
};

}  // namespace Jexora
