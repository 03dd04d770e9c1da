#pragma once
#include <string>

#include "engine/ui/UIElementWrapper.h"

namespace Jexora {

/// The value cell of an options row: a button that presses "MenuSelect" when the device has touch
/// and the cell is touchable, else a plain text.
class OptionsMenuValueText : public UIElementWrapper {
public:
    explicit OptionsMenuValueText(bool isTouchable);

    std::string Text() const;
    void SetText(const std::string& value);
    bool IsTouchable() const { return isTouchable; }

private:
    bool isTouchable;
};

}  // namespace Jexora
