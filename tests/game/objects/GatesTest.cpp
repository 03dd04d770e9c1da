/*
 * Checks who may pass the four yard gates and what the player says when held back. StartWithGates
 * puts the gates, a plain walker and the cousin in the left room, and Passes then asks a gate's
 * OpenAction directly, so nobody has to walk. The answer depends on who asks, on a story flag and
 * on where Granny is and who pushes her.
 */
#include <memory>

#include "adventure/actors/BehavingActor.h"
#include "adventure/state/World.h"
#include "game/characters/CousinTina.h"
#include "game/characters/Granny.h"
#include "game/objects/Gates.h"
#include "game/story/StoryFlag.h"
#include "tests/game/objects/ObjectFixture.h"

namespace BrolloTest {
namespace {

class GatesTest : public ObjectTest {
protected:
    void StartWithGates() {
        Start([this] {
            HomeSide = &Place<Brollo::HomeSideGate>(20);
            Home = &Place<Brollo::HomeGate>(40);
            NeighborSide = &Place<Brollo::NeighborSideGate>(60);
            Neighbor = &Place<Brollo::NeighborGate>(80);
            auto walker = Questrel::World::Make<Questrel::BehavingActor>("Girl");
            walker->SetRoom(Left);
            Walker = walker.get();
            auto tina = Questrel::World::Make<Brollo::CousinTina>();
            tina->SetRoom(Left);
            Tina = tina.get();
        });
    }
    /// Asks the gate's open-action check.
    static bool Passes(Questrel::Door& gate, Questrel::RoomObject& entity) { return gate.OpenAction(entity); }

    Brollo::HomeSideGate* HomeSide = nullptr;
    Brollo::HomeGate* Home = nullptr;
    Brollo::NeighborSideGate* NeighborSide = nullptr;
    Brollo::NeighborGate* Neighbor = nullptr;
    Questrel::BehavingActor* Walker = nullptr;
    Brollo::CousinTina* Tina = nullptr;
};

TEST_F(GatesTest, TheHomeYardGateLetsThePlayerOutOnlyOnceTheBirdCanBeStuffedAndNeverTheCousins) {
    StartWithGates();
    EXPECT_EQ(HomeSide->ActionString(), "Open Gate");
    EXPECT_FALSE(Passes(*HomeSide, *Player));
    EXPECT_TRUE(Passes(*HomeSide, *Walker));
    EXPECT_FALSE(Passes(*HomeSide, *Tina));
    // Setting the flag after the start is enough: the gate answers differently at the next call,
    // with no new world. The cousin's refusal does not change.
    SetFlag(Brollo::StoryFlag::CanStuffBrollo);
    EXPECT_TRUE(Passes(*HomeSide, *Player));
    EXPECT_FALSE(Passes(*HomeSide, *Tina));
}

TEST_F(GatesTest, GrannyLeftAloneInTheZoneHoldsThePlayerBack) {
    StartWithGates();
    // The home side gate is left out because it turns the player back by a rule of its own until
    // CanStuffBrollo is set.
    for (Questrel::Door* gate : {static_cast<Questrel::Door*>(Home), static_cast<Questrel::Door*>(NeighborSide),
                                 static_cast<Questrel::Door*>(Neighbor)})
        EXPECT_TRUE(Passes(*gate, *Player)) << "no Granny";

    auto granny = Questrel::World::Make<Brollo::Granny>();
    // Granny is in the right room and the player in the left one. Sharing the zone is enough to
    // hold the player back; they need not share a room.
    granny->SetRoom(Right);
    struct Case {
        Questrel::Door* Gate;
        const char* Line;
    };
    for (Case c : {Case{Home, "I shouldn't just leave Granny out here!"},
                   Case{Neighbor, "I shouldn't just leave Granny out here!"},
                   Case{NeighborSide, "I shouldn't just leave Granny here!"}}) {
        // Said() reads whatever the player is still saying, so the line of the gate before must go
        // first. Two of the gates expect the same words and could otherwise pass on old text.
        Player->ClearText();
        EXPECT_FALSE(Passes(*c.Gate, *Player));
        EXPECT_EQ(Said(), c.Line);
        EXPECT_TRUE(Passes(*c.Gate, *Walker));
        // With the player as her pusher Granny no longer counts as left behind, and the same gate
        // opens without any frame in between.
        granny->Pusher = Player;
        EXPECT_TRUE(Passes(*c.Gate, *Player));
        // The next gate must find her alone again, or its refusal would not happen.
        granny->Pusher = nullptr;
    }
}

}  // namespace
}  // namespace BrolloTest
