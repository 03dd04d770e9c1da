#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/JexColor.h"
#include "engine/ui/UIElement.h"

namespace Jexora {

class JexFont;
class NinePatchDrawable;

/// A vertical list of text rows in nine-patch boxes, drawn from a list of items that the owner
/// shares with it. It scrolls with a dragged finger, highlights the touched row and reports taps
/// and holds on a row by the row's index.
class SwipeList : public UIElement {
public:
    using ItemList = std::vector<std::any>;
    using IndexAction = std::function<void(int index)>;
    /// The text form of one item.
    using TextForm = std::function<std::string(const std::any& item)>;

    SwipeList();

    const std::shared_ptr<ItemList>& Items() const { return items; }
    /// Also scrolls back to the top.
    void SetItems(std::shared_ptr<ItemList> value);
    std::shared_ptr<JexImage> ItemOutlineUnpressed() const;
    /// None removes the unpressed box; an image after that makes a new box.
    void SetItemOutlineUnpressed(std::shared_ptr<JexImage> image);
    std::shared_ptr<JexImage> ItemOutlinePressed() const;
    void SetItemOutlinePressed(std::shared_ptr<JexImage> image);
    float Offset() const { return offset; }
    int FirstVisibleItem() const { return firstVisibleItem; }
    int LastVisibleItem() const { return lastVisibleItem; }

    void ScaleItemHeightToFont();
    void NextItem();
    void PreviousItem();
    void NextPage();
    void PreviousPage();
    void FirstItem() { offset = 0; }
    void LastItem();
    void EnforceEvenItemBounds();

    void DrawContents() override;
    void HandleInput(JexInputManager& inputManager) override {}
    bool HandleGesture(const JexGesture& gesture) override;
    bool HandleTouch(const JexTouch& touch) override;
    virtual void DrawItem(int item, float y);
    /// Appends the item's text form: TextForm when set, else the item itself when it is a text.
    virtual void GetItemText(int item, std::string& buffer);
    virtual void DrawItemContents(int item, float x, float y);

    std::shared_ptr<JexFont> Font;
    float FontScale = 1;
    JexColor TextColor = JexColor::White;
    IndexAction SelectAction;
    IndexAction HoldAction;
    TextForm ItemTextForm;
    float ItemHeight = 0;
    float ItemXOffset = 0;
    float ItemYOffset = 0;

private:
    int Count() const { return items ? static_cast<int>(items->size()) : 0; }
    /// The row under a point's y, or -1 above the first row.
    int RowAt(float y) const;

    std::shared_ptr<NinePatchDrawable> unpressedNinePatch;
    std::shared_ptr<NinePatchDrawable> pressedNinePatch;
    std::shared_ptr<ItemList> items;
    float offset = 0;
    std::string sb;
    bool haveTouch = false;
    int touchItem = 0;
    int firstVisibleItem = -1;
    int lastVisibleItem = -1;
};

}  // namespace Jexora
