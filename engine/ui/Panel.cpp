/*
 * Places two layers in the outer dock, a padded inner dock and then a stretched outline, and hands
 * callers the inner one's child list.
 */
#include "engine/ui/Panel.h"

#include "engine/core/JexGame.h"
#include "engine/ui/NinePatch.h"

namespace Jexora {

Panel::Panel() : wrapper(std::make_shared<Dock>()) {
    wrapper->BackgroundColor = JexColor::Transparent;
    wrapper->HorizontalPadding = static_cast<float>(JexGame::PixelScale) * 12;
    wrapper->VerticalPadding = static_cast<float>(JexGame::PixelScale) * 12;
    auto outline =
        std::make_shared<NinePatch>(JexGame::Instance ? JexGame::Instance->GetImage("PanelOutline") : nullptr, false);
    outline->HorizontalAlignment = EHorizontalAlignment::Stretch;
    outline->VerticalAlignment = EVerticalAlignment::Stretch;
    // Uses the children member directly, since Children() leads to the inner dock and would put
    // these layers inside it.
    children.push_back(wrapper);
    children.push_back(std::move(outline));
}

ListUIElement::ChildList& Panel::Children() { return wrapper->Children(); }

}  // namespace Jexora
