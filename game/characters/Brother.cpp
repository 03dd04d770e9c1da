/*
 * Drives the little brother by tying his replies and idle actions to the game console and the
 * story flags. AtConsole, which compares the console's Occupier with this object, decides his
 * label, his description and whether a player's click is passed on to the console. AddBehaviors
 * registers the "Interrupt" behaviour with its lines, and AddIdleActions later fetches it by that
 * name to pester Mom. Console and Mom are looked up through their Instance at the moment of use,
 * and a null result is handled in each place that reads from them.
 */
#include "game/characters/Brother.h"

#include <memory>

#include "game/characters/InterruptBehavior.h"
#include "game/characters/Mom.h"
#include "game/objects/ArtPixels.h"
#include "game/objects/GameConsole.h"
#include "game/story/StoryFlag.h"
#include "game/world/GameWorld.h"

namespace Brollo {

Brother::Brother() : BrolloActor("Brother") {
    Instance = this;
    SetName("Brother");
}

bool Brother::AtConsole() const {
    GameConsole* console = GameConsole::Instance.Get();
    return console && console->Occupier == this;
}

std::string_view Brother::ActionString() const {
    if (AtConsole()) {
        // Tested before the game flag, so when both flags are set he is offered for talk and not
        // for play.
        if (Story::Has(StoryFlag::AdultsSitting)) return "Talk to Brother";
        if (Story::Has(StoryFlag::ConsoleHasGorbwing)) return "Ask to play";
    }
    return BrolloActor::ActionString();
}

std::string_view Brother::LookAtString() const {
    return AtConsole() ? "He wants to play his game." : "It's my little brother.";
}

bool Brother::Interact(Questrel::RoomObject& entity) {
    // Only the player gets these replies; any other entity goes straight to the base class.
    if (&entity == GameWorld::Player()) {
        if (Story::Has(StoryFlag::AdultsSitting)) {
            SayText("Just one more game!");
            return true;
        }
        GameConsole* console = GameConsole::Instance.Get();
        if (console && console->HasGame() && AtConsole()) {
            // Clicking him while he plays acts as a click on the console, with the same entity
            // passed along.
            console->Interact(entity);
            return true;
        }
    }
    return BrolloActor::Interact(entity);
}

void Brother::AddBehaviors() {
    BrolloActor::AddBehaviors();
    ChairType = &IsKiddieChair;
    SitOffset = -Px(1);
    auto interrupt = std::make_shared<Brollo::InterruptBehavior>();
    interrupt->InterruptSeconds = 15;
    interrupt->InterrupterSayBucket = std::make_shared<InterruptBehavior::LineBucket>();
    interrupt->InterrupterSayBucket->Add(
        {std::string("I'm bored!"), std::string("Where is my\nvideo game?"), std::string("When is dinner?")});
    interrupt->InterrupteeSayBucket = std::make_shared<InterruptBehavior::LineBucket>();
    interrupt->InterrupteeSayBucket->Add({std::string("I'm trying to work!"), std::string("Go play upstairs."),
                                          std::string("I need to make the stuffing\nfor the brollo."),
                                          std::string("Dinner will never be ready\nif you keep bugging me!")});
    AddBehavior("Interrupt", interrupt);
}

void Brother::AddIdleActions() {
    AddIdleAction(
        1, [this] { UseObject(GameConsole::Instance.Get()); }, 1);
    GameConsole* console = GameConsole::Instance.Get();
    // The console may not be built yet when the list is first made; the flag tells the same.
    const bool hasGame = console ? console->HasGame() : Story::Has(StoryFlag::ConsoleHasGorbwing);
    if (!hasGame)
        AddIdleAction(
            1,
            [this] {
                if (Mom* mom = Mom::Instance.Get()) GetBehavior<Brollo::InterruptBehavior>("Interrupt").Interrupt(*mom);
            },
            1);
}

}  // namespace Brollo
