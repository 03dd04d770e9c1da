// Idle actions by story stage: which object Dad, Mr. Peabody and his dog go to use, which actions
// the twins and the brother have at each stage, and the dog's doors.
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "adventure/behaviors/FindObjectBehavior.h"
#include "adventure/behaviors/FollowAndTalkBehavior.h"
#include "adventure/behaviors/IdleAction.h"
#include "adventure/behaviors/SimpleInteractBehavior.h"
#include "game/characters/Brother.h"
#include "game/characters/ChaseFoodBehavior.h"
#include "game/characters/ChopFoodBehavior.h"
#include "game/characters/CousinNina.h"
#include "game/characters/CousinTina.h"
#include "game/characters/Dad.h"
#include "game/characters/Granny.h"
#include "game/characters/InterruptBehavior.h"
#include "game/characters/Mom.h"
#include "game/characters/MrPickles.h"
#include "game/characters/Peabody.h"
#include "game/characters/StoryInterruptBehavior.h"
#include "game/food/Potatoes.h"
#include "game/food/RawYams.h"
#include "game/food/Yams.h"
#include "game/kitchen/KitchenFixtures.h"
#include "game/kitchen/Sink.h"
#include "game/objects/GameConsole.h"
#include "game/objects/Ladder.h"
#include "game/objects/OutdoorDecoration.h"
#include "game/objects/Sofa.h"
#include "game/rooms/GameRooms.h"
#include "game/story/StoryFlag.h"
#include "game/yard/HamBone.h"
#include "tests/game/characters/CharacterFixture.h"

