#pragma once
#include <string>

#include "adventure/state/WorldInstance.h"
#include "engine/core/RandomBucket.h"
#include "game/characters/BrolloActor.h"

namespace Brollo {

/// The family cat: she sleeps; petting her makes her jump and meow.
class Snowball : public BrolloActor {
public:
    static inline Questrel::WorldInstance<Snowball> Instance;

    Snowball();

    void Meow();
    float CommentSeconds() const { return commentSeconds; }

    void Update(float secondsElapsed) override;
    void AddedToGame() override;
    bool Interact(Questrel::RoomObject& entity) override;

private:
    Jexora::RandomBucket<std::string> meowBucket;
    float commentSeconds = 0;
};

}  // namespace Brollo
