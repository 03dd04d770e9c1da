/*
 * Plugs and unplugs the console's cord and passes each change on to the console. Interact first
 * asks whether the console accepts the change; PlugIn and Unplug then keep picture, IsPowered and
 * console in step. The console is looked up in AddedToGame, and until then Interact refuses.
 */
#include "game/objects/WallOutlet.h"

#include <memory>

#include "adventure/actors/AdventurePlayer.h"
#include "engine/graphics/JexAnimation.h"
#include "game/objects/GameConsole.h"
#include "game/story/StoryFlag.h"

namespace Brollo {

// The story flag is read once, at construction; setting it later does not unplug this outlet.
WallOutlet::WallOutlet() : IsPowered(!Story::Has(StoryFlag::KidsSitting)) {
    SetAnimation(std::make_shared<Jexora::JexAnimation>("WallSocket"));
    depth = 0.9f;
}

std::string_view WallOutlet::ActionString() const { return IsPowered ? "Unplug Power Cord" : "Plug in Power Cord"; }

bool WallOutlet::Interact(Questrel::RoomObject& entity) {
    if (!dynamic_cast<Questrel::AdventurePlayer*>(&entity) || !powerable) return false;
    // Asks about the state to come: an outlet that is powered passes false.
    if (!powerable->CanChangePower(!IsPowered)) return false;
    if (IsPowered)
        Unplug();
    else
        PlugIn();
    return true;
}

void WallOutlet::Unplug() {
    PlaySound("DefaultItem");
    Animation()->PlaySequence("Unplugged");
    IsPowered = false;
    if (powerable) powerable->SetPower(false);
}

void WallOutlet::PlugIn() {
    PlaySound("DefaultItem");
    Animation()->PlaySequence("Plugged");
    IsPowered = true;
    if (powerable) powerable->SetPower(true);
}

void WallOutlet::AddedToGame() {
    InteractableEntity::AddedToGame();
    powerable = GameConsole::Instance.Get();
    Animation()->PlaySequence(IsPowered ? "Plugged" : "Unplugged");
    // Pushes the starting state, so console and outlet agree before the first interaction.
    if (powerable) powerable->SetPower(IsPowered);
}

}  // namespace Brollo