namespace BrolloCharacterTest {
namespace {

namespace Flag = Brollo::StoryFlag;
using Brollo::Px;

using Lines = std::multiset<std::string>;

// Collects a bucket's lines for comparison without regard to order, while a line that occurs twice
// still counts twice. A null bucket gives an empty set, the same as a behaviour with nothing to
// say.
Lines AllLines(const std::shared_ptr<Jexora::RandomBucket<std::string>>& bucket) {
    Lines lines;
    if (bucket)
        for (const std::string& line : bucket->AllItems()) lines.insert(line);
    return lines;
}

/// What one idle action set the character about: the behaviour, its object and its lines.
struct Outcome {
    // Only the behaviour's name is required, which keeps table rows short. Whatever a row leaves
    // out is still compared: {"use", fridge} also demands that there are no lines, no answers and
    // side 0.
    Outcome(std::string how, const Questrel::RoomObject* target = nullptr, Lines lines = {}, Lines answers = {},
            int side = 0)
        : how(std::move(how)), target(target), lines(std::move(lines)), answers(std::move(answers)), side(side) {}
    std::string how;
    // Compared by address and not owned; null when the behaviour has no object.
    const Questrel::RoomObject* target;
    Lines lines;
    Lines answers;
    // The behaviour's ForceInterruptSide, filled in only for "pester" and 0 for the rest.
    int side;
};

/// Runs the index-th idle action on an idle character and reads what it started.
Outcome RunIdleAction(Brollo::BrolloActor& actor, std::size_t index) {
    while (actor.BehaviorStackSize() > 0) actor.PopBehavior(false);
    auto& use = actor.GetBehavior<Questrel::SimpleInteractBehavior>("SimpleInteract");
    // The behaviours live on between actions, so an old target would look like a new one. Each
    // target is cleared first; one that is set afterwards must come from this action. Lines and
    // the forced side are not cleared, so those may carry over from an earlier run.
    use.InteractObject = nullptr;
    // Not every character can chop or pester. HasBehavior is asked before GetBehavior, and a null
    // pointer skips the matching checks below.
    Brollo::ChopFoodBehavior* chop =
        actor.HasBehavior("ChopFood") ? &actor.GetBehavior<Brollo::ChopFoodBehavior>("ChopFood") : nullptr;
    if (chop) chop->InteractObject = nullptr;
    Brollo::InterruptBehavior* pester =
        actor.HasBehavior("Interrupt") ? &actor.GetBehavior<Brollo::InterruptBehavior>("Interrupt") : nullptr;
    if (pester) pester->Interruptee = nullptr;
    auto& follow = actor.GetBehavior<Questrel::FollowAndTalkBehavior>("FollowAndTalk");
    follow.FollowObject = nullptr;
    auto& find = actor.GetBehavior<Questrel::FindObjectBehavior>("FindObject");
    find.TargetObject = nullptr;

    // Calls the action directly, without waiting for the idle timer. An index beyond the list
    // throws instead of reading past its end.
    actor.IdleActions().at(index)->Action();
    // The first match wins, so the order of these checks decides the name when an action has set
    // more than one target.
    if (chop && chop->InteractObject) return {"chop", chop->InteractObject};
    if (use.InteractObject) return {"use", use.InteractObject, AllLines(use.SayTextBucket)};
    if (pester && pester->Interruptee)
        return {"pester", pester->Interruptee, AllLines(pester->InterrupterSayBucket),
                AllLines(pester->InterrupteeSayBucket), pester->ForceInterruptSide};
    // Following also counts when the behaviour is running without an object; the target is null
    // then.
    if (follow.FollowObject || actor.CurrentBehavior() == &follow) return {"follow", follow.FollowObject};
    // Chasing food is recognised by the type of the running behaviour, because no target is set at
    // the start. With an empty stack the cast gives null and the check falls through.
    if (dynamic_cast<Brollo::ChaseFoodBehavior*>(actor.CurrentBehavior())) return {"chase"};
    // Checked last, so a search target counts only if no other behaviour claimed the action.
    if (find.TargetObject) return {"find", find.TargetObject};
    return {"nothing"};
}

// Compares every field without stopping at the first difference, so one failing row shows all that
// is wrong with it. The text in where tells which row and action it was.
void ExpectOutcome(const Outcome& got, const Outcome& expected, const std::string& where) {
    EXPECT_EQ(got.how, expected.how) << where;
    EXPECT_EQ(got.target, expected.target) << where;
    EXPECT_EQ(got.lines, expected.lines) << where;
    EXPECT_EQ(got.answers, expected.answers) << where;
    EXPECT_EQ(got.side, expected.side) << where;
}

/// The idle tables of the neighbour and his dog, in his kitchen with Dad.
class NeighbourStageTest : public UndrawnCharacterTest {
protected:
    // Must run before a test builds its tables, since these copy the pointers that are filled in
    // here. The front yard is there as a second room, somewhere outside the kitchen for things to
    // be taken to.
    void StartKitchen() {
        RoomList rooms{{"PeabodyKitchen", Questrel::World::Make<Brollo::PeabodyKitchen>()},
                       {"FrontYard", Questrel::World::Make<Brollo::FrontYard>()}};
        Start(
            [this] {
                Questrel::Room& kitchen = *Rooms[0];
                rawYams = &Place<Brollo::RawYams>(kitchen, 20);
                fridge = &Place<Brollo::PeabodyBuiltinFridge>(kitchen, 40);
                // Two cupboards and two counters, so that a test can tell which one was chosen and
                // not merely that some cupboard or counter was.
                cupboards = {&Place<Brollo::PeabodyBuiltinCupboard>(kitchen, 60),
                             &Place<Brollo::PeabodyBuiltinCupboard>(kitchen, 80)};
                counters = {&Place<Brollo::PeabodyBuiltinCounter>(kitchen, 100),
                            &Place<Brollo::PeabodyBuiltinCounter>(kitchen, 120)};
                sink = &Place<Brollo::PeabodyBuiltinSink>(kitchen, 50);
                peabody = &Character<Brollo::Peabody>(kitchen, 30);
                dad = &Character<Brollo::Dad>(kitchen, 50);
                dog = &Character<Brollo::MrPickles>(kitchen, 10);
            },
            rooms);
        // Nobody may act of his own accord while a test sets things up. A test then refills the
        // list of the one character it examines with ResetIdleActions. The casts give the three
        // pointers the common type that the braced list needs.
        for (Brollo::BrolloActor* actor :
             {static_cast<Brollo::BrolloActor*>(peabody), static_cast<Brollo::BrolloActor*>(dad),
              static_cast<Brollo::BrolloActor*>(dog)})
            actor->IdleBehavior->IdleActions.clear();
    }

