#pragma once
#include <memory>
#include <string>

#include "adventure/objects/EItemPlacement.h"
#include "adventure/objects/EItemStackable.h"
#include "engine/core/JexEntity.h"
#include "engine/graphics/JexColor.h"

namespace Jexora {
class JexSoundInstance;
}

namespace Questrel {

class Room;

/// The base of everything that stands in a room: props, furniture, doors, items, actors and the
/// player. Ties an engine entity to its room for light, floor lines and neighbours, and adds the
/// prompt names, placement rules, distance-faded sound and an optional looping sound.
///
/// World objects are made with World::Make, which keeps them until the world ends and then runs
/// `Constructed()`, the second construction phase for work that needs overrides.
class RoomObject : public Jexora::JexEntity {
public:
    /// Art pixels, copied into each new object.
    static inline float DefaultHorizontalVolumeDecayFactor = 30;
    static inline float DefaultVerticalVolumeDecayFactor = 15;

    /// Depth 0.55.
    RoomObject();
    ~RoomObject() override;

    /// The second construction phase (World::Make); overrides call the base first.
    virtual void Constructed() {}

    /// Art pixels up to which the object is heard at full volume.
    float HorizontalVolumeDecayFactor = DefaultHorizontalVolumeDecayFactor;
    float VerticalVolumeDecayFactor = DefaultVerticalVolumeDecayFactor;
    /// Drawn tinted by the room's light.
    bool IsLit = true;
    /// A sound played in a loop while the object is in the game; empty for none.
    std::string LoopingSound;

    virtual Questrel::Room* Room() const { return room; }
    virtual void SetRoom(Questrel::Room* value) { room = value; }
    /// A reference, not a copy: prompts read names every frame. Overrides return kept strings.
    virtual const std::string& Name() const { return name; }
    virtual void SetName(const std::string& value) { name = value; }
    /// Name until a short name is set.
    virtual const std::string& ShortName() const;
    virtual void SetShortName(const std::string& value) { shortName = value; }
    /// The x by which the containing room is found.
    virtual float RoomXCenter() const { return MidX(); }
    /// The room's light colour; white without a room.
    virtual Jexora::JexColor LightColor() const;
    /// 0 to 1: falls off with the distance to the camera's focus and with the screen fade.
    virtual float Volume() const;
    virtual EItemPlacement VerticalPlacement() const { return verticalPlacement; }
    virtual void SetVerticalPlacement(EItemPlacement value) { verticalPlacement = value; }
    virtual EItemStackable VerticalStackable() const { return verticalStackable; }
    virtual void SetVerticalStackable(EItemStackable value) { verticalStackable = value; }
    /// How far below this object's top an object stacked on it stands (screen pixels).
    virtual float VerticalStackOffset() const { return verticalStackOffset; }
    virtual void SetVerticalStackOffset(float value) { verticalStackOffset = value; }
    /// The y of the bottom edge of an object stacked on this one.
    virtual float VerticalStackY() const { return Y + VerticalStackOffset(); }
    /// An object stacked on this one is drawn in front of it.
    bool VerticalStackInFront = false;
    virtual bool CanPlaceWallObjectBehind() const { return canPlaceWallObjectBehind; }
    virtual void SetCanPlaceWallObjectBehind(bool value) { canPlaceWallObjectBehind = value; }
    virtual bool LoopingSoundOn() const { return loopingSoundOn; }
    virtual void SetLoopingSoundOn(bool value) { loopingSoundOn = value; }
    /// The x an actor walks to in order to use the object.
    virtual float FindXPosition() const { return MidX(); }

    /// Run by Room::AddObject and Room::RemoveObject after the change.
    virtual void AddedToRoom() {}
    virtual void RemovedFromRoom() {}

    /// Plays the sound once at the current Volume.
    virtual void PlaySound(const std::string& soundName);
    void InitializeFromSimpleImage(const std::string& imageName);
    /// Whether the drawable, drawn for this object, can be on screen.
    bool IsVisible(const Jexora::JexDrawable& drawable) const;
    /// The object's text form in messages: its name, else its type.
    virtual std::string ToString() const;

    void Update(float secondsElapsed) override;
    void Draw() override;
    void RemovedFromGame() override;
    void DrawObject(Jexora::JexDrawable& drawable);
    /// Draws this object or one of its parts, tinted by the room's light when lit.
    virtual void DrawObject(Jexora::JexDrawable& drawable, bool isLit);

protected:
    Questrel::Room* room = nullptr;
    std::string name;
    std::string shortName;
    EItemPlacement verticalPlacement = EItemPlacement::FloorMid;
    EItemStackable verticalStackable = EItemStackable::None;
    float verticalStackOffset = 0;
    bool canPlaceWallObjectBehind = true;
    bool loopingSoundOn = true;
    std::shared_ptr<Jexora::JexSoundInstance> loopingSoundInstance;
};

}  // namespace Questrel
