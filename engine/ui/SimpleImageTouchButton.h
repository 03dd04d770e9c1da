#pragma once
#include <memory>
#include <string>

#include "engine/graphics/JexColor.h"
#include "engine/ui/TouchButton.h"

namespace Jexora {

class ImageElement;

/// An image without a frame whose tint shows the pressed state.
class SimpleImageTouchButton : public TouchButton {
public:
    explicit SimpleImageTouchButton(const std::string& imageName);
    SimpleImageTouchButton(std::string buttonName, const std::string& imageName);
    SimpleImageTouchButton(std::string buttonName, std::shared_ptr<JexImage> image);

    JexColor UnpressedColor() const { return unpressedColor; }
    void SetUnpressedColor(JexColor value);
    const std::shared_ptr<JexImage>& Image() const;
    void SetImage(std::shared_ptr<JexImage> value);
    float Scale() const;
    void SetScale(float value);

    void PressedChanged() override;

    JexColor PressedColor = JexColor::Yellow;

private:
    std::shared_ptr<ImageElement> ImageChild() const;

    JexColor unpressedColor = JexColor::White;
};

}  // namespace Jexora