    // Borrowed pointers, null until StartKitchen has run.
    Brollo::Peabody* peabody = nullptr;
    Brollo::Dad* dad = nullptr;
    Brollo::MrPickles* dog = nullptr;
    Questrel::InteractableEntity* rawYams = nullptr;
    Questrel::InteractableEntity* fridge = nullptr;
    Questrel::InteractableEntity* sink = nullptr;
    std::vector<Questrel::InteractableEntity*> cupboards;
    std::vector<Questrel::InteractableEntity*> counters;
};

TEST_F(NeighbourStageTest, PeabodyChopsSearchesPestersFussesAndTendsTheYams) {
    StartKitchen();
    // What he says on every search, whichever cupboard he goes to.
    const Lines search = {"Where is that serving spoon?", "I need that spoon!",
                          "I used it for brunch\nout back yesterday."};
    const Lines yamLines = {"Can you take the yams\nover to your mother, please?", "The yams are ready, now."};
    struct Case {
        std::vector<std::string_view> flags;
        std::vector<Outcome> actions;
    };
    // Each row lists the full set of actions in their order. Without flags he has two, chopping
    // and the fridge. With the bird in the oven, the spoon found and the dog missing, pestering
    // Dad is all that is left, and once the dog is found the dog takes Dad's place.
    const std::vector<Case> cases = {
        {{}, {{"chop", rawYams}, {"use", fridge}}},
        {{Flag::BrolloInOven, Flag::HaveServingSpoon, Flag::PicklesMissing},
         {{"pester",
           dad,
           {"Mr. Pickles is gone!", "Where could he be?", "I'm so worried!", "He just disappeared!"},
           {"Oh, no!", "I'm sure we'll find him!", "Just calm down!", "", ""},
           1}}},
        // The side chosen for Dad stays on the behaviour.
        {{Flag::BrolloInOven, Flag::HaveServingSpoon, Flag::PicklesMissing, Flag::PicklesFound},
         {{"pester", dog, {"Mr. Pickles!", "You're safe!", "I was so worried!", ""}, {}, 1}}},
        // The yams are nowhere yet: he tends the second counter and the fridge silently.
        {{Flag::BrolloInOven, Flag::HaveServingSpoon}, {{"use", counters[1]}, {"use", fridge}}},
    };
    // The flags come first, because ResetIdleActions builds the list from the story stage it
    // finds. The size is asserted before the inner loop, so an index is valid in both the list and
    // the row.
    for (const Case& c : cases) {
        SetOnlyFlags(c.flags);
        peabody->ResetIdleActions(true);
        ASSERT_EQ(peabody->IdleActions().size(), c.actions.size()) << c.flags.size() << " flags";
        for (std::size_t i = 0; i < c.actions.size(); ++i)
            ExpectOutcome(RunIdleAction(*peabody, i), c.actions[i],
                          std::to_string(c.flags.size()) + " flags, action " + std::to_string(i));
    }

    // Searching for the spoon he goes from cupboard to cupboard, chattering.
    SetOnlyFlags({Flag::BrolloInOven});
    peabody->ResetIdleActions(true);
    ASSERT_EQ(peabody->IdleActions().size(), 1u);
    std::set<const Questrel::RoomObject*> searched;
    // The target may differ from run to run, so the action is repeated until both cupboards should
    // have had their turn. If each pick were an even draw between two, 40 runs would miss one
    // about twice in 10^12.
    for (int i = 0; i < 40; ++i) {
        const Outcome outcome = RunIdleAction(*peabody, 0);
        EXPECT_EQ(outcome.how, "use");
        EXPECT_EQ(outcome.lines, search);
        searched.insert(outcome.target);
    }
    // Equality checks both ways: each cupboard was visited, and nothing else was.
    EXPECT_EQ(searched, (std::set<const Questrel::RoomObject*>{cupboards[0], cupboards[1]}));

    // The yams' chatter follows where they are when the action starts.
    SetOnlyFlags({Flag::BrolloInOven, Flag::HaveServingSpoon});
    // The list is built once, before the yams have a place. The loop below moves them without
    // another reset, so the change in chatter must come from the actions themselves.
    peabody->ResetIdleActions(true);
    auto yams = Questrel::World::Make<Brollo::Yams>();
    struct Place {
        const char* where;
        std::function<void()> put;
        bool chatter;
    };
    // The order matters, as each step builds on the one before. "carried" moves the yams to the
    // front yard, so the chatter there is owed to the player's hands alone. "taken away" only
    // empties the hands and relies on the yams still being in that yard.
    const std::vector<Place> places = {
        {"in his kitchen", [&] { yams->SetRoom(Rooms[0]); }, true},
        {"carried",
         [&] {
             yams->SetRoom(Rooms[1]);
             Player->CarriedItem = yams.get();
         },
         true},
        {"taken away", [&] { Player->CarriedItem = nullptr; }, false},
    };
    for (const Place& place : places) {
        place.put();
        // Both actions, the counter and the fridge, must agree. The last place follows two with
        // chatter, so an empty result also shows that a silent action removes the lines left by an
        // earlier one.
        for (std::size_t i = 0; i < 2; ++i)
            EXPECT_EQ(RunIdleAction(*peabody, i).lines, place.chatter ? yamLines : Lines{})
                << place.where << ", action " << i;
    }
}

TEST_F(NeighbourStageTest, PeabodysLookFollowsWhatHeIsDoing) {
    StartKitchen();
    // Called once, before the cases. The later changes of flags do not rebuild the list, so the
    // look is tested against the flags and the running behaviour.
    peabody->ResetIdleActions(true);
    struct Case {
        std::vector<std::string_view> flags;
        std::function<void()> act;
        const char* look;
    };
    // ImmediateInteract puts him at the object at once, while StartInteract only sends him on his
    // way. The same behaviour therefore gives different looks: at a cupboard he is searching, on
    // the way to the sink he is not, and at a counter with the spoon found he is plain again.
    const std::vector<Case> cases = {
        {{}, [] {}, "It's Mr. Peabody."},
        {{},
         [&] { peabody->GetBehavior<Brollo::ChopFoodBehavior>("ChopFood").ImmediateInteract(*rawYams, nullptr); },
         "Mr. Peabody with a knife?\nI'm standing back!"},
        {{Flag::BrolloInOven},
         [&] {
             peabody->GetBehavior<Questrel::SimpleInteractBehavior>("SimpleInteract")
                 .ImmediateInteract(*cupboards[0], nullptr);
         },
         "I think he's looking for something."},
        // On the way there he is only himself.
        {{Flag::BrolloInOven},
         [&] {
             peabody->GetBehavior<Questrel::SimpleInteractBehavior>("SimpleInteract").StartInteract(*sink, nullptr);
         },
         "It's Mr. Peabody."},
        {{Flag::BrolloInOven, Flag::HaveServingSpoon},
         [&] {
             peabody->GetBehavior<Questrel::SimpleInteractBehavior>("SimpleInteract")
                 .ImmediateInteract(*counters[0], nullptr);
         },
         "It's Mr. Peabody."},
    };
    for (const Case& c : cases) {
        SetOnlyFlags(c.flags);
        while (peabody->BehaviorStackSize() > 0) peabody->PopBehavior(false);
        // Stopping the behaviours above need not release the objects, so each is freed by hand;
        // one still occupied from an earlier case could turn him away.
        for (Questrel::InteractableEntity* entity : {rawYams, cupboards[0], counters[0], sink})
            entity->Occupier = nullptr;
        c.act();
        // Read without stepping a frame, so he has had no time to finish or to move on.
        EXPECT_EQ(peabody->LookAtString(), c.look) << c.flags.size() << " flags";
    }
}

TEST_F(NeighbourStageTest, MrPicklesChasesRestsFollowsTheBoneAndGnawsIt) {
    StartKitchen();
    // References to the dog's own behaviours, kept for the whole test to read the settings that
    // each stage leaves on them.
    auto& find = dog->GetBehavior<Questrel::FindObjectBehavior>("FindObject");
    auto& follow = dog->GetBehavior<Questrel::FollowAndTalkBehavior>("FollowAndTalk");

    // At home: the scraps, and the sink, where he sits down on arrival.
    SetOnlyFlags({});
    dog->ResetIdleActions(true);
    ASSERT_EQ(dog->IdleActions().size(), 2u);
    EXPECT_EQ(RunIdleAction(*dog, 0).how, "chase");
    ExpectOutcome(RunIdleAction(*dog, 1), {"find", sink}, "to the sink");
    // The chase is offered again after a single second, so scraps do not lie about for long before
    // he looks.
    EXPECT_EQ(dog->IdleActions()[0]->SecondsBetween, 1);
    // Carries on the search for the sink started just above. Waiting for the empty stack as well
    // as the sitting pose makes sure that he has finished, and is not merely passing through that
    // sequence.
    ASSERT_TRUE(StepUntil([&] { return Sequence(*dog) == "SitFront" && dog->CurrentBehavior() == nullptr; }, 10));
    EXPECT_NEAR(dog->MidX(), sink->FindXPosition(), Px(1));

    // Found before any bone exists: nothing to do.
    SetOnlyFlags({Flag::PicklesMissing, Flag::PicklesFound});
    // The sink and the scraps belong to the stage before he went missing, so without a bone the
    // list is really empty.
    dog->ResetIdleActions(true);
    EXPECT_TRUE(dog->IdleActions().empty());

    // Lost, with the player carrying the bone: he follows for good.
    SetOnlyFlags({Flag::PicklesMissing});
    auto bone = Questrel::World::Make<Brollo::HamBone>();
    // The bone is in the player's hands before the list is rebuilt, and is in no room yet.
    Player->CarriedItem = bone.get();
    dog->ResetIdleActions(true);
    ASSERT_EQ(dog->IdleActions().size(), 1u);
    ExpectOutcome(RunIdleAction(*dog, 0), {"follow", Player}, "following the bone");
    // Set so that he does not give up the player on his own.
    EXPECT_TRUE(follow.ForceFollow);
    // The search distance depends on the stage: 10 art pixels behind the player, but 3 once he is
    // found, as checked below right after the reset.
    EXPECT_FLOAT_EQ(find.WaitForDX, Px(10));

    // Found, with the bone put down: he gnaws it.
    Player->CarriedItem = nullptr;
    // Out of the hands and into the kitchen, so that the bone is an object he can walk to.
    bone->SetRoom(Rooms[0]);
    SetOnlyFlags({Flag::PicklesMissing, Flag::PicklesFound});
    dog->ResetIdleActions(true);
    EXPECT_FLOAT_EQ(find.WaitForDX, Px(3));
    ASSERT_EQ(dog->IdleActions().size(), 1u);
    ExpectOutcome(RunIdleAction(*dog, 0), {"use", bone.get()}, "gnawing");
}

// Runs directly on the base fixture, so logged errors do not fail it. Unlike RunIdleAction, it
// lets Dad's own idle clock start the action.
TEST_F(CharacterTest, DadUsesTheObjectOfHisStage) {
    // Each target stands in a room of its own while Dad starts in the front yard, so he has to
    // choose objects beyond the room he is in.
    RoomList rooms{{"FrontYard", Questrel::World::Make<Brollo::FrontYard>()},
                   {"Hallway", Questrel::World::Make<Brollo::InsideRoom>("Bedroom")},
                   {"Kitchen", Questrel::World::Make<Brollo::InsideRoom>("Bedroom")},
                   {"LivingRoom", Questrel::World::Make<Brollo::LivingRoom>()}};
    Brollo::Dad* dad = nullptr;
    Questrel::InteractableEntity* bush = nullptr;
    Questrel::InteractableEntity* ladder = nullptr;
    Questrel::InteractableEntity* potatoes = nullptr;
    Questrel::InteractableEntity* sofa = nullptr;
    Start(
        [&, this] {
            bush = &Place<Brollo::FallBush>(*Rooms[0], 60);
            ladder = &Place<Brollo::Ladder>(*Rooms[1], 60);
            potatoes = &Place<Brollo::Potatoes>(*Rooms[2], 60);
            sofa = &Place<Brollo::Sofa>(*Rooms[3], 60);
            dad = &Character<Brollo::Dad>(*Rooms[0], 80);
        },
        rooms);
    struct Stage {
        std::vector<std::string_view> flags;
        Questrel::InteractableEntity* target;
    };
    // Each row keeps the flags of the one before and adds one, so the latest step of the story
    // must win over the earlier ones. The table copies the pointers and so has to come after
    // Start.
    const std::vector<Stage> stages = {
        {{}, bush},
        {{Flag::CanStuffBrollo}, ladder},
        {{Flag::CanStuffBrollo, Flag::BrolloInOven}, potatoes},
        {{Flag::CanStuffBrollo, Flag::BrolloInOven, Flag::ScaredPigeon}, sofa},
    };
    auto& use = dad->GetBehavior<Questrel::SimpleInteractBehavior>("SimpleInteract");
    for (const Stage& stage : stages) {
        SetOnlyFlags(stage.flags);
        // Back to the same spot, since he may have begun to walk in the previous stage.
        Put(*dad, *Rooms[0], 80);
        dad->ResetIdleActions(true);
        // Cleared so that the target found after the wait was chosen in this stage.
        use.InteractObject = nullptr;
        // Six frames: enough for the idle action to start, too few to reach the object.
        StepSeconds(0.1f);
        EXPECT_EQ(use.InteractObject, stage.target) << stage.flags.size() << " flags";
    }
    // The look-at line follows what he is doing, not the stage: on the way to the bush it is plain.
    Jexora::JexSaveState::DeleteAll();
    dad->ResetIdleActions(true);
    StepSeconds(0.1f);
    EXPECT_EQ(dad->LookAtString(), "It's my Dad.");
    // Waits for any change and checks the words afterwards. Never arriving then fails differently
    // from arriving with the wrong line.
    ASSERT_TRUE(StepUntil([&] { return dad->LookAtString() != "It's my Dad."; }, 10));
    EXPECT_EQ(dad->LookAtString(), "Dad is trimming the bushes.\nIn November?");
}

/// What each of the actor's idle actions sets it doing, run one at a time from a clear stack.
std::vector<std::string> IdleDoings(Brollo::BrolloActor& actor,
                                    const std::function<std::string(const Questrel::RoomObject*)>& label) {
    // The actions are copied out first, because running one may change the actor's list while it
    // is being walked.
    std::vector<std::function<void()>> actions;
    for (const auto& idle : actor.IdleActions()) actions.push_back(idle->Action);
    auto& follow = actor.GetBehavior<Questrel::FollowAndTalkBehavior>("FollowAndTalk");
    auto& use = actor.GetBehavior<Questrel::SimpleInteractBehavior>("SimpleInteract");
    auto* pester =
        actor.HasBehavior("Interrupt") ? &actor.GetBehavior<Brollo::InterruptBehavior>("Interrupt") : nullptr;
    auto* story = actor.HasBehavior("StoryInterrupt")
                      ? &actor.GetBehavior<Brollo::StoryInterruptBehavior>("StoryInterrupt")
                      : nullptr;
    std::vector<std::string> doings;
    for (const auto& action : actions) {
        // Stops what is running through StopBehavior, so each behaviour ends in its own way. The
        // limit of 8 keeps the loop finite if stopping one behaviour brings up another.
        for (int i = 0; i < 8 && actor.CurrentBehavior(); ++i) actor.CurrentBehavior()->StopBehavior(false);
        // The old targets go after the stopping and before the action, so that nothing done while
        // stopping is taken for the action's work.
        follow.FollowObject = nullptr;
        use.InteractObject = nullptr;
        if (pester) pester->Interruptee = nullptr;
        if (story) story->Interruptee = nullptr;
        action();
        if (actor.CurrentBehavior() == &actor.GetBehavior("Wander"))
            doings.push_back("wander");
        else if (follow.FollowObject)
            doings.push_back("follow " + label(follow.FollowObject));
        else if (use.InteractObject)
            doings.push_back("use " + label(use.InteractObject));
        else if (story && story->Interruptee)
            doings.push_back("story " + label(story->Interruptee));
        else if (pester && pester->Interruptee)
            doings.push_back("pester " + label(pester->Interruptee));
        else
            doings.push_back("nothing");
    }
    // One entry per action in list order, so comparing with an expected list also checks how many
    // actions there are.
    return doings;
}

TEST_F(CharacterTest, TwinsAndBrotherActionsFollowTheFlags) {
    Brollo::CousinNina* nina = nullptr;
    Brollo::CousinTina* tina = nullptr;
    Brollo::Brother* brother = nullptr;
    Brollo::Mom* mom = nullptr;
    Brollo::Granny* granny = nullptr;
    Brollo::GameConsole* console = nullptr;
    // No rooms are given, so these are the two plain default ones. The brother and his console are
    // in the second, apart from the others.
    Start([&, this] {
        nina = &Character<Brollo::CousinNina>(*Rooms[0], 60);
        tina = &Character<Brollo::CousinTina>(*Rooms[0], 70);
        mom = &Character<Brollo::Mom>(*Rooms[0], 90);
        granny = &Character<Brollo::Granny>(*Rooms[0], 30);
        brother = &Character<Brollo::Brother>(*Rooms[1], 20);
        console = &Place<Brollo::GameConsole>(*Rooms[1], 60);
    });
    // Turns a target into a name, so that a failure prints words instead of addresses. Tina has no
    // name here; as a target she would show up as "someone else".
    auto label = [&](const Questrel::RoomObject* object) -> std::string {
        if (object == harness->State().Player) return "Player";
        if (object == nina) return "Nina";
        if (object == brother) return "Brother";
        if (object == mom) return "Mom";
        if (object == granny) return "Granny";
        if (object == console) return "Console";
        return "someone else";
    };
    using Doings = std::vector<std::string>;
    struct Stage {
        std::vector<std::string_view> flags;
        Doings nina, tina, brother;
    };
    // Shared by every stage but the one with ConsoleHasGorbwing, where the brother no longer goes
    // to pester Mom.
    const Doings atTheConsole = {"use Console", "pester Mom"};
    // Granny has nothing to complain of in a plain room, so the twins go to her for a story.
    const std::vector<Stage> stages = {
        {{}, {}, {}, atTheConsole},
        {{Flag::LeonArrived, Flag::ConsoleHasGorbwing}, {"wander", "follow Player"}, {"follow Nina"}, {"use Console"}},
        {{Flag::LeonArrived, Flag::BrolloInOven}, {"pester Mom", "story Granny"}, {"follow Nina"}, atTheConsole},
        {{Flag::LeonArrived, Flag::BrolloInOven, Flag::TwinsDistracted},
         {"story Granny"},
         {"follow Nina"},
         atTheConsole},
        {{Flag::LeonArrived, Flag::BrolloInOven, Flag::AdultsSitting},
         {"follow Brother"},
         {"follow Nina"},
         atTheConsole},
    };
    // All three lists are rebuilt before any action runs, so what one character starts cannot
    // influence the actions another is given. Tina follows Nina in each stage after the first,
    // whatever Nina is doing.
    for (const Stage& stage : stages) {
        SetOnlyFlags(stage.flags);
        for (Brollo::BrolloActor* actor :
             {static_cast<Brollo::BrolloActor*>(nina), static_cast<Brollo::BrolloActor*>(tina),
              static_cast<Brollo::BrolloActor*>(brother)})
            actor->ResetIdleActions(true);
        // Names the stage by its flags in the failure message, since several stages have the same
        // number of them.
        const std::string flags = ::testing::PrintToString(stage.flags);
        EXPECT_EQ(IdleDoings(*nina, label), stage.nina) << flags;
        EXPECT_EQ(IdleDoings(*tina, label), stage.tina) << flags;
        EXPECT_EQ(IdleDoings(*brother, label), stage.brother) << flags;
    }
    // Before the door is opened the twins stay out; afterwards they may use doors.
    Jexora::JexSaveState::DeleteAll();
    // Asked without a door: with no flags set the refusal comes from the story stage and not from
    // any particular door.
    EXPECT_FALSE(nina->CanOpenDoor(nullptr));
}

}  // namespace
}  // namespace BrolloCharacterTest
