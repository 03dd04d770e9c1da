/*
 * Runs Nina through the story: she rings at the door, roams, then pesters Mom and Granny, and
 * finally watches Brother. Update handles the ringing by a countdown, while AddIdleActions picks
 * the actions for the present stage from the story flags, with early returns keeping the stages
 * apart. One "Interrupt" behaviour serves both Mom and Granny, so its lines are set anew before
 * each use. TriggerGrannyStory skips the idle list and starts the story behaviour directly.
 */
#include "game/characters/CousinNina.h"

#include "adventure/behaviors/FollowAndTalkBehavior.h"
#include "adventure/behaviors/WanderBehavior.h"
#include "adventure/rooms/Room.h"
#include "engine/graphics/JexAnimation.h"
#include "game/characters/Brother.h"
#include "game/characters/CousinTina.h"
#include "game/characters/Granny.h"
#include "game/characters/InterruptBehavior.h"
#include "game/characters/Mom.h"
#include "game/characters/StoryInterruptBehavior.h"
#include "game/objects/ArtPixels.h"
#include "game/story/StoryFlag.h"
#include "game/world/GameWorld.h"

namespace Brollo {

CousinNina::CousinNina() : Cousin("CousinNina"), brotherBucket(Lines({"Oh!", "Go, go!", "Aww!"})) {
    Instance = this;
    SetDepth(Depth() - 0.02f);
}

void CousinNina::TriggerGrannyStory() {
    Granny* granny = Granny::Instance.Get();
    if (!granny) return;
    Questrel::Room* backyard = GameWorld::FindRoom("Backyard");
    // If she is already in the Backyard she goes to Granny from where she stands. Otherwise both
    // twins are first put in the same spot of BackRoomFront, so Tina is not left behind.
    if (!backyard || Room() != backyard) {
        if (Questrel::Room* backRoom = GameWorld::FindRoom("BackRoomFront")) {
            SetRoom(backRoom);
            X = backRoom->MidX();
            // Y is the top edge, so subtracting the height puts her feet on the middle of the
            // floor: FloorMid 300 and Height 40 give Y 260.
            Y = backRoom->FloorMid() - Height;
            if (CousinTina* tina = CousinTina::Instance.Get()) {
                tina->SetRoom(backRoom);
                tina->X = X;
                tina->Y = Y;
            }
        }
    }
    InterruptBehavior();
    GetBehavior<StoryInterruptBehavior>("StoryInterrupt").Interrupt(*granny);
}

void CousinNina::Update(float secondsElapsed) {
    Cousin::Update(secondsElapsed);
    if (Story::Has(StoryFlag::LeonArrived)) return;
    // The countdown starts at 0, so the first update with time elapsed rings at once. Each later
    // wait is 0.25 to 1.75 seconds; a random value of 0.5 gives 1 second.
    ringSeconds -= secondsElapsed;
    if (ringSeconds < 0) {
        Animation()->PlaySequence("GestureRight");
        PlaySound("Doorbell");
        ringSeconds = 0.25f + GameWorld::Random() * 1.5f;
    }
}

void CousinNina::AddBehaviors() {
    // Must come first: "FollowAndTalk", adjusted at the end of this method, is not added here and
    // has to exist by then.
    Cousin::AddBehaviors();
    auto interrupt = std::make_shared<Brollo::InterruptBehavior>();
    interrupt->InterruptSeconds = 15;
    AddBehavior("Interrupt", interrupt);
    AddBehavior("StoryInterrupt", std::make_shared<StoryInterruptBehavior>());
    GetBehavior<Questrel::FollowAndTalkBehavior>("FollowAndTalk").FollowOffset = Px(8);
}

void CousinNina::AddIdleActions() {
    using Story::Has;
    if (!Has(StoryFlag::LeonArrived)) return;
    if (!Has(StoryFlag::BrolloInOven)) {
        AddIdleAction(
            1, [this] { GetBehavior<Questrel::WanderBehavior>("Wander").StartWander(); }, 1);
        AddIdleAction(
            1,
            [this] {
                if (Questrel::AdventurePlayer* player = GameWorld::Player())
                    GetBehavior<Questrel::FollowAndTalkBehavior>("FollowAndTalk").StartFollow(*player);
            },
            1);
        return;
    }
    Granny* granny = Granny::Instance.Get();
    // Sampled while the list is built; a pusher who arrives or leaves later counts only at the
    // next build.
    const bool grannyPushed = granny && granny->Pusher;
    if (Has(StoryFlag::AdultsSitting) || (Has(StoryFlag::TableIsSet) && grannyPushed)) {
        AddIdleAction(
            1,
            [this] {
                SetSayTextBucket(brotherBucket);
                if (Brother* brother = Brother::Instance.Get())
                    GetBehavior<Questrel::FollowAndTalkBehavior>("FollowAndTalk").StartFollow(*brother);
            },
            0);
        return;
    }
    if (!Has(StoryFlag::TwinsDistracted))
        AddIdleAction(
            1,
            [this, hungry = Lines({"Hi Aunty!", "What are you doing?", "We're hungry!"}),
             busy = Lines({"I'm busy, honey", "I can't talk right now", "Go and play!"})] {
                Mom* mom = Mom::Instance.Get();
                if (!mom) return;
                auto& interrupt = GetBehavior<Brollo::InterruptBehavior>("Interrupt");
                // Both buckets are replaced before the call, or Mom could be met with the lines
                // left over from a visit to Granny.
                interrupt.InterrupterSayBucket = Refilled(hungry);
                interrupt.InterrupteeSayBucket = Refilled(busy);
                interrupt.Interrupt(*mom);
            },
            1);
    AddIdleAction(
        1,
        [this, pleading = Lines({"Tell us a story!", "We want a story!", "Grandma, please!"})] {
            Granny* granny = Granny::Instance.Get();
            if (!granny) return;
            // A bucket means Granny still has something to complain about and answers with it; a
            // null one means she is ready, and the story starts instead.
            if (std::shared_ptr<GrannyComplainBucket> complaints = granny->GetInterruptBucket()) {
                auto& interrupt = GetBehavior<Brollo::InterruptBehavior>("Interrupt");
                interrupt.InterrupterSayBucket = Refilled(pleading);
                interrupt.InterrupteeSayBucket = complaints;
                interrupt.Interrupt(*granny);
            } else {
                GetBehavior<StoryInterruptBehavior>("StoryInterrupt").Interrupt(*granny);
            }
        },
        1);
}

}  // namespace Brollo
