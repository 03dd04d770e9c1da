#pragma once

namespace Jexora {

/// A child of a flip list: told whether it is the list's selected child.
class IFlipListItem {
public:
    virtual ~IFlipListItem() = default;
    virtual bool IsSelected() const = 0;
    virtual void SetIsSelected(bool value) = 0;
};

}  // namespace Jexora
