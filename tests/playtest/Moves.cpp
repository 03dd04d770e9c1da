#include "tests/playtest/Moves.h"

#include <cmath>
#include <optional>

#include "adventure/items/MovingRoomObject.h"
#include "adventure/items/OpenableContainer.h"
#include "engine/core/JexGame.h"
#include "engine/save/JexSaveState.h"
#include "game/characters/Granny.h"
#include "game/characters/Player.h"
#include "game/story/DiningTable.h"
#include "game/yard/CrowsNest.h"

namespace Playtest {

using Platform::Key;

bool Has(std::string_view flag) { return Jexora::JexSaveState::GetBool(std::string(flag)); }

float Art(float pixels) { return pixels * static_cast<float>(Jexora::JexGame::PixelScale); }

Brollo::Granny& Granny(Driver& d) { return d.Need<Brollo::Granny>("Granny"); }

Brollo::DiningTable& Table(Driver& d) { return d.Need<Brollo::DiningTable>("dining table"); }

void WaitForFlag(Driver& d, std::string_view flag, float seconds) {
    d.WaitUntil([flag] { return Has(flag); }, seconds, "the flag " + std::string(flag));
}

void PushGranny(Driver& d, Questrel::Room& room, float x, float tolerance) {
    Brollo::Granny& granny = Granny(d);
    if (granny.Pusher != &d.Me()) {
        // She is pushed with both hands.
        if (d.CarriedItem()) {
            d.GoTo(*d.RoomOf(granny));
            d.Drop();
        }
        d.Interact(granny);
        if (granny.Pusher != &d.Me()) throw Stuck("Granny does not let herself be pushed");
    }
    d.GoTo(room);
    // She rolls in front of the player, always on her right. She is left short of the place on the
    // side she comes from, clear of its middle, so that the player can reach past her to what is
    // there; at long frames a walk stops only within a frame's travel.
    const float approach = x > granny.MidX() ? 1.0f : -1.0f;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const float offset = granny.MidX() - d.Me().MidX();
        if (std::fabs(granny.MidX() - x) <= Art(tolerance)) break;
        d.WalkToX(x - offset - approach * Art(tolerance * 0.6f), tolerance * 0.3f);
    }
    if (std::fabs(granny.MidX() - x) > Art(tolerance)) throw Stuck("cannot push Granny close enough");
    d.ItemButton();
    d.Frames(5);
    if (granny.Pusher) throw Stuck("Granny is still being pushed");
}

void PushGrannyTo(Driver& d, const Questrel::RoomObject& object, float tolerance) {
    Questrel::Room* room = d.RoomOf(object);
    if (!room) throw Stuck("the place to push Granny to is in no room");
    PushGranny(d, *room, object.MidX(), tolerance);
}

void Open(Driver& d, Questrel::ItemContainer& container) {
    // Someone busy with it may shut it again at once; give it a few tries.
    for (int attempt = 0; attempt < 4 && !container.Open(); ++attempt) {
        if (attempt > 0) d.Seconds(2);
        d.Interact(container);
    }
    if (!container.Open()) throw Stuck("the container did not open");
}

void Fetch(Driver& d, Questrel::InventoryItem& item) {
    // Someone may shut the fridge again before the player reaches in.
    for (int attempt = 0;; ++attempt) {
        if (auto* holder = dynamic_cast<Questrel::OpenableContainer*>(item.Container); holder && !holder->Open())
            Open(d, *holder);
        try {
            d.Take(item);
            break;
        } catch (const Stuck&) {
            if (attempt == 2 || !item.Container) throw;
        }
    }
    if (d.AfterTaking) d.AfterTaking(item);
}

void Serve(Driver& d, Questrel::InventoryItem& item, std::string_view flag) {
    Fetch(d, item);
    d.UseOn(Table(d));
    WaitForFlag(d, flag, 5);
}

namespace {

/// Whether a shot with the given launch velocity (art pixels a second, y up) from `start` passes
/// through the box, simulated frame by frame as the game moves shots, at the step of the frames.
bool ShotHits(JexMath::Vector2 start, float vx, float vyUp, const JexMath::Rectangle& box, float step) {
    const float scale = static_cast<float>(Jexora::JexGame::PixelScale);
    float x = start.X, y = start.Y, dx = vx * scale, dy = -vyUp * scale;
    for (int frame = 0; frame < static_cast<int>(4 / step); ++frame) {
        dy += 100 * scale * step;
        x += dx * step;
        y += dy * step;
        if (x >= static_cast<float>(box.Left()) && x <= static_cast<float>(box.Right()) &&
            y >= static_cast<float>(box.Top()) && y <= static_cast<float>(box.Bottom()))
            return true;
        if (y > static_cast<float>(box.Bottom()) + 40 * scale) return false;
    }
    return false;
}

/// The flattest full-strength aim (the shooter's axis, pulled away from the shot) that reaches the box.
std::optional<JexMath::Vector2> AimAt(JexMath::Vector2 start, const JexMath::Rectangle& box, float step) {
    const float direction = static_cast<float>(box.Center().X) > start.X ? 1.0f : -1.0f;
    for (float strength : {1.0f, 0.9f, 0.8f})
        for (float degrees = 5; degrees < 88; degrees += 0.5f) {
            const float radians = degrees * 3.14159265f / 180;
            const float vx = direction * 100 * strength * std::cos(radians);
            const float vyUp = 100 * strength * std::sin(radians);
            if (ShotHits(start, vx, vyUp, box, step)) return JexMath::Vector2(-vx / 100, -vyUp / 100);
        }
    return std::nullopt;
}

}  // namespace

