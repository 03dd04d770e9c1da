// The in-game state's camera: follows the focus entity inside its zone.
#include <algorithm>
#include <cmath>

#include "adventure/objects/RoomObject.h"
#include "adventure/rooms/Room.h"
#include "adventure/rooms/Zone.h"
#include "adventure/state/AdventureGame.h"
#include "adventure/state/AdventureGameState.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexPixelScene.h"
#include "engine/core/JexUtil.h"
#include "engine/ui/Dock.h"

namespace Questrel {

using namespace Jexora;

namespace {

// Closes a fixed share of the remaining gap on each call: from 100 towards 200 at 0.05 gives 105,
// then 109.75. The snap inside one unit ends a chase that would otherwise only creep closer.
float Ease(float current, float target, float fraction) {
    if (std::fabs(target - current) < 1) return target;
    return JexUtil::Lerp(current, target, fraction);
}

}  // namespace

void AdventureGameState::UpdateCamera() {
    if (!JexGame::Instance) return;
    const int screenWidth = JexGame::Instance->ScreenWidth();
    const float W = static_cast<float>(screenWidth);
    const float S = static_cast<float>(JexGame::Instance->ScreenHeight());
    const float halfW = static_cast<float>(screenWidth / 2);

    float L = BottomLetterbox;
    if (AdventureGame::UseTouchControls()) {
        L = inputButtonDock && inputButtonDock->Visible() ? inputButtonDock->ContentLayout().Height : 0;
        BottomLetterbox = L;
    }
    // A changed letterbox resizes the visible area, so the camera jumps to its new place instead
    // of drifting there.
    if (L != lastBottomLetterbox) MoveCameraInstantly = true;
    lastBottomLetterbox = L;

    RoomObject* focus = CameraFocusEntity;
    if (MoveCameraInstantly && focus && focus->Room()) {
        // Outside every room the focus keeps its old room.
        if (Room* containing = GetContainingRoom(*focus)) focus->SetRoom(containing);
    }
    if (!focus || !focus->Room() || !Scene) return;

    Room& R = *focus->Room();
    float minX, minY, maxX, maxY;
    GetZone(R.Zone).GetZoneRectangle(minX, minY, maxX, maxY);
    const float H = S - L;
    // The ground comes from the current room's zone, the bounds above from the focus's own room;
    // null means no level was set.
    const int* ground = currentRoom ? FindGroundLevel(currentRoom->Zone) : nullptr;

    float x = 0;
    float y = 0;
    if (CenterCameraOnEntity) {
        x = focus->MidX() - halfW;
        float groundY = ground ? static_cast<float>(*ground) : maxY;
        if (FixCameraToGround) {
            y = groundY - H;
        } else {
            y = focus->MidY() - H / 2;
            // The ground limit is applied before the top limit, so minY wins when the view is
            // taller than the space between them.
            if (y + H > groundY) y = groundY - H;
            y = std::max(y, minY);
        }
    } else {
        if (ground && static_cast<float>(focus->BoundingBox().Bottom()) < static_cast<float>(*ground))
            maxY = static_cast<float>(*ground);
        if (FreeCameraY) {
            // Here the bottom limit is outermost and wins over minY when the zone is lower than
            // the view.
            y = std::min(maxY - H, std::max(minY, focus->MidY() - H / 2));
        } else {
            y = R.FloorMid() - (S - 2 * L - static_cast<float>(R.FloorMidOffset)) + R.CameraYOffset();
        }
        if (R.Width < W) {
            x = R.StartX + R.Width * 0.5f - halfW;
        } else {
            x = focus->MidX() - halfW;
            const float overhang = 10.0f * static_cast<float>(JexGame::PixelScale);
            if (x + W > R.EndX() + overhang) {
                x = R.EndX() + overhang - W;
            } else if (x < R.StartX - overhang) {
                x = R.StartX - overhang;
            }
        }
    }
    // A zone no wider than the screen can't satisfy both edges, so x stays as computed above.
    if (maxX - minX > W) {
        if (x < minX) {
            x = minX;
        } else if (x + W > maxX) {
            x = maxX - W;
        }
    }

    if (MoveCameraInstantly) {
        // Cleared only once a target exists: the early return for a missing focus, room or scene
        // leaves the request standing for a later call.
        MoveCameraInstantly = false;
        Scene->SetCameraX(x);
        Scene->SetCameraY(y);
    } else {
        Scene->SetCameraX(Ease(Scene->CameraX(), x, 0.05f));
        Scene->SetCameraY(Ease(Scene->CameraY(), y, 0.1f));
    }
}

}  // namespace Questrel
