#pragma once
#include <memory>
#include <string>

#include "engine/ui/TouchButton.h"

namespace Questrel {

/// A walking button ("Left", "Right"): half transparent until pressed.
class ArrowTouchButton : public Jexora::TouchButton {
public:
    explicit ArrowTouchButton(std::string name);
    ArrowTouchButton(std::string name, std::shared_ptr<Jexora::UIElement> child);

    void PressedChanged() override;
};

}  // namespace Questrel
