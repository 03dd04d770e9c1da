/*
 * Gives each kind of stairs its image name and action text.
 */
#include "game/objects/StairsPieces.h"

namespace Brollo {

StairsUp::StairsUp() : Stairs("StairsUp") { SetActionString("Go Upstairs"); }

StairsDown::StairsDown() : Stairs("StairsDown") { SetActionString("Go Downstairs"); }

}  // namespace Brollo
