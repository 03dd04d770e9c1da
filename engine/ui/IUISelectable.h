#pragma once

namespace Jexora {

/// An item of a multi-row menu: it shows or hides its highlight and can be chosen.
class IUISelectable {
public:
    virtual ~IUISelectable() = default;
    virtual void SetIsHighLighted(bool value) = 0;
    virtual void Select() = 0;
};

}  // namespace Jexora
