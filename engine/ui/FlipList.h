#pragma once
#include <optional>
#include <string>

#include "engine/ui/ListUIElement.h"

namespace Jexora {

/// A horizontal, circular carousel of equally wide children (each an IFlipListItem), one of them
/// selected. It follows a finger dragged sideways, snaps to the nearest child when the finger
/// lifts, flips one child per flick or per "MenuLeft"/"MenuRight" click and glides to its target.
class FlipList : public ListUIElement {
public:
    explicit FlipList(float childWidth);

    const std::optional<std::string>& SwipeSound() const { return swipeSound; }
    void SetSwipeSound(std::optional<std::string> value) { swipeSound = std::move(value); }
    int SelectedIndex() const { return selectedIndex; }
    /// Stores the number only; SetSelectedIndex also scrolls the child into view.
    void SetSelectedIndexValue(int value) { selectedIndex = value; }
    float Offset() const { return offset; }
    float DesiredOffset() const { return desiredOffset; }
    float ChildWidth() const { return childWidth; }
    int LeftmostElement() const;

    /// Brought into range once (by the children's whole width), then laid out.
    void SetOffset(float newOffset);
    void SetDesiredOffset(float newOffset) { desiredOffset = newOffset; }
    /// Whether the children do not all fit.
    bool CanMove() const;
    void SelectChild(const std::shared_ptr<UIElement>& child);
    /// The count wraps to 0 and a negative index to the last child; above the count throws
    /// ArgumentError.
    void SetSelectedIndex(int index);
    void SwipeRight();
    void SwipeLeft();

    void UpdateContentLayout() override;
    void GetContentSize(float& width, float& height) override;
    /// Throws InvalidOperation when a child is not an IFlipListItem.
    void DrawContents() override;
    void HandleInput(JexInputManager& inputManager) override;
    bool HandleGesture(const JexGesture& gesture) override;
    bool HandleTouch(const JexTouch& touch) override;

private:
    float Count() const { return static_cast<float>(children.size()); }
    void PlaySwipeSound() const;

    std::optional<std::string> swipeSound;
    int selectedIndex = 0;
    float childWidth;
    float offset = 0;
    float desiredOffset = 0;
};

}  // namespace Jexora
