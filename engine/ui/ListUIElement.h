#pragma once
#include <memory>
#include <vector>

#include "engine/ui/UIElement.h"

namespace Jexora {

/// The base of containers: keeps a list of children, updates and draws them, and routes input,
/// touches, gestures and drops to them, front (last) child first, by each child's InputLayout.
/// The walks survive children being removed or added while they run; the input walk ends there.
class ListUIElement : public UIElement {
public:
    using ChildList = std::vector<std::shared_ptr<UIElement>>;

    ListUIElement() = default;

    virtual ChildList& Children() { return children; }
    virtual void SetChildren(ChildList value) { children = std::move(value); }

    void Update(float secondsElapsed) override;
    void DrawContents() override;
    void HandleInput(JexInputManager& inputManager) override;
    bool HandleGesture(const JexGesture& gesture) override;
    bool HandleTouch(const JexTouch& touch) override;
    void DragHover(const std::shared_ptr<UIElement>& dragElement, const std::any& dropObject,
                   const JexTouch& touch) override;
    std::shared_ptr<UIElement> AcceptsDrop(const std::shared_ptr<UIElement>& dragElement, const std::any& dropObject,
                                           const JexTouch& touch) override;

    /// The last visible child whose ContentLayout holds the point, or none.
    std::shared_ptr<UIElement> FindChildContainingPoint(JexMath::Vector2 point);
    /// The visible child whose ContentLayout centre is nearest; the later one wins a tie.
    std::shared_ptr<UIElement> FindClosestChild(JexMath::Vector2 point);

    bool DrawInReverse = false;
    float ChildSpacing = 0;
    bool ChildrenEqualSize = false;

protected:
    /// The child at index i of Children(), or none when the list has shrunk below it.
    std::shared_ptr<UIElement> ChildAt(std::size_t i);
    /// The child at index i of the stored list, or none when it has shrunk below it.
    std::shared_ptr<UIElement> StoredChildAt(std::size_t i) const;
    /// Whether the child at index i is not the stored list's last.
    bool IsNotLast(std::size_t i) const { return i + 1 < children.size(); }

    /// The content size of the visible children placed in a row (horizontal) or a column, with
    /// ChildSpacing between them.
    void GetStackedContentSize(bool horizontal, float& width, float& height);
    /// Places the visible children in a row or a column across the content layout. Spare length
    /// goes in equal shares to greedy children and those stretched along the axis; with
    /// ChildrenEqualSize every child gets an equal share of the length, and ChildSpacing is kept
    /// between them only when equalSizeKeepsSpacing.
    void LayOutStacked(bool horizontal, bool equalSizeKeepsSpacing);

    ChildList children;

private:
    /// The list as the input walk found it, empty between walks.
    ChildList inputWalk;

    /// Offers each visible child whose InputLayout holds the point to visit, front child first,
    /// until visit answers true; answers whether one did.
    template <typename Visit>
    bool VisitChildrenAt(JexMath::Vector2 point, Visit visit);
};

}  // namespace Jexora
