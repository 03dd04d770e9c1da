/*
 * Runs a kitchen character whose speech and idle work follow the story flags. UpdatePlayerRemind
 * turns the flags into a bucket of lines, Update decides when the player has been near long
 * enough, and DoReminder picks what is said. The bucket is a snapshot: in this class it is rebuilt
 * on entering the game and after the bread is handed over, so other code that sets a flag read
 * there has to call UpdatePlayerRemind too. The bread handover and the ham errand write story
 * flags themselves.
 */
#include "game/characters/Mom.h"

#include <memory>

#include "adventure/behaviors/IdleAction.h"
#include "adventure/rooms/Room.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationSequence.h"
#include "game/characters/Granny.h"
#include "game/characters/InterruptedBehavior.h"
#include "game/food/BrolloBird.h"
#include "game/food/Oven.h"
#include "game/food/PlainFoodItems.h"
#include "game/food/Yams.h"
#include "game/kitchen/KitchenFixtures.h"
#include "game/kitchen/Sink.h"
#include "game/objects/ArtPixels.h"
#include "game/objects/BedParents.h"
#include "game/story/DiningTable.h"
#include "game/story/InGame.h"
#include "game/story/StoryFlag.h"
#include "game/story/TableFoodItems.h"
#include "game/world/GameWorld.h"

