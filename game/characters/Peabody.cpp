/*
 * Moves a neighbour through his part of the story by offering different idle actions at each
 * stage. AddIdleActions tests the flags in story order and returns at the first stage that fits,
 * so a later stage is reached only when the earlier tests have failed. The actions look up their
 * objects when they run and drive behaviours registered in AddBehaviors. Both conversations share
 * a single interrupt behaviour, which each action sets up before starting it.
 */
#include "game/characters/Peabody.h"

#include <memory>

#include "adventure/behaviors/SimpleInteractBehavior.h"
#include "adventure/rooms/Room.h"
#include "engine/graphics/JexAnimation.h"
#include "game/characters/ChopFoodBehavior.h"
#include "game/characters/Dad.h"
#include "game/characters/InterruptBehavior.h"
#include "game/characters/InterruptedBehavior.h"
#include "game/characters/MrPickles.h"
#include "game/food/RawYams.h"
#include "game/food/Yams.h"
#include "game/kitchen/KitchenFixtures.h"
#include "game/story/StoryFlag.h"
#include "game/world/GameWorld.h"

namespace Brollo {

Peabody::Peabody()
    : BrolloActor("Peabody"),
      searchTextBucket(
          Lines({"Where is that serving spoon?", "I need that spoon!", "I used it for brunch\nout back yesterday."})),
      yamTextBucket(Lines({"Can you take the yams\nover to your mother, please?", "The yams are ready, now."})) {
    // The two buckets above are built once and handed out as shared pointers, so each rebuild of
    // the idle list goes on using the same ones.
    Instance = this;
    SetName("Mr. Peabody");
    SetLookAtString("It's Mr. Peabody.");
}

void Peabody::AddedToGame() {
    BrolloActor::AddedToGame();
    Animation()->PlaySequence("StandBack");
}

std::string_view Peabody::LookAtString() const {
    Questrel::ActorBehavior* current = CurrentBehavior();
    if (current && dynamic_cast<ChopFoodBehavior*>(current)) return "Mr. Peabody with a knife?\nI'm standing back!";
    // Compares addresses, so only the registered SimpleInteract object counts, not another
    // behaviour of the same type. The text depends on the spoon flag alone: before the spoon is
    // found, even an interaction ahead of the oven stage reads as searching.
    if (current && current == &GetBehavior("SimpleInteract"))
        return Story::Has(StoryFlag::HaveServingSpoon) ? "It's Mr. Peabody." : "I think he's looking for something.";
    return "It's Mr. Peabody.";
}

void Peabody::AddBehaviors() {
    BrolloActor::AddBehaviors();
    AddBehavior("Interrupted", std::make_shared<InterruptedBehavior>());
    AddBehavior("ChopFood", std::make_shared<ChopFoodBehavior>());
    // AddIdleActions fetches this by name as Brollo::InterruptBehavior, so the name and the type
    // have to match there.
    auto interrupt = std::make_shared<Brollo::InterruptBehavior>();
    interrupt->InterruptSeconds = 0;
    AddBehavior("Interrupt", interrupt);
}

void Peabody::AddIdleActions() {
    using Story::Has;
    if (!Has(StoryFlag::BrolloInOven)) {
        AddIdleAction(
            1,
            [this] {
                // With no raw yams in the kitchen the action does nothing; the fridge remains as
                // the other choice at this stage.
                if (RawYams* yams = GameWorld::FindInRoom<RawYams>("PeabodyKitchen"))
                    GetBehavior<ChopFoodBehavior>("ChopFood").StartInteract(*yams, nullptr);
            },
            0);
        AddIdleAction(
            1, [this] { UseObject(GameWorld::FindInRoom<PeabodyBuiltinFridge>("PeabodyKitchen")); }, 0);
        return;
    }
    if (!Has(StoryFlag::HaveServingSpoon)) {
        AddIdleAction(
            1,
            [this] {
                Questrel::Room* kitchen = GameWorld::FindRoom("PeabodyKitchen");
                if (!kitchen) return;
                const std::size_t cupboards = kitchen->CountObjectsOfType<PeabodyBuiltinCupboard>();
                // Leaves before the subtraction below, where 0 - 1 would wrap to a huge unsigned
                // index.
                if (cupboards == 0) return;
                // With 4 cupboards a draw of 0.6 gives 2.4, cut to index 2. A draw of 1.0 would
                // give 4, which the next line pulls back to 3.
                auto index = static_cast<std::size_t>(GameWorld::Random() * static_cast<float>(cupboards));
                if (index >= cupboards) index = cupboards - 1;
                UseObject(kitchen->FindObjectOfType<PeabodyBuiltinCupboard>(index), searchTextBucket);
            },
            0);
        return;
    }
    // Lasts from the dog's loss until he is found. The captured line buckets live as long as the
    // action, and each run passes them through Refilled before use.
    if (Has(StoryFlag::PicklesMissing) && !Has(StoryFlag::PicklesFound)) {
        AddIdleAction(
            1,
            [this,
             worried = Lines({"Mr. Pickles is gone!", "Where could he be?", "I'm so worried!", "He just disappeared!"}),
             soothing = Lines({"Oh, no!", "I'm sure we'll find him!", "Just calm down!"}, 2)] {
                Dad* dad = Dad::Instance.Get();
                if (!dad) return;
                auto& interrupt = GetBehavior<Brollo::InterruptBehavior>("Interrupt");
                interrupt.ForceInterruptSide = 1;
                // He does the interrupting, so the worried lines are his and the soothing ones are
                // Dad's.
                interrupt.InterrupterSayBucket = Refilled(worried);
                interrupt.InterrupteeSayBucket = Refilled(soothing);
                interrupt.Interrupt(*dad);
            },
            1);
        return;
    }
    // Reaching this test with the flag set means the dog has been found, since the stage above has
    // already returned otherwise. While the flag stays set, the yam actions below are not offered.
    if (Has(StoryFlag::PicklesMissing)) {
        AddIdleAction(
            1,
            [this, relieved = Lines({"Mr. Pickles!", "You're safe!", "I was so worried!"}, 1)] {
                MrPickles* dog = MrPickles::Instance.Get();
                if (!dog) return;
                auto& interrupt = GetBehavior<Brollo::InterruptBehavior>("Interrupt");
                interrupt.InterrupterSayBucket = Refilled(relieved);
                // The behaviour may still hold Dad's soothing lines from the earlier stage;
                // clearing them keeps the dog from being given them.
                interrupt.InterrupteeSayBucket = nullptr;
                interrupt.Interrupt(*dog);
            },
            1);
        return;
    }
    // Where the yams are is read when the action starts: tended silently once they are gone.
    auto yamsHere = [](Questrel::Room* room) {
        Yams* yams = Yams::Instance.Get();
        if (!yams) return false;
        // Yams in the player's hands count wherever the player is; otherwise they must lie in the
        // given room. A null room is allowed and leaves only the carried case.
        return GameWorld::PlayerCarries<Yams>() || (room && yams->Room() == room);
    };
    AddIdleAction(
        1,
        [this, yamsHere] {
            Questrel::Room* kitchen = GameWorld::FindRoom("PeabodyKitchen");
            if (!kitchen) return;
            // The layout provides two counters; with fewer he tends the one there is.
            Questrel::InteractableEntity* counter = kitchen->FindObjectOfType<PeabodyBuiltinCounter>(1);
            // Index 1 above asks for the second counter; this falls back to the first.
            if (!counter) counter = kitchen->FindObjectOfType<PeabodyBuiltinCounter>();
            UseObject(counter, yamsHere(kitchen) ? yamTextBucket : nullptr);
        },
        0);
    AddIdleAction(
        1,
        [this, yamsHere] {
            // Compares with the room he is in when the action runs, whereas the counter action
            // compares with the kitchen itself.
            UseObject(GameWorld::FindInRoom<PeabodyBuiltinFridge>("PeabodyKitchen"),
                      yamsHere(Room()) ? yamTextBucket : nullptr);
        },
        0);
}

}  // namespace Brollo
