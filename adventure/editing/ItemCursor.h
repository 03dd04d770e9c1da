#pragma once
#include "adventure/objects/RoomObject.h"

namespace Questrel {

/// The edit mode's marker: a small yellow cursor that moves freely over the rooms of the current
/// zone, lifts the catalogued object under it with "Item" and opens the item browser.
class ItemCursor : public RoomObject {
public:
    /// The image "ItemCursor", unlit, depth 0.05, yellow.
    ItemCursor();

    void Update(float secondsElapsed) override;

    /// Lifts the catalogued object nearest the cursor in its room; false when there is none.
    bool Lift();

private:
    float moveSpeed;
};

}  // namespace Questrel
