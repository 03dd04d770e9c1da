/*
 * Shows a carried item as a centred column of short name and picture. UpdateItem compares the item
 * with the last one shown and touches the elements and the layout when something has changed, so
 * it can be called often.
 */
#include "adventure/items/ItemContextDisplay.h"

#include "adventure/items/InventoryItem.h"
#include "engine/core/JexGame.h"
#include "engine/ui/ImageElement.h"
#include "engine/ui/JexUI.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/VerticalStack.h"

namespace Questrel {

using namespace Jexora;

ItemContextDisplay::ItemContextDisplay()
    : stack(std::make_shared<VerticalStack>()),
      text(std::make_shared<TextBlock>()),
      image(std::make_shared<ImageElement>()) {
    stack->HorizontalAlignment = EHorizontalAlignment::Center;
    stack->VerticalAlignment = EVerticalAlignment::Center;
    text->HorizontalAlignment = EHorizontalAlignment::Center;
    image->HorizontalAlignment = EHorizontalAlignment::Center;
    image->HorizontalPadding = 5.0f * static_cast<float>(JexGame::PixelScale);
    image->Greedy = true;
    // Hidden until UpdateItem has a picture to give it.
    image->SetVisible(false);
    image->Scale = 2 * JexUI::DefaultScale();
    stack->Children().push_back(text);
    stack->Children().push_back(image);
    SetChild(stack);
}

void ItemContextDisplay::UpdateItem(InventoryItem* item) {
    // The name is compared as well as the pointer, so renaming the carried item refreshes the
    // text. lastShortName is set exactly when lastItem is not null.
    if (item == lastItem && (!item || (lastShortName && item->ShortName() == *lastShortName))) return;
    if (item) {
        // Brings the source rectangle up to date with the animation before it is copied to the
        // picture below.
        if (item->Animation()) item->GetSrcRectangleFromAnimation();
        text->SetText(item->ShortName());
        image->SetImage(item->Image());
        image->SetSourceRectangle(item->SrcRectangle());
        image->SetVisible(true);
        lastShortName = item->ShortName();
    } else {
        text->SetText("");
        image->SetVisible(false);
        lastShortName.reset();
    }
    lastItem = item;
    if (JexGame::Instance && JexGame::Instance->UserInterface())
        JexGame::Instance->UserInterface()->SetNeedLayoutUpdate(true);
}

}  // namespace Questrel
