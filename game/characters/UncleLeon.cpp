/*
 * Moves Uncle Leon between panicking on his feet and sitting on the sofa. FreakOut() and Calm()
 * set the flag first and leave the pose to the callback of the walk they start; without a sofa
 * Calm() sits him down on the spot. The sofa is looked up by name at each use.
 */
#include "game/characters/UncleLeon.h"

#include "adventure/rooms/Room.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationSequence.h"
#include "game/characters/Granny.h"
#include "game/objects/ArtPixels.h"
#include "game/rooms/GameRooms.h"
#include "game/story/StoryFlag.h"
#include "game/television/TV.h"
#include "game/world/GameWorld.h"

namespace Brollo {

namespace {

// Returns the image frame stored at index, not just the first, and throws for a missing or too
// short sequence so that the content error names its cause.
int First(const Jexora::JexAnimation& animation, const std::string& name, int index) {
    auto sequence = animation.GetSequence(name);
    if (!sequence || sequence->FrameCount() <= index)
        throw Jexora::FormatError("Character image \"UncleLeon\": \"" + name + "\" lacks frame " +
                                  std::to_string(index));
    return sequence->Frames->at(static_cast<std::size_t>(index));
}

Questrel::RoomObject* TheSofa() {
    Questrel::AdventureGameState* state = GameWorld::State();
    return state ? state->GetNamedObject("Sofa") : nullptr;
}

}  // namespace

UncleLeon::UncleLeon() : BrolloActor("UncleLeon") {
    Instance = this;
    SetName("Uncle Leon");
    SetLookAtString("He didn't waste any time\nmaking himself comfortable!");
    auto animation = Animation();
    const int g = First(*animation, "GestureLeftFrame", 0);
    const int s = First(*animation, "StandLeft", 0);
    const int a = First(*animation, "SitLeft", 0);
    const int b = First(*animation, "SitLeft", 1);
    // The pointer needs no test: First() would already have thrown if "SitLeft" were missing.
    animation->GetSequence("SitLeft")->Loop = false;
    animation->AddSequence("FreakOut", {g, s, s, s, g, s, s, g, s}, 1, true);
    // Alternates the two sitting frames and ends on the second, so he cheers seated.
    animation->AddSequence("Cheer", {a, b, a, b, a, a, b}, 3, false);
}

void UncleLeon::FreakOut() {
    FreakingOut = true;
    GoToX(MidX() - Px(5), [this] { Animation()->PlaySequence("FreakOut"); });
}

void UncleLeon::Calm() {
    FreakingOut = false;
    Questrel::RoomObject* sofa = TheSofa();
    if (!sofa) {
        Sit();
        return;
    }
    // Half his width turns a left edge into a middle: with the sofa at 100, Px(3) = 12 and Width
    // 40 the target is 132, and his left edge lands at 112.
    GoToX(sofa->X + Px(3) + Width / 2, [this] { Sit(); });
}

void UncleLeon::Sit() {
    Animation()->PlaySequence("SitLeft");
    if (TV* tv = TV::Instance.Get(); tv && !tv->On) tv->TurnOn();
    if (Questrel::RoomObject* sofa = TheSofa()) SetDepth(sofa->Depth() - 0.001f);
}

void UncleLeon::Cheer() { Animation()->PlaySequence("Cheer", 0, true); }

void UncleLeon::Update(float secondsElapsed) {
    BrolloActor::Update(secondsElapsed);
    Granny* granny = Granny::Instance.Get();
    Questrel::Room* room = Room();
    // He lets go of Granny once he is more than Px(15) inside the living room.
    if (granny && granny->Pusher == this && dynamic_cast<LivingRoom*>(room) && X > room->StartX + Px(15))
        granny->StopPushing();
}

// Checked in order, so the panic line wins over the oven line.
std::string_view UncleLeon::LookAtString() const {
    if (FreakingOut) return "He seems pretty upset\nwhen the TV cuts out!";
    if (Story::Has(StoryFlag::BrolloInOven)) return "He's really into that game!";
    return "He didn't waste any time\nmaking himself comfortable!";
}

}  // namespace Brollo
