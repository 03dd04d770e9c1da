#pragma once
#include <string>

#include "adventure/rooms/SaveableRoom.h"

namespace Questrel {
class RectangularLight;
}

namespace Brollo {

/// The base of every room of the game: a saveable room over a backdrop whose background follows the
/// top of the sky and whose light is the room's own light level, as grey.
class BrolloRoom : public Questrel::SaveableRoom {
public:
    /// Scales only the background colour; the game keeps it at 1.
    static inline float OverallLightLevel = 1;

    /// Placed later by the map through InitializeRoom.
    explicit BrolloRoom(const std::string& backdropName);
    /// Placed at the position, as large as the backdrop in art pixels.
    BrolloRoom(Questrel::World::MakeKey key, const std::string& zone, float startX, float startY,
               const std::string& backdropName);
    /// Placed at the position in whole room units.
    BrolloRoom(Questrel::World::MakeKey key, const std::string& zone, int startX, int startY,
               const std::string& backdropName);

    void Update(float secondsElapsed) override;
    Jexora::JexColor BackgroundColor() const override;
    Jexora::JexColor LightColor() const override;
    void InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) override;
    void Start() override;
    virtual void UpdateTimeOfDay();

    /// Rooms of this game carry no separate lights.
    void AddLight(const std::string& lightGroup, Questrel::RectangularLight& light) {}
    void TurnOffLights() {}
};

}  // namespace Brollo
