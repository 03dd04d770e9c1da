/*
 * Edits a float with two arrows and, optionally, typed text. Update polls the arrows each frame,
 * lets Hold decide whether this frame steps, brings the value back into range and refreshes the
 * display. Typed text takes another path: EditValue opens the keyboard, TypedValue parses the
 * answer and SetValue stores it. Both paths end in UpdateText, which shows the value and runs
 * UpdateAction.
 */
#include "engine/ui/LeftRightValueEditor.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/JexGame.h"
#include "engine/core/JexUtil.h"
#include "engine/ui/ImageTouchButton.h"
#include "engine/ui/JexUI.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/TextTouchButton.h"
#include "engine/ui/UIElementWrapper.h"
#include "engine/ui/VerticalStack.h"

namespace Jexora {

namespace {

std::shared_ptr<UIElement> CentredLabel(const std::string& text) {
    auto block = std::make_shared<TextBlock>(text);
    block->HorizontalAlignment = EHorizontalAlignment::Center;
    block->VerticalAlignment = EVerticalAlignment::Center;
    return block;
}

/// A float in its shortest round-trip text form.
std::string FloatText(float v) {
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built from the returned end pointer.
    // The shortest form of a float fits easily into 32 characters.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

}  // namespace

LeftRightValueEditor::LeftRightValueEditor(const std::string& labelText)
    : LeftRightValueEditor(CentredLabel(labelText)) {}

LeftRightValueEditor::LeftRightValueEditor(std::shared_ptr<UIElement> label) {
    const float s = JexUI::DefaultScale();
    left = std::make_shared<ImageTouchButton>("ArrowLeft");
    left->VerticalAlignment = EVerticalAlignment::Center;
    children.push_back(left);

    wrapper = std::make_shared<VerticalStack>();
    wrapper->HorizontalPadding = 5 * s;
    wrapper->HorizontalAlignment = EHorizontalAlignment::Center;
    wrapper->VerticalAlignment = EVerticalAlignment::Center;
    wrapper->Greedy = true;
    if (label) wrapper->Children().push_back(std::move(label));
    valueWrapper = std::make_shared<UIElementWrapper>();
    valueWrapper->HorizontalAlignment = EHorizontalAlignment::Center;
    valueWrapper->VerticalAlignment = EVerticalAlignment::Center;
    valueText = std::make_shared<TextBlock>("");
    valueText->HorizontalAlignment = EHorizontalAlignment::Center;
    valueText->TextColor = JexColor(255, 255, 0, 255);
    valueWrapper->SetChild(valueText);
    wrapper->Children().push_back(valueWrapper);
    children.push_back(wrapper);

    right = std::make_shared<ImageTouchButton>("ArrowRight");
    right->VerticalAlignment = EVerticalAlignment::Center;
    right->HorizontalAlignment = EHorizontalAlignment::Right;
    children.push_back(right);

    // Must follow the building of the text and the column, since it ends in UpdateText, which uses
    // both. During construction GetValueText resolves to this class's version, so a derived
    // class's format shows from the next UpdateText on.
    SetValue(0);
    MaxValue = 1;
    Sensitivity = 0.2f;
    MinValue = 0;
}

void LeftRightValueEditor::SetValue(float v) {
    // In single precision, so that 0.0005 gives exactly 0.5 before rounding.
    float rounded = std::nearbyint(v * 1000.0f) / 1000.0f;
    // An input of 0.12345 becomes 123.45, then 123, then 0.123. Clamping comes after rounding, so
    // a limit with more than three decimals is stored as it is.
    value = JexUtil::Clamp(rounded, MinValue, MaxValue);
    UpdateText();
}

bool LeftRightValueEditor::WasChanged() {
    bool changed = dirty;
    dirty = false;
    return changed;
}

std::shared_ptr<UIElement> LeftRightValueEditor::ValueElement() const {
    if (isEditable) return valueTouchButton;
    return valueText;
}

void LeftRightValueEditor::UpdateText() {
    std::string text = GetValueText();
    if (isEditable && valueTouchButton)
        valueTouchButton->SetText(text);
    else
        valueText->SetText(text);
    // The new text may have a different width, so the column is laid out again.
    wrapper->UpdateContentLayout();
    if (UpdateAction) {
        // Calling a copy lets the action replace or clear UpdateAction while it runs. It runs on
        // every refresh, even if the value is the same.
        ValueAction action = UpdateAction;
        action(value);
    }
}

std::string LeftRightValueEditor::GetValueText() {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, IntAlign ? "%.0f" : "%.2f", static_cast<double>(value));
    return buffer;
}

void LeftRightValueEditor::SetIsEditable(bool v) {
    if (v == isEditable) return;
    isEditable = v;
    if (v) {
        if (valueTouchButton) {
            valueTouchButton->SetText(valueText->Text());
        } else {
            valueTouchButton = std::make_shared<TextTouchButton>("Blah", valueText->Text());
            // Captures a plain pointer because this editor owns the button; a shared pointer here
            // would form a cycle that keeps both alive.
            valueTouchButton->ReleaseAction = [this] { EditValue(); };
        }
        valueWrapper->SetChild(valueTouchButton);
    } else {
        valueText = std::make_shared<TextBlock>(valueTouchButton->Text());
        valueWrapper->SetChild(valueText);
    }
    wrapper->UpdateContentLayout();
}

void LeftRightValueEditor::EditValue() {
    if (!JexGame::Instance) return;
    // The answer may come after the editor is gone. The weak pointer then locks to null and the
    // text is dropped.
    std::weak_ptr<UIElement> weak = weak_from_this();
    JexGame::Instance->GetKeyboardInput(
        "New value:", "Please enter a value between " + FloatText(MinValue) + " and " + FloatText(MaxValue),
        GetValueText(),
        [weak](const std::string& text, const std::any&) {
            if (auto self = std::static_pointer_cast<LeftRightValueEditor>(weak.lock())) self->TypedValue(text);
        },
        {});
}

void LeftRightValueEditor::TypedValue(const std::string& text) {
    std::size_t begin = text.find_first_not_of(" \t");
    std::size_t end = text.find_last_not_of(" \t");
    if (begin == std::string::npos) return;
    const char* first = text.data() + begin;
    const char* last = text.data() + end + 1;
    // from_chars accepts a minus sign but no plus, so "+5" is read from the 5.
    if (*first == '+') ++first;
    float parsed = 0;
    // A number too large for a float, such as 1e99, returns an error and is ignored, while "inf"
    // parses and is clamped to MaxValue.
    auto result = std::from_chars(first, last, parsed);
    // Not a number, trailing rubbish or NaN: the value stays.
    if (result.ec != std::errc() || result.ptr != last || std::isnan(parsed)) return;
    SetValue(JexUtil::Clamp(parsed, MinValue, MaxValue));
}

void LeftRightValueEditor::Step(bool up) {
    const float direction = up ? 1.0f : -1.0f;
    // Whole steps bypass SetValue and its clamp, so Update can see the value beyond a limit and
    // wrap it.
    if (IntAlign)
        value += direction;
    else
        SetValue(value + direction * ClickIncrement);
}

void LeftRightValueEditor::Hold(bool up, float repeatAfter, float frameSeconds) {
    // Set on every held frame, including those between the press and the first repeat, in which
    // the value does not step.
    dirty = true;
    // Zero marks the first frame of a press, since the time is added only at the end. With frames
    // of 0.25 s and a delay of 0.4 s, the first frame steps, the second (0.25) waits and the third
    // (0.5) steps again.
    if (pressedSeconds == 0) {
        if (JexGame::Instance) JexGame::Instance->PlaySound("MenuSelect");
        Step(up);
    } else if (pressedSeconds > repeatAfter) {
        Step(up);
    }
    pressedSeconds += frameSeconds;
}

void LeftRightValueEditor::Update(float secondsElapsed) {
    const float frameSeconds = JexGame::Instance ? JexGame::Instance->SecondsElapsed() : secondsElapsed;
    if (left->Pressed) {
        Hold(false, 0.4f, frameSeconds);
        if (value < MinValue) value = WrapAround ? value + (MaxValue - MinValue) : MinValue;
        UpdateText();
    } else if (right->Pressed) {
        Hold(true, 0.5f, frameSeconds);
        // Wrapping subtracts the length of the range: in a whole-number range from 0 to 360, a
        // step up from 360 gives 361 and ends at 1.
        if (value > MaxValue) value = WrapAround ? value - (MaxValue - MinValue) : MaxValue;
        UpdateText();
    } else {
        // The timer is shared by both arrows and restarts only in a frame in which neither is
        // pressed.
        pressedSeconds = 0;
    }
    HorizontalStack::Update(secondsElapsed);
}

}  // namespace Jexora
