#pragma once
#include <memory>
#include <string>

#include "engine/ui/BorderedTouchButton.h"

namespace Jexora {

class TextBlock;

/// The framed button of one dialog input: the input's prompt image, when it has one, and a label.
/// Touching it presses the input name, so the dialog fires the input as if a key had been pressed.
class DialogButton : public BorderedTouchButton {
public:
    DialogButton(const std::string& buttonName, const std::string& displayText);

    void SetHighlighted(bool highlighted);
    const std::shared_ptr<TextBlock>& DisplayTextBlock() const { return displayTextBlock; }

private:
    std::shared_ptr<TextBlock> displayTextBlock;
};

}  // namespace Jexora
