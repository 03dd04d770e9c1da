/*
 * Restarts the in-game state a hundred times on one harness, each time cutting off a player that
 * is talking and walking beside an actor that may be searching, then stops it and checks that the
 * last world is gone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/behaviors/FindObjectBehavior.h"
#include "adventure/behaviors/IdleBehavior.h"
#include "adventure/behaviors/WanderBehavior.h"
#include "tests/adventure/actors/ActorFixtures.h"

namespace QuestrelTest {
namespace {

constexpr float P = FixtureWorld::P;

// Restarting the in-game state in mid-speech, mid-walk and mid-search ends the old world whole:
// no actor, behaviour or bubble outlives it.
TEST(RestartTest, RestartsInMidSpeechAndMidWalkLeaveNothingBehind) {
    AdventureHarness harness{SmallScreen()};
    // Weak pointers watch the objects without keeping them alive. Each run overwrites them, so the
    // checks at the end are about the last run.
    std::weak_ptr<AdventurePlayer> lastPlayer;
    std::weak_ptr<BehavingActor> lastActor;
    std::weak_ptr<ActorBehavior> lastSearch;
    for (int run = 0; run < 100; ++run) {
        harness.StartInGame([&](FixtureState& state) {
            FixtureWorld world = FixtureWorld::WithPlayer(state);
            auto actor = World::Make<BehavingActor>("Actor");
            auto find = std::make_shared<FindObjectBehavior>();
            actor->AddBehavior("FindObject", find);
            auto wander = std::make_shared<WanderBehavior>();
            actor->AddBehavior("Wander", wander);
            actor->IdleBehavior = std::make_shared<IdleBehavior>();
            // The idle action shares ownership of wander, so a strong pointer from wander back to
            // its actor would close a cycle and keep lastActor alive.
            actor->IdleBehavior->AddIdleAction(1, [wander] { wander->StartWander(); });
            actor->SetRoom(world.Attic);
            actor->X = world.Attic->StartX + 30 * P;
            actor->Y = world.Attic->FloorMid() - actor->Height;
            state.Scene->AddObject(actor);
            Thing& target = Place(*world.Garden, World::Make<Thing>(), 40);
            // Odd runs leave the search unstarted, so a restart meets it in both conditions.
            if (run % 2 == 0)
                find->StartFindObject(
                    target, [] {}, false, false);
            world.Player->SayText("Once more", 5, true, [] {});
            world.Player->GoToX(world.Player->MidX() + 40 * P);
            lastPlayer = std::static_pointer_cast<AdventurePlayer>(world.Player->shared_from_this());
            lastActor = actor;
            lastSearch = find;
        });
        // One to five frames, for example 3 in run 7, so the restart falls at varying points, long
        // before the 5 second line is over.
        harness.Step(1 + run % 5);
        // Shows that the world really was alive; otherwise the expiry checks below could pass on
        // pointers that never held anything.
        ASSERT_FALSE(lastPlayer.expired());
    }
    harness.State().Stop();
    World::End();
    EXPECT_TRUE(lastPlayer.expired());
    EXPECT_TRUE(lastActor.expired());
    EXPECT_TRUE(lastSearch.expired());
}

}  // namespace
}  // namespace QuestrelTest
