#pragma once
#include <memory>

#include "engine/ui/UIElement.h"

namespace Jexora {

class TileLayer;

/// The tile editor's edit area: turns touches and gestures on the level into tile units and
/// hands them to the running editor's hooks.
class EditElement : public UIElement {
public:
    std::shared_ptr<TileLayer> EditLayer;

    bool HandleTouch(const JexTouch& touch) override;
    bool HandleGesture(const JexGesture& gesture) override;

private:
    /// A screen position in tiles of the edit layer, under the editor's camera.
    JexMath::Vector2 ToTiles(JexMath::Vector2 position) const;

    int touchID = 0;
};

}  // namespace Jexora
