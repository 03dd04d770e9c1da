#pragma once

namespace Jexora {

/// A popup that wants to know when it is shown.
class IPopupDialog {
public:
    virtual ~IPopupDialog() = default;
    virtual void Opened() = 0;
};

}  // namespace Jexora
