#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/SliderTrack.h"

namespace Jexora {

/// A touch-driven level control: one knob on a track gives a level from 0 to 1 along its axis.
/// Pressing jumps the knob to the finger and dragging moves it. With InvertLevel the level callers
/// set and receive is 1 minus the inner one.
class Slider : public SliderTrack {
public:
    using LevelAction = std::function<void(float level)>;

    Slider(const std::string& imageName, bool isHorizontal);

    /// Sets the level without telling ChangeAction.
    void SetLevel(float value);
    /// The level as callers see it.
    float Level() const { return InvertLevel ? 1 - level : level; }
    /// Clamps the inner level, stores it, reports it when asked and places the knob.
    void UpdateLevel(float value, bool sendChange);

    UILayout InputLayout() const override;
    void SetInputLayout(const UILayout& value) override { ownInputLayout = value; }
    void UpdateContentLayout() override;
    bool HandleGesture(const JexGesture& gesture) override;
    bool HandleTouch(const JexTouch& touch) override;

    const std::shared_ptr<ImageElement>& Knob() const { return levelImageElement; }

    LevelAction ChangeAction;
    /// When set, the slider's touch area is that element's.
    std::shared_ptr<UIElement> InputElement;
    bool InvertLevel = false;

protected:
    float level = 0;
    std::shared_ptr<ImageElement> levelImageElement;

private:
    UILayout ownInputLayout;
};

}  // namespace Jexora
