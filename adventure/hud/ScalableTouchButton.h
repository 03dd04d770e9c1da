#pragma once
#include <memory>
#include <string>

#include "engine/ui/TouchButton.h"

namespace Jexora {
class ImageElement;
}

namespace Questrel {

/// An image button whose image scales with the screen's pixel density.
class ScalableTouchButton : public Jexora::TouchButton {
public:
    static inline float PressedAlpha = 1;
    static inline float UnpressedAlpha = 0.8f;

    ScalableTouchButton(std::string name, const std::string& imageName);

    void PressedChanged() override;
    const std::shared_ptr<Jexora::ImageElement>& Image() const { return image; }

private:
    std::shared_ptr<Jexora::ImageElement> image;
};

}  // namespace Questrel
