/*
 * Ties a TryOpen check to four of the gates by storing it in OpenAction when the gate is built.
 * Three of the checks end in GrannyAllows, which looks at where Granny is and whether somebody
 * pushes her; the home yard gate goes by the story and by who is asking.
 */
#include "game/objects/Gates.h"

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/behaviors/SimpleInteractBehavior.h"
#include "adventure/rooms/Room.h"
#include "game/characters/Cousin.h"
#include "game/characters/Dad.h"
#include "game/characters/Granny.h"
#include "game/objects/OutdoorDecoration.h"
#include "game/story/InGame.h"
#include "game/story/StoryFlag.h"

namespace Brollo {

using Questrel::AdventurePlayer;
using Questrel::RoomObject;

namespace {

/// Whether the player may pass the gate: not while Granny waits, unpushed, in the gate's zone.
bool GrannyAllows(const Gate& gate, RoomObject& entity, std::string_view line) {
    auto* player = dynamic_cast<AdventurePlayer*>(&entity);
    if (!player) return true;
    Granny* granny = Granny::Instance.Get();
    if (!granny) return true;
    Questrel::Room* grannyRoom = granny->Room();
    Questrel::Room* gateRoom = gate.Room();
    // Zones are compared, not rooms, so Granny holds the player back from anywhere in the gate's
    // zone. If she is pushed, in another zone or in no room, the player passes.
    if (grannyRoom && gateRoom && grannyRoom->Zone == gateRoom->Zone && !granny->Pusher) {
        player->SayText(line);
        return false;
    }
    return true;
}

}  // namespace

Gate::Gate(const std::string& imageName) : Door(imageName) { SetActionString("Open Gate"); }

SideGate::SideGate() : Gate("GateSide") {}

HomeGate::HomeGate() : Gate("GateFront") {
    // The action holds this very gate's address, so it must not be run after the gate is gone.
    OpenAction = [this](RoomObject& entity) { return TryOpen(entity); };
}

bool HomeGate::TryOpen(RoomObject& entity) {
    return GrannyAllows(*this, entity, "I shouldn't just leave Granny out here!");
}

HomeSideGate::HomeSideGate() {
    OpenAction = [this](RoomObject& entity) { return TryOpen(entity); };
}

bool HomeSideGate::TryOpen(RoomObject& entity) {
    // Settles everybody but the player: Dad gets true, a Cousin false.
    if (!dynamic_cast<AdventurePlayer*>(&entity)) return !dynamic_cast<Cousin*>(&entity);
    if (Story::Has(StoryFlag::CanStuffBrollo)) return true;
    if (Dad* dad = Dad::Instance.Get()) {
        // Dad speaks up only while he is busy with a FallBush; otherwise the player is refused
        // without a word.
        auto* busy = dynamic_cast<Questrel::SimpleInteractBehavior*>(dad->CurrentBehavior());
        if (busy && dynamic_cast<FallBush*>(busy->InteractObject))
            dad->DoPlayerInterrupt("Please go help your Mother before\nyou go anywhere.");
    }
    return false;
}

NeighborGate::NeighborGate() : Gate("GateFront") {
    OpenAction = [this](RoomObject& entity) { return TryOpen(entity); };
}

bool NeighborGate::TryOpen(RoomObject& entity) {
    // The story step comes before Granny's check, so it runs even when the player is then refused.
    // Other actors do not set it off.
    if (dynamic_cast<AdventurePlayer*>(&entity))
        if (InGame* game = InGame::Instance()) game->DoYamStuff();
    return GrannyAllows(*this, entity, "I shouldn't just leave Granny out here!");
}

NeighborSideGate::NeighborSideGate() {
    OpenAction = [this](RoomObject& entity) { return TryOpen(entity); };
}

bool NeighborSideGate::TryOpen(RoomObject& entity) {
    return GrannyAllows(*this, entity, "I shouldn't just leave Granny here!");
}

}  // namespace Brollo
