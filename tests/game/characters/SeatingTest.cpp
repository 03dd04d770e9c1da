// Seating for dinner: the first free chair of each character's kind, at once or by walking there,
// seated for good, and the bites while the family eats.
#include <stdexcept>
#include <string>
#include <vector>

#include "adventure/behaviors/FindObjectBehavior.h"
#include "engine/graphics/JexAnimation.h"
#include "game/characters/Brother.h"
#include "game/characters/Dad.h"
#include "game/characters/Mom.h"
#include "game/characters/Peabody.h"
#include "game/characters/SitInChairBehavior.h"
#include "game/characters/UncleLeon.h"
#include "game/objects/Chair.h"
#include "game/objects/KiddieFurniture.h"
#include "game/objects/PlainFurniture.h"
#include "tests/game/characters/CharacterFixture.h"

namespace BrolloCharacterTest {
namespace {

using Brollo::Px;

// Sets out a fixed row of chairs and checks who ends up in which. Placing order matters: the tests
// expect chairs to be given out in the order StartDinner lists them.
class SeatingTest : public UndrawnCharacterTest {
protected:
    void TearDown() override {
        // Eat is static and so shared by all diners and by later tests in the same run. Clearing
        // it here also works when a test stops early at a failed assertion.
        Brollo::SitInChairBehavior::Eat = false;
        UndrawnCharacterTest::TearDown();
    }

    /// The kitchen, open to the dining room with three chairs, the guests' extra chair and two
    /// for the children.
    void StartDinner() {
        Start([this] {
            // The pair of exits joins the rooms, and the walking diner gets from the kitchen to
            // his chair through them.
            Rooms[0]->AddRightExit();
            Rooms[1]->AddLeftExit();
            Questrel::Room& dining = *Rooms[1];
            chairs = {&Place<Brollo::ChairLeft>(dining, 15), &Place<Brollo::ChairRight>(dining, 35),
                      &Place<Brollo::ChairCenter>(dining, 55)};
            // Kept apart from the other chairs because no diner here is meant to be given it.
            extra = &Place<Brollo::ExtraChairCenter>(dining, 70);
            kiddieChairs = {&Place<Brollo::KiddieChairLeft>(dining, 85), &Place<Brollo::KiddieChairRight>(dining, 100)};
        });
    }
    static Brollo::SitInChairBehavior& Sitting(Brollo::BrolloActor& actor) {
        return actor.GetBehavior<Brollo::SitInChairBehavior>("SitInChair");
    }
    // Demands that actor, behavior and chair agree. Occupier alone would not do, since it is set
    // while the diner is still on his way.
    static bool Seated(Brollo::BrolloActor& actor, Questrel::InteractableEntity& chair) {
        return actor.CurrentBehavior() == &Sitting(actor) && Sitting(actor).InteractObject == &chair &&
               chair.Occupier == &actor;
    }

