#pragma once
#include <string>

#include "adventure/state/WorldInstance.h"
#include "game/characters/BrolloActor.h"

namespace Brollo {

/// The little brother: plays at his game console and, while it has no game, pesters Mom.
class Brother : public BrolloActor {
public:
    static inline Questrel::WorldInstance<Brother> Instance;

    Brother();

    std::string_view ActionString() const override;
    std::string_view LookAtString() const override;
    bool Interact(Questrel::RoomObject& entity) override;
    void AddBehaviors() override;
    void AddIdleActions() override;

private:
    bool AtConsole() const;
};

}  // namespace Brollo
