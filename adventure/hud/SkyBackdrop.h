#pragma once
#include "engine/graphics/JexDrawable.h"

namespace Questrel {

/// The full-screen sky behind everything: one column of the time of day's gradient, each image
/// pixel covering 2 x 2 art pixels, stretched across the screen.
class SkyBackdrop : public Jexora::JexDrawable {
public:
    /// Sized for the current screen.
    SkyBackdrop();

    /// Refills the rows from the in-game state's current time-of-day colour and uploads them.
    void UpdateImage();
    void Draw() override;

    /// The height of the current zone's room at (0, 0), on whose bottom the sky ends; the screen
    /// height when there is none.
    static float GroundHeight();
};

}  // namespace Questrel
