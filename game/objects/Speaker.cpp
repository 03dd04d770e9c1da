/*
 * Sets a looping track playing, with separate decay factors for horizontal and vertical distance.
 */
#include "game/objects/Speaker.h"

namespace Brollo {

Speaker::Speaker() : SimpleObject("Speaker") {
    LoopingSound = "Clairdelune";
    SetLoopingSoundOn(true);
    HorizontalVolumeDecayFactor = 60;
    VerticalVolumeDecayFactor = 400;
}

}  // namespace Brollo
