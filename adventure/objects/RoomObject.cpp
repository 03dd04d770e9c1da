/*
 * Decides whether a room object shows, how it is tinted and how loud it sounds. Sight and sound
 * both depend on the state's current room being in the object's zone; elsewhere DrawObject draws
 * nothing and Volume is 0. Update keeps one looping sound in step with its switch and the current
 * Volume, and RemovedFromGame ends it. DrawObject serves both the object itself and separate
 * drawables that belong to it.
 */
#include "adventure/objects/RoomObject.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "adventure/rooms/Room.h"
#include "adventure/state/AdventureGameState.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexPixelScene.h"
#include "engine/sound/JexSoundInstance.h"

namespace Questrel {

using namespace Jexora;

RoomObject::RoomObject() {
    // The field, not the virtual setter: a derived Depth override reads the same field.
    depth = 0.55f;
    verticalStackOffset = static_cast<float>(JexGame::PixelScale);
}

RoomObject::~RoomObject() = default;

const std::string& RoomObject::ShortName() const { return shortName.empty() ? Name() : shortName; }

JexColor RoomObject::LightColor() const { return room ? room->LightColor() : JexColor::White; }

// The two axes fade separately and multiply. With PixelScale 4 and a horizontal factor of 30, full
// volume reaches 120 screen pixels; at 240 the horizontal part is 120 / 240 = 0.5.
float RoomObject::Volume() const {
    AdventureGameState* state = AdventureGameState::Instance;
    if (!state || state->SuppressSounds() || !Room()) return 0;
    Questrel::Room* current = state->CurrentRoom();
    if (!current || current->Zone != Room()->Zone) return 0;
    auto scene = Jex2DCollidableObject::Scene();
    if (!scene) return 0;

    float dx = 0;
    float dy = 0;
    if (RoomObject* focus = state->CameraFocusEntity) {
        dx = std::fabs(MidX() - focus->MidX());
        dy = MidY() - focus->MidY();
    } else {
        JexMath::Rectangle camera = scene->CameraRectangle();
        JexMath::Point center = camera.Center();
        dx = std::fabs(MidX() - static_cast<float>(center.X));
        dy = MidY() - static_cast<float>(center.Y);
    }
    float scale = static_cast<float>(JexGame::PixelScale);
    // A zero distance is handled apart, since it would divide by zero.
    float h = dx == 0 ? 1.0f : std::min(1.0f, HorizontalVolumeDecayFactor * scale / dx);
    float v = dy == 0 ? 1.0f : std::min(1.0f, VerticalVolumeDecayFactor * scale / std::fabs(dy));
    return h * v * state->FadeLevel();
}

void RoomObject::PlaySound(const std::string& soundName) {
    if (JexGame::Instance) JexGame::Instance->PlaySound(soundName, Volume());
}

void RoomObject::InitializeFromSimpleImage(const std::string& imageName) {
    SetImage(JexGame::Instance ? JexGame::Instance->GetImage(imageName) : nullptr);
}

// The object's own X and Y are tested against the screen's right and bottom edges, the drawable's
// box against its left and top. Touching an edge still counts: with the camera at 0 and a screen
// 800 wide, X 800 passes and 801 does not.
bool RoomObject::IsVisible(const JexDrawable& drawable) const {
    AdventureGameState* state = AdventureGameState::Instance;
    if (!room || !state || !state->CurrentRoom() || state->CurrentRoom()->Zone != room->Zone) return false;
    auto scene = Jex2DCollidableObject::Scene();
    if (!scene) scene = drawable.Scene();
    if (!scene || !JexGame::Instance) return false;
    float cameraX = scene->CameraX();
    float cameraY = scene->CameraY();
    JexMath::Rectangle box = drawable.BoundingBox();
    if (X > cameraX + static_cast<float>(JexGame::Instance->ScreenWidth())) return false;
    if (cameraX > static_cast<float>(box.Right())) return false;
    if (Y > cameraY + static_cast<float>(JexGame::Instance->ScreenHeight())) return false;
    if (cameraY > static_cast<float>(box.Bottom())) return false;
    return true;
}

std::string RoomObject::ToString() const {
    const std::string& text = Name();
    return text.empty() ? typeid(*this).name() : text;
}

void RoomObject::Update(float secondsElapsed) {
    JexEntity::Update(secondsElapsed);
    if (LoopingSound.empty() || !JexGame::Instance) return;
    if (LoopingSoundOn()) {
        // Started on the first update that wants it, even at volume 0; later updates only adjust
        // the volume.
        if (!loopingSoundInstance) loopingSoundInstance = JexGame::Instance->StartSound(LoopingSound, true, Volume());
        if (loopingSoundInstance) loopingSoundInstance->SetVolume(Volume());
    } else if (loopingSoundInstance) {
        loopingSoundInstance->Stop();
        loopingSoundInstance.reset();
    }
}

void RoomObject::Draw() { DrawObject(*this, IsLit); }

void RoomObject::RemovedFromGame() {
    JexEntity::RemovedFromGame();
    // Otherwise only Update stops the loop, so it has to be ended here.
    if (loopingSoundInstance) {
        loopingSoundInstance->Stop();
        loopingSoundInstance.reset();
    }
}

void RoomObject::DrawObject(JexDrawable& drawable) { DrawObject(drawable, IsLit); }

void RoomObject::DrawObject(JexDrawable& drawable, bool isLit) {
    if (!Image() || !IsVisible(drawable)) return;
    JexColor remembered = drawable.Color;
    if (isLit && room) drawable.Color = drawable.Color * LightColor();
    if (&drawable == this) {
        // Names JexDrawable because the virtual Draw would lead back to RoomObject::Draw and
        // recurse without end.
        JexDrawable::Draw();
    } else {
        drawable.SetScene(JexObject::Scene());
        drawable.Draw();
    }
    // Without this the tint would multiply into the colour again on every draw: half light would
    // give 0.5, then 0.25.
    drawable.Color = remembered;
}

}  // namespace Questrel
