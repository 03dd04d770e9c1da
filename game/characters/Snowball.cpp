/*
 * Answers petting with a jump, a meow and now and then a spoken line. Interact() drives it all,
 * and Update() runs down the timer that spaces out the line.
 */
#include "game/characters/Snowball.h"

#include "engine/core/JexGame.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationSequence.h"
#include "game/world/GameWorld.h"

namespace Brollo {

Snowball::Snowball() : BrolloActor("Cat") {
    meowBucket.Add(std::string("Meow1")).Add(std::string("Meow2"));
    Instance = this;
    SetName("Snowball");
    SetActionString("Pet Snowball");
    auto animation = Animation();
    auto jump = animation->GetSequence("JumpLeft");
    if (!jump) throw Jexora::FormatError("Character image \"Cat\" needs \"JumpLeft\"");
    jump->AnimationSpeed = 2;
    jump->Loop = false;
    // Mirrored after the speed and loop changes, so "JumpRight" is built from the finished
    // "JumpLeft".
    animation->AddSequenceMirrorX("JumpRight", "JumpLeft");
}

void Snowball::Meow() {
    const std::string sound = meowBucket.Choose();
    if (Jexora::JexGame::Instance) Jexora::JexGame::Instance->PlaySound(sound, Volume(), 0.85f, 0);
}

void Snowball::Update(float secondsElapsed) {
    BrolloActor::Update(secondsElapsed);
    commentSeconds -= secondsElapsed;
}

void Snowball::AddedToGame() {
    BrolloActor::AddedToGame();
    Animation()->PlaySequence("StandLeft");
}

bool Snowball::Interact(Questrel::RoomObject& entity) {
    // She jumps towards the visitor's side; equal middles give "JumpRight".
    Animation()->PlaySequence(MidX() > entity.MidX() ? "JumpLeft" : "JumpRight");
    Meow();
    Questrel::AdventurePlayer* player = GameWorld::Player();
    // commentSeconds starts at 0, so the first petting speaks; after that 120 seconds must pass. A
    // null player cannot equal the address of entity, so the dereference below needs no test.
    if (&entity == player && commentSeconds <= 0) {
        player->SayText("She's sleeping. She was\nout prowling all of last night.");
        commentSeconds = 120;
    }
    return true;
}

}  // namespace Brollo
