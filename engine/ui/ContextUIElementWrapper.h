#pragma once
#include "engine/math/Vector2.h"
#include "engine/ui/UIElementWrapper.h"

namespace Jexora {

/// Places a context popup next to an anchor point, keeps it inside its layout, and closes the
/// popup when a touch ends outside it. Shown as a popup of the current PopupGameState.
class ContextUIElementWrapper : public UIElementWrapper {
public:
    explicit ContextUIElementWrapper(JexMath::Vector2 point);

    void SetLayout(const UILayout& layout) override;
    /// Throws InvalidOperation without a child, or when closing while the current game state is
    /// not a popup state.
    bool HandleTouch(const JexTouch& touch) override;

private:
    void ClosePopup();

    JexMath::Vector2 anchorPoint;
};

}  // namespace Jexora