namespace Brollo {

namespace {

bool Has(std::string_view flag) { return Story::Has(flag); }

}  // namespace

Mom::Mom() : BrolloActor("Mom") {
    Instance = this;
    SetActionString("Talk to Mom");
    SitOffset = -Px(2);
    auto animation = Animation();
    // A missing animation or sequence is passed over, but one that exists must hold two frames
    // because both are read just below. Frames 7 and 9 become 7, 7, 9, 9, 7, 9.
    if (auto back = animation ? animation->GetSequence("GestureBack") : nullptr) {
        if (back->FrameCount() < 2)
            throw Jexora::FormatError("Character image \"Mom\": \"GestureBack\" needs two frames");
        const int a = back->Frames->at(0);
        const int b = back->Frames->at(1);
        // A new frame list: the registered sequence's list is shared with every copy.
        back->Frames = std::make_shared<std::vector<int>>(std::vector<int>{a, a, b, b, a, b});
    }
}

// Early returns give some stages the bucket to themselves; past them the conditions add up, so
// several errands can wait at once. Each string is its own entry, and DoReminder draws one per
// call.
void Mom::UpdatePlayerRemind() {
    playerRemindBucket.Clear();
    auto add = [this](std::initializer_list<const char*> lines) {
        for (const char* line : lines) playerRemindBucket.Add(std::string(line));
    };
    // With adults and kids both seated the bucket stays empty, which leaves DoReminder nothing to
    // draw.
    if (Has(StoryFlag::AdultsSitting)) {
        if (!Has(StoryFlag::KidsSitting)) add({"Can you bring the kids\nto the table, please?"});
        return;
    }
    // Only the last branch returns. A cooked brollo still off the table, or a set table, lets the
    // run go on, so the ordinary errands below can join these lines.
    if (Has(StoryFlag::MomFreakout)) {
        if (Has(StoryFlag::BrolloCooked) && !Has(StoryFlag::BrolloOnTable)) {
            add({"The brollo should be done.\nCan you go and get it?"});
        } else if (Has(StoryFlag::TableIsSet)) {
            add({"Thanks for setting the table!", "I just needed a minute\nto collect myself...",
                 "I'm feeling better now."});
        } else {
            add({"Sigh...", "I can't deal with this\nany more!", "I just need a rest..."});
            return;
        }
    }
    // Returns without clearing, so a line added by the block above stays beside this one.
    if (Has(StoryFlag::HaveLadder) && !Has(StoryFlag::LeonArrived)) {
        add({"Oh, my. Someone needs to\nanswer the door!"});
        return;
    }
    if (!Has(StoryFlag::ConsoleHasGorbwing))
        add({"Your Brother is driving me crazy!", "I need to get the stuffing made."});
    if (!Has(StoryFlag::HaveBread)) add({"Can you find me a loaf\nof bread for the stuffing?"});
    // This condition and the next exclude each other: the tablecloth is asked for once the board
    // is in place.
    if (Has(StoryFlag::CanStuffBrollo) && !Has(StoryFlag::DiningTableHasBoard))
        add({"We are going to need to extend the dining\ntable to fit everybody."});
    if (Has(StoryFlag::CanStuffBrollo) && Has(StoryFlag::DiningTableHasBoard) &&
        !Has(StoryFlag::DiningTableHasTablecloth))
        add({"We need to make the dining room\ntable more presentable."});
    if (Has(StoryFlag::CanStuffBrollo) && !Has(StoryFlag::HaveLadder)) add({"Can you see what your Dad\nis up to?"});
    if (Has(StoryFlag::BrolloInOven) && !Has(StoryFlag::ScaredPigeon))
        add({"Your father needs to get\nthose potatoes peeled!"});
    if (Has(StoryFlag::BrolloInOven) && !Has(StoryFlag::TwinsDistracted))
        add({"Someone needs to distract\nthe twins!", "Those girls are keeping me\nfrom getting anything done!"});
    if (Has(StoryFlag::BrolloInOven) && !Has(StoryFlag::YamsOnTable))
        add({"I think Mr. Peabody's yams\nmust be ready by now."});
    // The bird's room is compared during the rebuild only; moving the bird later leaves the bucket
    // as it is until the next rebuild.
    BrolloBird* bird = BrolloBird::Instance.Get();
    if (!Has(StoryFlag::BrolloInOven) && Has(StoryFlag::StuffedBrollo) && bird && bird->Room() == Room())
        add({"Uh oh! The brollo is too\nbig for our oven!", "The brollo is ready to be cooked!"});
    // Lies above the 30 seconds Update waits for, so fresh reminders are due at once. The early
    // returns skip this and leave the timer as it was.
    playerRemindSeconds = 100;
}

// A cooked bird still to be served goes before the bucket. With nothing to say the timer is left
// alone, so Update tries again on its next pass; after a spoken line it restarts from 0.
void Mom::DoReminder() {
    BrolloBird* bird = BrolloBird::Instance.Get();
    Granny* granny = Granny::Instance.Get();
    // Once served, the bird keeps its old room: it is no longer Mom's to ask for.
    if (bird && bird->Cooked && !Has(StoryFlag::BrolloOnTable) &&
        (bird->Room() == Room() || (granny && granny->HasBrollo()))) {
        SayText("Can you please put the brollo\non the table?");
    } else if (playerRemindBucket.TotalCount() > 0) {
        SayText(playerRemindBucket.Choose());
    } else {
        return;
    }
    playerRemindSeconds = 0;
}

void Mom::DoHamBone() {
    // Set and saved before the errand begins, so the story already counts the ham as served while
    // she is still on her way.
    Story::SetAndSave(StoryFlag::SlicedHamOnTable);
    // Each step starts from the previous step's callback, which fixes the order, and its object is
    // looked up only then. The table is refreshed last.
    UseObject(GameWorld::FindInRoom<Fridge>("Kitchen"), nullptr, [this] {
        UseObject(GameWorld::FindInRoom<KitchenCounter>("Kitchen"), nullptr, [this] {
            if (InGame* game = InGame::Instance()) game->DoHamBone();
            UseObject(GameWorld::FindInRoom<SlicedHamFoodItem>("DiningRoom"), nullptr, [] {
                if (DiningTable* table = DiningTable::Instance.Get()) table->UpdateItems();
            });
        });
    });
}

void Mom::Update(float secondsElapsed) {
    BrolloActor::Update(secondsElapsed);
    playerRemindSeconds += secondsElapsed;
    Questrel::AdventurePlayer* player = GameWorld::Player();
    const bool held = dynamic_cast<InterruptedBehavior*>(CurrentBehavior()) != nullptr;
    // Two timers work together: the first spaces the reminders, the second needs more than half a
    // second in which these conditions hold without a break. If the player leaves after 0.4
    // seconds it drops to 0 and counts afresh on return.
    if (!held && playerRemindSeconds > 30 && player && player->Room() == Room() && CanSpeakLowPriority()) {
        canRemindSeconds += secondsElapsed;
        if (canRemindSeconds > 0.5f) DoReminder();
    } else {
        canRemindSeconds = 0;
    }
}

void Mom::AddedToGame() {
    BrolloActor::AddedToGame();
    // The constructor leaves the bucket empty; this fills it from the flags as they stand on
    // entry.
    UpdatePlayerRemind();
}

bool Mom::CanItemInteract(Questrel::InventoryItem& item) {
    // The item types here must stay in step with GetItemInteractText and ItemInteract, which test
    // for the same two.
    return dynamic_cast<Bread*>(&item) || dynamic_cast<Yams*>(&item);
}

std::string_view Mom::GetItemInteractText(Questrel::InventoryItem& item) {
    if (dynamic_cast<Bread*>(&item)) return "Give Bread to Mom";
    if (dynamic_cast<Yams*>(&item)) return "Give Yams to Mom";
    return {};
}

bool Mom::ItemInteract(Questrel::InventoryItem& item) {
    if (dynamic_cast<Bread*>(&item)) {
        Questrel::AdventurePlayer* player = GameWorld::Player();
        // The bread leaves play but stays a world object: the player's targets still point at it.
        if (player && player->CarriedItem == &item) player->CarriedItem = nullptr;
        SayText("Thanks, honey!");
        PlaySound("DefaultItem");
        Story::Set(StoryFlag::HaveBread);
        // Stuffing needs both the bread and the console flag. Bread handed over first sets only
        // HaveBread here.
        if (Has(StoryFlag::ConsoleHasGorbwing)) {
            Story::Set(StoryFlag::CanStuffBrollo);
            if (InGame* game = InGame::Instance()) game->DoCanStuffBrolloStuff();
        }
        // Saving after both flags keeps them together in one save. The rebuild follows the flags
        // so that the request for bread drops out.
        Jexora::JexSaveState::Save();
        UpdatePlayerRemind();
    } else if (dynamic_cast<Yams*>(&item)) {
        // Only a spoken answer: the yams stay with the player and no flag changes.
        SayText("Put them on the table, please.");
    }
    return false;
}

bool Mom::Interact(Questrel::RoomObject& entity) {
    // Talking to her skips both of Update's timers, but a spoken line still restarts the 30 second
    // wait.
    if (&entity == GameWorld::Player()) DoReminder();
    return false;
}

void Mom::AddIdleActions() {
    // Open only between being able to stuff the bird and having stuffed it.
    if (Has(StoryFlag::CanStuffBrollo) && !Has(StoryFlag::StuffedBrollo))
        AddIdleAction(
            1, [this] { UseObject(BrolloBird::Instance.Get()); }, 1);
    // Until the table is set, the return keeps the appliance and sink actions below off the list.
    if (Has(StoryFlag::MomFreakout) && !Has(StoryFlag::TableIsSet)) {
        AddIdleAction(
            1, [this] { UseObject(BedParents::Instance.Get()); }, 1);
        return;
    }
    // This flag is read when the action runs, not when the list is built, so stuffing the bird in
    // between already switches her from the oven to the fridge.
    AddIdleAction(
        1,
        [this] {
            if (Has(StoryFlag::StuffedBrollo))
                UseObject(GameWorld::FindInRoom<Fridge>("Kitchen"));
            else
                UseObject(Oven::Instance.Get());
        },
        1);
    AddIdleAction(
        1, [this] { UseObject(Sink::Instance.Get()); }, 1);
}

}  // namespace Brollo
