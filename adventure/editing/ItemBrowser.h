#pragma once
#include <memory>

#include "engine/ui/InputDialog.h"

namespace Jexora {
class Dock;
class ImageElement;
class TextTouchButton;
class VerticalStack;
}  // namespace Jexora

namespace Questrel {

class RoomObject;
struct ItemInfoCategory;

/// The edit mode's popup for new objects: a column of category buttons beside a framed preview of
/// one catalogued type, arrows to step through the category, "Select" to start placing a new
/// object of that type and "Cancel" to close.
class ItemBrowser : public Jexora::InputDialog {
public:
    /// The browser made last, or none.
    static inline ItemBrowser* Instance = nullptr;

    ItemBrowser();
    ~ItemBrowser() override;

    void Opened() override;
    void HandleInput(Jexora::JexInputManager& inputManager) override;

    void SetCategory(int position);
    void NextCategory();
    void PreviousCategory();
    void SetFirstItem();
    void SetItem(int position);
    void NextItem();
    void PreviousItem();
    /// Starts a placer with a new object of the current type, at the player.
    void SelectItem();
    /// The current game state closes its top popup.
    void Close();

    int CategoryPosition() const { return categoryPos; }
    int ItemPosition() const { return itemPos; }
    /// The preview object of the current entry, or none.
    RoomObject* CurrentItem() const { return currentItem.get(); }
    const std::shared_ptr<Jexora::ImageElement>& Preview() const { return preview; }
    const std::shared_ptr<Jexora::VerticalStack>& CategoryStack() const { return categoryStack; }

private:
    const ItemInfoCategory* CurrentCategory() const;
    void StepItem(int step);

    int categoryPos = 0;
    int itemPos = 0;
    int highlightedCategory = -1;
    std::shared_ptr<RoomObject> currentItem;
    std::shared_ptr<Jexora::VerticalStack> categoryStack;
    std::shared_ptr<Jexora::Dock> previewHolder;
    std::shared_ptr<Jexora::ImageElement> preview;
    float arrowScale = 2;
    float previewSize = 0;
};

}  // namespace Questrel