    std::vector<Questrel::InteractableEntity*> chairs;
    std::vector<Questrel::InteractableEntity*> kiddieChairs;
    Questrel::RoomObject* extra = nullptr;
};

TEST_F(SeatingTest, EachTakesTheNextFreeChairOfItsKindUntilNoneIsLeft) {
    StartDinner();
    Questrel::Room& kitchen = *Rooms[0];
    Brollo::Mom& mom = Character<Brollo::Mom>(kitchen, 20);
    Brollo::Brother& brother = Character<Brollo::Brother>(kitchen, 30);
    Brollo::Dad& dad = Character<Brollo::Dad>(kitchen, 40);
    Brollo::UncleLeon& leon = Character<Brollo::UncleLeon>(kitchen, 50);
    Brollo::Peabody& peabody = Character<Brollo::Peabody>(kitchen, 60);
    harness->Step();

    struct Case {
        Brollo::BrolloActor* sitter;
        Questrel::InteractableEntity* chair;
    };
    // The brother comes second but takes a child's chair, so Dad still gets the second adult chair
    // and Leon the third.
    const std::vector<Case> cases = {
        {&mom, chairs[0]}, {&brother, kiddieChairs[0]}, {&dad, chairs[1]}, {&leon, chairs[2]}};
    for (const Case& c : cases) {
        // Worked out before seating, from the dining room's floor and the standing figure's
        // height; SitOffset is then the whole difference between standing and sitting.
        const float standingY = Rooms[1]->FloorMid() - c.sitter->Height;
        Sitting(*c.sitter).FindChair(true);
        EXPECT_TRUE(Seated(*c.sitter, *c.chair)) << c.sitter->Name();
        EXPECT_EQ(c.sitter->Room(), Rooms[1]) << c.sitter->Name();
        // The chair turns the sitter to the table, a pixel aside.
        EXPECT_NEAR(c.sitter->MidX(), c.chair->MidX(), Px(1)) << c.sitter->Name();
        EXPECT_FLOAT_EQ(c.sitter->Y, standingY + c.sitter->SitOffset) << c.sitter->Name();
    }
    // The extra chair is still in the room, so the failure that follows shows that the search
    // passes it over.
    EXPECT_EQ(extra->Room(), Rooms[1]);

    // No adult chair is left: the fifth diner has nowhere to sit.
    try {
        Sitting(peabody).FindChair(true);
        // Reached only if FindChair returns normally; without it a missing exception would go
        // unnoticed.
        ADD_FAILURE() << "a fourth adult was seated";
    } catch (const std::exception& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to find empty chair!");
    }

    // Seated for good: interrupting changes nothing, in the frames after either.
    for (Brollo::BrolloActor* sitter :
         {static_cast<Brollo::BrolloActor*>(&mom), static_cast<Brollo::BrolloActor*>(&brother)}) {
        // Tries both ways of breaking off what an actor is doing, then lets two seconds pass so
        // that a late departure would show too.
        sitter->InterruptBehavior();
        sitter->ResetIdleActions(true);
    }
    StepSeconds(2);
    EXPECT_TRUE(Seated(mom, *chairs[0]));
    EXPECT_TRUE(Seated(brother, *kiddieChairs[0]));
}

TEST_F(SeatingTest, WithoutHurryTheDinerWalksToTheDiningRoomAndThenToTheChair) {
    StartDinner();
    Brollo::Dad& dad = Character<Brollo::Dad>(*Rooms[0], 20);
    // Leaves FindChair as the one thing that can set him walking.
    dad.IdleBehavior->IdleActions.clear();
    harness->Step();
    Sitting(dad).FindChair(false);
    // Claiming the chair before the walk keeps it from being given to another diner in the
    // meantime.
    EXPECT_EQ(chairs[0]->Occupier, &dad) << "the chair is taken at once";
    EXPECT_EQ(dad.CurrentBehavior(), &dad.GetBehavior("FindObject"));
    StepSeconds(0.2f);
    EXPECT_EQ(dad.Room(), Rooms[0]);
    EXPECT_NE(dad.DX, 0);

    ASSERT_TRUE(StepUntil([&] { return dad.Room() == Rooms[1]; }, 10));
    // Checked in the very frame he enters, as StepUntil stops once the room changes. The larger
    // depth puts him just behind the chair.
    EXPECT_FLOAT_EQ(dad.Depth(), chairs[0]->Depth() + 0.001f);
    ASSERT_TRUE(StepUntil([&] { return Seated(dad, *chairs[0]); }, 10));
    // A walk ends within a step of its goal; the chair then turns him a pixel aside.
    EXPECT_NEAR(dad.MidX(), chairs[0]->MidX(), Px(2));
}

TEST_F(SeatingTest, WhileTheFamilyEatsEverySeatedDinerTakesABiteEveryQuarterToThreeQuarterSecond) {
    StartDinner();
    Brollo::Mom& mom = Character<Brollo::Mom>(*Rooms[0], 20);
    harness->Step();
    Sitting(mom).FindChair(true);
    // Counts a bite whenever the animation frame differs from the one a sixtieth of a second
    // earlier; bites(3) looks 180 times.
    auto bites = [&](float seconds) {
        int count = 0;
        int frame = mom.Animation()->CurrentFrame();
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            StepSeconds(1.0f / 60);
            if (mom.Animation()->CurrentFrame() != frame) ++count;
            frame = mom.Animation()->CurrentFrame();
        }
        return count;
    };
    // Shows that a seated diner is still before Eat is set, so the later changes can be counted as
    // bites.
    EXPECT_EQ(bites(3), 0);
    Brollo::SitInChairBehavior::Eat = true;
    const int count = bites(15);
    // At the slowest pace 15 seconds hold 20 bites, at the fastest 60. One is allowed either way
    // for an interval cut off at the ends, giving 19 to 61.
    EXPECT_GE(count, 15 / 0.75f - 1);
    EXPECT_LE(count, 15 / 0.25f + 1);
    EXPECT_TRUE(Seated(mom, *chairs[0]));
}

}  // namespace
}  // namespace BrolloCharacterTest
