/*
 * Lets the twins pester Granny for stories and has her tell one after the player has been away.
 * StartBehavior() decides whether the behaviour goes on at all; Update() then gathers the time
 * spent in another zone, lets Granny speak once canTellStory is set, and swaps the line buckets.
 * These go from asking to reacting for ten seconds and then to asking again.
 */
#include "game/characters/StoryInterruptBehavior.h"

#include <cmath>

#include "adventure/rooms/Room.h"
#include "game/characters/Granny.h"
#include "game/objects/ArtPixels.h"
#include "game/rooms/OutsideRoom.h"
#include "game/story/InGame.h"
#include "game/story/StoryFlag.h"
#include "game/world/GameWorld.h"
#include "game/yard/HeatLamp.h"

namespace Brollo {

namespace {

// Buckets are held by shared_ptr, so a change of lines is a pointer assignment and the same bucket
// object returns later.
std::shared_ptr<InterruptBehavior::LineBucket> Bucket(const std::vector<std::string>& lines) {
    auto bucket = std::make_shared<InterruptBehavior::LineBucket>();
    bucket->Add(lines);
    return bucket;
}

/// Granny sits outside within 20 art pixels of the lit heater, in its zone.
bool GrannyByTheHeater(const Granny& granny) {
    HeatLamp* lamp = HeatLamp::Instance.Get();
    Questrel::Room* room = granny.Room();
    // A null room fails this cast too, so SameZone() gets a real room.
    if (!lamp || !lamp->On || !dynamic_cast<OutsideRoom*>(room)) return false;
    if (!GameWorld::SameZone(room, lamp->Room())) return false;
    return std::fabs(lamp->MidX() - granny.MidX()) < Px(20);
}

}  // namespace

StoryInterruptBehavior::StoryInterruptBehavior()
    : startBucket(Bucket({"Will you tell us\na story now?"})),
      continueBucket(Bucket({"Will you tell us\nanother story?", "Just one more!", "Story please!"})),
      reactBucket(Bucket({"Wow!", "Cool!", "That's amazing!", "You sure have had\nan interesting life!"})),
      storyBucket(Bucket(
          {"And that was the time\nthat I wrestled the bear.", "And that was how I met\nthe outlaw Gribbleton.",
           "And that was how your parents met.", "And that was the last\ntime I saw him...",
           "And that was why I left\nthe secret service.", "And that's why they named\nme good-Samaritan of the year.",
           "And with that I finished my\nyearlong hike across Siberia.", "And that's how I got\nmy nickname 'Crusher'.",
           "And that's how I won my\nplace in the Hall of Fame.", "And that's why they gave me\nthe keys to the City.",
           "And that's the story of\nmy years in the Peace Corps.",
           "And after that,\nthey knew better than to\nmess with me again!",
           "And that's why I was awarded\na purple heart.",
           "And that's how I raised a\nmillion dollars for the charity.", "And that was the\nlast movie I starred in.",
           "And that's how I saved\nhim from certain death.",
           "But I think my favorite jobs were\nairline pilot, orchestra conductor,\nand astrophysicist."})),
      ponderBucket(Bucket({"Yes - let me think...", "Ok, just give me a second."})) {
    InterruptSeconds = 0;
}

void StoryInterruptBehavior::StartBehavior() {
    InterruptBehavior::StartBehavior();
    // On a later start the wait is already served: from 20, the first update with the player
    // elsewhere exceeds the limit.
    if (Story::Has(StoryFlag::TwinsDistracted)) {
        storySeconds = 20;
        return;
    }
    Granny* granny = Granny::Instance.Get();
    if (granny && GrannyByTheHeater(*granny)) {
        Story::SetAndSave(StoryFlag::TwinsDistracted);
        InterrupterSayBucket = startBucket;
        InterrupteeSayBucket = ponderBucket;
        if (InGame* game = InGame::Instance()) game->CheckMomStuff();
        return;
    }
    // Neither distracted before nor at the heater: the behaviour ends again at once.
    StopBehavior(true);
}

void StoryInterruptBehavior::Update(float seconds) {
    std::shared_ptr<ActorBehavior> self = shared_from_this();
    InterruptBehavior::Update(seconds);
    // The base update may have ended this behaviour; self keeps the object alive for this test.
    if (!Actor || Actor->CurrentBehavior() != this) return;
    Granny* granny = Granny::Instance.Get();
    Questrel::AdventureGameState* state = GameWorld::State();
    Questrel::Room* current = state ? state->CurrentRoom() : nullptr;
    if (granny && current && !GameWorld::SameZone(current, granny->Room())) {
        // storySeconds is not reset after a story, so once it is past 20 each later absence
        // readies a story with its first update.
        storySeconds += seconds;
        if (storySeconds > 20) canTellStory = true;
    }
    // canTellStory outlives the absence and waits here until Granny can speak.
    if (canTellStory && granny && granny->CanSpeak()) {
        Actor->ClearText();
        granny->SayText(storyBucket->Choose());
        backForth = false;
        canTellStory = false;
        InterrupterSayBucket = reactBucket;
        // Stays null while the twins react; the reset below puts the ponder lines back.
        InterrupteeSayBucket = nullptr;
        resetSeconds = 10;
    }
    if (resetSeconds > 0) {
        resetSeconds -= seconds;
        if (resetSeconds <= 0) {
            resetSeconds = 0;
            backForth = false;
            InterrupterSayBucket = continueBucket;
            InterrupteeSayBucket = ponderBucket;
        }
    }
}

}  // namespace Brollo
