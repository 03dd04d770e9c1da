#pragma once
#include <memory>
#include <string>

#include "engine/graphics/JexColor.h"
#include "engine/math/Vector2.h"

namespace Jexora {

class JexDrawable;

/// A crosshair image centred on the mouse position, for devices that show a cursor.
class MouseCursor {
public:
    /// The colour and scale are not used: the crosshair is drawn untinted at scale 1.
    MouseCursor(const std::string& textureName, JexColor color, float scale);
    ~MouseCursor();

    /// The position is in the caller's coordinates, as the crosshair is drawn in them.
    void Update(float x, float y);
    void Draw();
    JexMath::Vector2 ScreenPosition() const { return screenPosition; }

private:
    JexMath::Vector2 screenPosition;
    std::shared_ptr<JexDrawable> crosshairTexture;
};

}  // namespace Jexora
