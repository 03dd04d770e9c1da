#pragma once
#include <memory>

#include "engine/ui/Dock.h"

namespace Jexora {

/// A dock whose children lie in an inner padded dock under a stretched "PanelOutline" frame.
class Panel : public Dock {
public:
    Panel();

    /// The inner dock's children: callers add their elements here.
    ChildList& Children() override;

private:
    std::shared_ptr<Dock> wrapper;
};

}  // namespace Jexora
