/*
 * Builds an options row whose int value sits between two arrows, and steps that value by one on
 * left or right input. The constructor adds the arrows to the base class's value stack, sets the
 * range and then shows the current value. HandleInput reads the property, steps and clamps it and
 * writes it back; UpdateBinding turns the property into the shown text.
 */
#include "engine/ui/IntegerOptionsMenuItem.h"

#include "engine/core/JexGame.h"
#include "engine/input/JexInputManager.h"
#include "engine/ui/ImageTouchButton.h"
#include "engine/ui/OptionsMenuValueText.h"
#include "engine/ui/TextTouchButton.h"

namespace Jexora {

namespace {

/// The arrow image when it is registered, else a text button.
std::shared_ptr<UIElement> Arrow(const std::string& name, const std::string& imageName, const std::string& text) {
    std::shared_ptr<JexImage> image = JexGame::Instance ? JexGame::Instance->GetImage(imageName) : nullptr;
    if (image) return std::make_shared<ImageTouchButton>(name, image);
    return std::make_shared<TextTouchButton>(name, text);
}

}  // namespace

IntegerOptionsMenuItem::IntegerOptionsMenuItem(const std::string& name, JexUtil::PropertyTarget srcObject,
                                               const std::string& property)
    : ObjectPropertyOptionsMenuItem(name, srcObject, property, false) {
    valueStack->Children().insert(valueStack->Children().begin(), Arrow("Left", "ArrowLeft", "Down"));
    valueStack->Children().push_back(Arrow("Right", "ArrowRight", "Up"));
    valueText->HorizontalPadding = 10;
    MinValue = 0;
    SetMaxValue(10);
    // While the base constructor runs, a virtual call cannot reach this class's override, so the
    // number is put into the text here.
    UpdateBinding();
}

void IntegerOptionsMenuItem::SetMaxValue(int value) {
    maxValue = value;
    valueText->Width = 1.5f * MeasureWidth(std::to_string(value));
}

void IntegerOptionsMenuItem::HandleInput(JexInputManager& inputManager) {
    ObjectPropertyOptionsMenuItem::HandleInput(inputManager);
    int step = 0;
    if (inputManager.WasClicked("MenuLeft") || inputManager.WasClicked("Left"))
        step = -1;
    else if (inputManager.WasClicked("MenuRight") || inputManager.WasClicked("Right"))
        step = 1;
    else
        return;
    // Plays before the clamp, so a click at either end of the range is heard too.
    if (JexGame::Instance) JexGame::Instance->PlaySound("MenuSelect");
    // Wide arithmetic: a value at the int limits steps without overflow.
    long long next = static_cast<long long>(Read<int>()) + step;
    // With a maximum of 10, a step up from 10 gives 11 and is written back as 10.
    next = next < MinValue ? MinValue : next > maxValue ? maxValue : next;
    Write(static_cast<int>(next));
}

void IntegerOptionsMenuItem::UpdateBinding() {
    ObjectPropertyOptionsMenuItem::UpdateBinding();
    valueText->SetText(std::to_string(Read<int>()));
}

}  // namespace Jexora
