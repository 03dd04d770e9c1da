/*
 * Turns menu input into changes of a float property and shows the value as a percentage. The base
 * class supplies reading and writing of the property; this class picks the step, clamps the result
 * and formats the text.
 */
#include "engine/ui/PercentOptionsMenuItem.h"

#include <cmath>

#include "engine/core/JexGame.h"
#include "engine/input/JexInputManager.h"
#include "engine/ui/ImageTouchButton.h"
#include "engine/ui/JexUI.h"
#include "engine/ui/OptionsMenuValueText.h"

namespace Jexora {

PercentOptionsMenuItem::PercentOptionsMenuItem(const std::string& name, JexUtil::PropertyTarget srcObject,
                                               const std::string& property)
    : ObjectPropertyOptionsMenuItem(name, srcObject, property, false) {
    if (JexGame::SupportsTouch) {
        auto left = std::make_shared<ImageTouchButton>("Left", "ArrowLeft");
        left->HorizontalAlignment = EHorizontalAlignment::Left;
        auto right = std::make_shared<ImageTouchButton>("Right", "ArrowRight");
        right->HorizontalAlignment = EHorizontalAlignment::Right;
        // Left goes before the value cell and right after it. The buttons are named "Left" and
        // "Right", the same names HandleInput looks for.
        valueStack->Children().insert(valueStack->Children().begin(), left);
        valueStack->Children().push_back(right);
    }
    valueText->HorizontalPadding = 10;
    // Sized from the text "100%" with a fifth to spare, so the width does not change with the
    // value.
    valueText->Width = MeasureWidth("100%") * 1.2f * JexUI::DefaultScale();
    UpdateBinding();
}

void PercentOptionsMenuItem::HandleInput(JexInputManager& inputManager) {
    ObjectPropertyOptionsMenuItem::HandleInput(inputManager);
    float change = 0;
    if (IsContinuous) {
        float stick = inputManager.GetAxis("MoveLeftRight") + inputManager.GetAxis("LookLeftRight");
        if (stick == 0) return;
        // Scaled by elapsed time, so the speed does not depend on the frame rate: a full push of
        // one stick moves the value by 0.2, or 20 %, per second.
        change = stick * (JexGame::Instance ? JexGame::Instance->SecondsElapsed() : 0.0f) * 0.2f;
    } else {
        if (inputManager.WasClicked("MenuLeft") || inputManager.WasClicked("Left"))
            change = -0.1f;
        else if (inputManager.WasClicked("MenuRight") || inputManager.WasClicked("Right"))
            change = 0.1f;
        else
            return;
        if (JexGame::Instance) JexGame::Instance->PlaySound("MenuSelect");
    }
    // Clamping comes after the step: 0.95 + 0.1 is written as 1 with the default range.
    Write(JexUtil::Clamp(Read<float>() + change, MinValue, MaxValue));
}

void PercentOptionsMenuItem::UpdateBinding() {
    ObjectPropertyOptionsMenuItem::UpdateBinding();
    // Rounds instead of cutting off, and a half goes to the even number in the default rounding
    // mode: 0.125 shows as 12%.
    int percent = static_cast<int>(std::nearbyint(Read<float>() * 100));
    valueText->SetText(std::to_string(percent) + "%");
}

}  // namespace Jexora
