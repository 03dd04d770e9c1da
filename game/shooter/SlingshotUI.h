#pragma once
#include <memory>

#include "engine/ui/Dock.h"

namespace Jexora {
class DialogButton;
}

namespace Brollo {

/// The on-screen aim button of the sprout shooter, bound to "BeginShoot".
class SlingshotUI : public Jexora::Dock {
public:
    SlingshotUI();

    const std::shared_ptr<Jexora::DialogButton>& AimButton() const { return aimButton; }

private:
    std::shared_ptr<Jexora::DialogButton> aimButton;
};

}  // namespace Brollo