/// Shoots sprouts at the spoon in the crow's nest until it falls out: the aim key held, a drag
/// with the mouse away from the target, and a release.
namespace {

/// The shooter's aim as each kind of controls gives it: the aim key held and a drag with the mouse;
/// one finger on "Hold Here to Aim" and a second dragging; or the pad's aim button and its stick.
class Aim {
public:
    explicit Aim(Driver& d) : d(d) {
        ppi = static_cast<float>(Jexora::JexGame::Instance->ScreenPPI()) * Jexora::JexGame::ScreenScale;
        centre = JexMath::Vector2(static_cast<float>(d.Run().Width()) / 2, static_cast<float>(d.Run().Height()) / 2);
    }

    void Begin() {
        switch (d.Mode) {
            case Controls::Keys:
                d.Run().KeyDown(Key::C);
                d.Frames(2);
                d.Run().MouseMove(centre.X, centre.Y);
                d.Run().MouseButton(true);
                break;
            case Controls::Touch:
                d.FingerOn("BeginShoot", Driver::AimFinger);
                d.Frames(2);
                d.Run().TouchDown(Driver::DragFinger, centre.X, centre.Y);
                break;
            case Controls::Pad:
                d.Run().PadButton(Platform::Pad::Y, true);
                break;
        }
        d.Frames(2);
    }

    /// Pulls to the shooter's axis; the signs say how the screen's axes map onto it.
    void Pull(JexMath::Vector2 axis) {
        const JexMath::Vector2 to(centre.X + sign.X * axis.X * ppi, centre.Y + sign.Y * axis.Y * ppi);
        switch (d.Mode) {
            case Controls::Keys:
                d.Run().MouseMove(to.X, to.Y);
                break;
            case Controls::Touch:
                d.Run().TouchMove(Driver::DragFinger, to.X, to.Y);
                break;
            case Controls::Pad:
                d.Run().PadAxis(Platform::PadAxis::StickX, sign.X * axis.X);
                d.Run().PadAxis(Platform::PadAxis::StickY, sign.Y * axis.Y);
                break;
        }
        d.Frames(3);
    }

    /// What the shooter reads from the pull just made.
    JexMath::Vector2 Shown() const { return d.Mode == Controls::Pad ? d.Me().LastShotAxis() : d.Me().TouchShotAxis(); }

    /// Pulls to the axis, first finding out which way each screen axis runs.
    void PullTo(JexMath::Vector2 axis) {
        Pull(axis);
        const JexMath::Vector2 shown = Shown();
        if (axis.X != 0 && (shown.X > 0) != (axis.X > 0)) sign.X = -sign.X;
        if (axis.Y != 0 && (shown.Y > 0) != (axis.Y > 0)) sign.Y = -sign.Y;
        Pull(axis);
    }

    /// Lets go, which shoots, then stops aiming.
    void Release() {
        const JexMath::Vector2 to(centre.X, centre.Y);
        switch (d.Mode) {
            case Controls::Keys:
                d.Run().MouseButton(false);
                d.Frames(2);
                d.Run().KeyUp(Key::C);
                break;
            case Controls::Touch:
                d.Run().TouchUp(Driver::DragFinger, to.X, to.Y);
                d.Frames(2);
                d.FingerOff(Driver::AimFinger);
                break;
            case Controls::Pad:
                d.Run().PadAxis(Platform::PadAxis::StickX, 0);
                d.Run().PadAxis(Platform::PadAxis::StickY, 0);
                d.Frames(2);
                d.Run().PadButton(Platform::Pad::Y, false);
                break;
        }
        d.Frames(2);
    }

private:
    Driver& d;
    float ppi = 200;
    JexMath::Vector2 centre;
    JexMath::Vector2 sign{1, 1};
};

}  // namespace

void ShootSpoonOut(Driver& d) {
    Brollo::CrowsNest& nest = d.Need<Brollo::CrowsNest>("crow's nest");
    Questrel::Room* yard = d.RoomOf(nest);
    if (!yard) throw Stuck("the nest is in no room");
    d.GoTo(*yard);
    Aim aim(d);
    for (int shot = 0; shot < 40 && nest.HasSpoon(); ++shot) {
        auto* spoon = nest.HeldObject();
        const float side = spoon->MidX() - Art(30) > yard->StartX + Art(8) ? -1.0f : 1.0f;
        d.WalkToX(spoon->MidX() + side * Art(30 + static_cast<float>(shot % 3) * 4), 1);
        d.Seconds(0.17f);
        aim.Begin();
        // A first pull turns her to face the nest; then aim from where her hand is.
        aim.PullTo(JexMath::Vector2(side * 0.5f, 0.5f));
        const JexMath::Vector2 hand = d.Me().HandPosition();
        std::optional<JexMath::Vector2> axis =
            AimAt(JexMath::Vector2(hand.X, hand.Y - Art(3)), spoon->BoundingBox(), d.Run().NextFrameSeconds());
        if (!axis) throw Stuck("no aim reaches the spoon");
        aim.PullTo(*axis);
        aim.Release();
        d.Seconds(1.5f);
    }
    if (nest.HasSpoon()) throw Stuck("40 shots did not knock the spoon out of the nest");
}

/// Hands an item to someone who walks about: she may step away just as it is given, and then it
/// lands wherever the player stood; so fetch it again and try once more.
void Give(Driver& d, Questrel::InventoryItem& item, Questrel::InteractableEntity& person, std::string_view flag) {
    for (int attempt = 0; attempt < 4 && !Has(flag); ++attempt) {
        Fetch(d, item);
        d.UseOn(person);
        d.Frames(30);
    }
    WaitForFlag(d, flag, 5);
}

}  // namespace Playtest
