#pragma once
#include <memory>
#include <string>

#include "engine/ui/TouchButton.h"

namespace Jexora {

/// A touch button framed by a pressed or unpressed nine-patch around its child (or, in the
/// simple-image mode, a plain image under it); the frame swaps when the pressed state changes.
class BorderedTouchButton : public TouchButton {
public:
    explicit BorderedTouchButton(std::string name) : BorderedTouchButton(std::move(name), nullptr, false) {}
    BorderedTouchButton(std::string name, std::shared_ptr<UIElement> child)
        : BorderedTouchButton(std::move(name), std::move(child), false) {}
    BorderedTouchButton(std::string name, std::shared_ptr<UIElement> child, bool useSimpleImages);

    /// Builds the frame around the element and makes the frame the wrapper's child; Child()
    /// answers the frame.
    void SetChild(std::shared_ptr<UIElement> value) override;
    void PressedChanged() override;

    const std::shared_ptr<JexImage>& UnpressedNinePatch() const { return unpressedNinePatch; }
    void SetUnpressedNinePatch(std::shared_ptr<JexImage> value);
    const std::shared_ptr<JexImage>& PressedNinePatch() const { return pressedNinePatch; }
    void SetPressedNinePatch(std::shared_ptr<JexImage> value);

    virtual void UpdateNinePatch();
    /// The frame shows the pressed or unpressed image. Throws InvalidOperation when the frame is
    /// no longer the kind the button made.
    void UpdateImages();

private:
    std::shared_ptr<JexImage> unpressedNinePatch;
    std::shared_ptr<JexImage> pressedNinePatch;
    bool useSimpleImages = false;
};

}  // namespace Jexora
