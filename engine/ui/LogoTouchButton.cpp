/*
 * Builds a touch button whose child is a horizontal row holding an image and a text, and tints its
 * background half-transparent white while it is pressed.
 */
#include "engine/ui/LogoTouchButton.h"

#include "engine/core/JexGame.h"
#include "engine/host/AppStore.h"
#include "engine/ui/HorizontalStack.h"
#include "engine/ui/ImageElement.h"
#include "engine/ui/TextBlock.h"

namespace Jexora {

LogoTouchButton::LogoTouchButton(std::string name, const std::string& imageName, const std::string& text)
    : TouchButton(std::move(name)) {
    HorizontalAlignment = EHorizontalAlignment::Stretch;
    VerticalPadding = 5;
    auto row = std::make_shared<HorizontalStack>();
    auto image = std::make_shared<ImageElement>(imageName);
    image->VerticalAlignment = EVerticalAlignment::Center;
    auto label = std::make_shared<TextBlock>(text);
    label->VerticalAlignment = EVerticalAlignment::Center;
    label->HorizontalPadding = static_cast<float>(JexGame::PixelScale) * 5;
    row->Children().push_back(std::move(image));
    row->Children().push_back(std::move(label));
    child = std::move(row);
}

void LogoTouchButton::PressedChanged() {
    // When CanOpenURLs answers false the background is left untouched, so neither press nor
    // release changes it. Otherwise a release sets Transparent, replacing any colour set from
    // outside.
    if (AppStore::CanOpenURLs()) BackgroundColor = Pressed ? JexColor(255, 255, 255, 127) : JexColor::Transparent;
}

}  // namespace Jexora
