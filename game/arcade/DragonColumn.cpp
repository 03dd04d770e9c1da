/*
 * Draws a column as a stretched picture in the "Column" collision group, which Dragon tests for
 * death, and removes it once its right edge is left of the view.
 */
#include "game/arcade/DragonColumn.h"

#include <memory>

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexScene.h"
#include "game/arcade/DragonGame.h"

namespace Brollo {

using namespace Jexora;

namespace {

// Runs while the base is being constructed, so a missing picture throws before any column exists.
std::shared_ptr<JexImage> ColumnImage() {
    std::shared_ptr<JexImage> image = JexGame::Instance ? JexGame::Instance->GetImage("Column") : nullptr;
    if (!image) throw LookupError("DragonColumn: no image \"Column\"");
    return image;
}

}  // namespace

DragonColumn::DragonColumn(DragonGame& game, float height) : NinePatchDrawable(ColumnImage()), game(&game) {
    Height = height;
    SetCollisionGroup("Column");
}

void DragonColumn::Update(float secondsElapsed) {
    NinePatchDrawable::Update(secondsElapsed);
    std::shared_ptr<JexScene> scene = JexObject::Scene();
    if (scene &&
        static_cast<float>(BoundingBox().Right()) < game->CameraX + static_cast<float>(game->ArcadeScreenRectangle.X))
        scene->RemoveObject(shared_from_this());
}

}  // namespace Brollo
