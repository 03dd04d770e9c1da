#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/UIElementWrapper.h"

namespace Jexora {
class ImageElement;
class TextBlock;
class VerticalStack;
}  // namespace Jexora

namespace Questrel {

class InventoryItem;

/// The second screen's panel showing the item the player carries: its short name above its
/// picture.
class ItemContextDisplay : public Jexora::UIElementWrapper {
public:
    ItemContextDisplay();

    /// Shows the item, or nothing for none; unchanged items are not redrawn.
    void UpdateItem(InventoryItem* item);

private:
    std::shared_ptr<Jexora::VerticalStack> stack;
    std::shared_ptr<Jexora::TextBlock> text;
    std::shared_ptr<Jexora::ImageElement> image;
    InventoryItem* lastItem = nullptr;
    std::optional<std::string> lastShortName;
};

}  // namespace Questrel
