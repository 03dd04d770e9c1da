/*
 * Builds a button around an image element and forwards the image properties to it. The public
 * constructors funnel into one another: a name is looked up, the image is wrapped in a padded,
 * centred element, and the private constructor hands that element to the base and keeps a pointer
 * to it. Default paddings are shared by all buttons and copied at construction, so setting them
 * affects buttons made afterwards.
 */
#include "engine/ui/ImageTouchButton.h"

#include <optional>

#include "engine/core/JexGame.h"
#include "engine/ui/ImageElement.h"
#include "engine/ui/JexUI.h"

namespace Jexora {

namespace {

// Empty means not chosen yet, which lets a padding of 0 be set as a real value.
std::optional<float> horizontalPadding;
std::optional<float> verticalPadding;

// Gives null without a game instance, and the button is then built around an element with no
// image.
std::shared_ptr<JexImage> Lookup(const std::string& imageName) {
    return JexGame::Instance ? JexGame::Instance->GetImage(imageName) : nullptr;
}

// The paddings go on the image element, not on the button, which is why the padding accessors
// below read and write the element.
std::shared_ptr<ImageElement> MakeImageElement(std::shared_ptr<JexImage> image) {
    auto element = std::make_shared<ImageElement>(std::move(image));
    element->HorizontalPadding = ImageTouchButton::DefaultImageHorizontalPadding();
    element->VerticalPadding = ImageTouchButton::DefaultImageVerticalPadding();
    element->HorizontalAlignment = EHorizontalAlignment::Center;
    element->VerticalAlignment = EVerticalAlignment::Center;
    return element;
}

}  // namespace

float ImageTouchButton::DefaultImageHorizontalPadding() {
    // The scale is read at the first call and the result kept: a scale of 2 gives 10, and a later
    // change of scale does not alter it. Setting a value before that call skips the calculation.
    if (!horizontalPadding) horizontalPadding = JexUI::DefaultScale() * 5;
    return *horizontalPadding;
}
void ImageTouchButton::SetDefaultImageHorizontalPadding(float value) { horizontalPadding = value; }
float ImageTouchButton::DefaultImageVerticalPadding() {
    if (!verticalPadding) verticalPadding = JexUI::DefaultScale() * 5;
    return *verticalPadding;
}
void ImageTouchButton::SetDefaultImageVerticalPadding(float value) { verticalPadding = value; }

ImageTouchButton::ImageTouchButton(const std::string& imageName)
    : ImageTouchButton(std::string(), Lookup(imageName), false) {}

ImageTouchButton::ImageTouchButton(std::string name, const std::string& imageName)
    : ImageTouchButton(std::move(name), Lookup(imageName), false) {}

ImageTouchButton::ImageTouchButton(std::string name, std::shared_ptr<JexImage> image, bool useSimpleImages)
    : ImageTouchButton(std::move(name), MakeImageElement(std::move(image)), useSimpleImages) {}

// The base is initialised before the member, so it receives the element while the parameter still
// holds it. Moving it in the base call would leave imageElement null and break the accessors
// below.
ImageTouchButton::ImageTouchButton(std::string name, std::shared_ptr<ImageElement> element, bool useSimpleImages)
    : BorderedTouchButton(std::move(name), element, useSimpleImages), imageElement(std::move(element)) {}

const std::shared_ptr<JexImage>& ImageTouchButton::Image() const { return imageElement->Image(); }
// Going through the element's SetImage also resets its source rectangle to the whole new image and
// updates its layout.
void ImageTouchButton::SetImage(std::shared_ptr<JexImage> value) { imageElement->SetImage(std::move(value)); }
JexColor ImageTouchButton::Color() const { return imageElement->Color; }
void ImageTouchButton::SetColor(JexColor value) { imageElement->Color = value; }
float ImageTouchButton::Scale() const { return imageElement->Scale; }
void ImageTouchButton::SetScale(float value) { imageElement->Scale = value; }
float ImageTouchButton::ImageHorizontalPadding() const { return imageElement->HorizontalPadding; }
void ImageTouchButton::SetImageHorizontalPadding(float value) { imageElement->HorizontalPadding = value; }
float ImageTouchButton::ImageVerticalPadding() const { return imageElement->VerticalPadding; }
void ImageTouchButton::SetImageVerticalPadding(float value) { imageElement->VerticalPadding = value; }

}  // namespace Jexora
