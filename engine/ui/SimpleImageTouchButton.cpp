#include "engine/ui/SimpleImageTouchButton.h"

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/ui/ImageElement.h"

namespace Jexora {

namespace {

std::shared_ptr<JexImage> Lookup(const std::string& imageName) {
    return JexGame::Instance ? JexGame::Instance->GetImage(imageName) : nullptr;
}

}  // namespace

SimpleImageTouchButton::SimpleImageTouchButton(const std::string& imageName)
    : SimpleImageTouchButton(std::string(), Lookup(imageName)) {}

SimpleImageTouchButton::SimpleImageTouchButton(std::string buttonName, const std::string& imageName)
    : SimpleImageTouchButton(std::move(buttonName), Lookup(imageName)) {}

SimpleImageTouchButton::SimpleImageTouchButton(std::string buttonName, std::shared_ptr<JexImage> image)
    : TouchButton(std::move(buttonName)) {
    child = std::make_shared<ImageElement>(std::move(image));
}

std::shared_ptr<ImageElement> SimpleImageTouchButton::ImageChild() const {
    auto element = std::dynamic_pointer_cast<ImageElement>(child);
    if (!element) throw InvalidOperation("SimpleImageTouchButton \"" + Name + "\": its child is not an image");
    return element;
}

void SimpleImageTouchButton::SetUnpressedColor(JexColor value) {
    unpressedColor = value;
    if (child) ImageChild()->Color = value;
}

const std::shared_ptr<JexImage>& SimpleImageTouchButton::Image() const { return ImageChild()->Image(); }
void SimpleImageTouchButton::SetImage(std::shared_ptr<JexImage> value) { ImageChild()->SetImage(std::move(value)); }
float SimpleImageTouchButton::Scale() const { return ImageChild()->Scale; }
void SimpleImageTouchButton::SetScale(float value) { ImageChild()->Scale = value; }

void SimpleImageTouchButton::PressedChanged() { ImageChild()->Color = Pressed ? PressedColor : unpressedColor; }

}  // namespace Jexora
