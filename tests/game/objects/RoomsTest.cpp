/*
 * Checks rules that belong to particular rooms: attic light, outdoor sky and ceiling, the sloped
 * ceiling, spoken hints and the hidden hallway ladder. Each test starts the fixture's house and,
 * while it is being built, adds the rooms it needs above the left one. Expectations are then read
 * from the room itself, after changing a lamp or the saved story flags where the rule depends on
 * them.
 */
#include <memory>
#include <string>

#include "adventure/hud/TimeOfDayColor.h"
#include "adventure/state/World.h"
#include "game/objects/Ladder.h"
#include "game/objects/Lamp.h"
#include "game/rooms/AtticRoom.h"
#include "game/rooms/GameRooms.h"
#include "game/story/StoryFlag.h"
#include "tests/game/objects/ObjectFixture.h"

namespace BrolloTest {
namespace {

using Brollo::Px;

class RoomsTest : public ObjectTest {
protected:
    // Must be called from the function given to Start, because it needs Left and a state under
    // construction. The name is passed apart from the type since rooms may act by their name.
    template <class T>
    T& AddRoomAbove(const std::string& name) {
        auto room = Questrel::World::Make<T>();
        harness->State().AddRoom(name, room, *Left, Questrel::ERoomPosition::Above);
        return *room;
    }
};

TEST_F(RoomsTest, TheAtticIsDarkUntilALampSaysOtherwise) {
    // The level is static and outlives a test, so it is set to zero to keep an earlier attic from
    // deciding the result.
    Brollo::AtticRoom::AtticLightLevel = 0;
    Brollo::AtticLeft* attic = nullptr;
    Brollo::Lamp* lamp = nullptr;
    Start([&] {
        attic = &AddRoomAbove<Brollo::AtticLeft>("RoofLeft");
        lamp = &Place<Brollo::Lamp>(40);
        // Before the first frame the level is still the zero set above. The frame that Start runs
        // afterwards raises it to the dark attic's 0.2.
        EXPECT_FLOAT_EQ(attic->LightLevel(), 0);
    });
    EXPECT_FLOAT_EQ(attic->LightLevel(), 0.2f);
    EXPECT_EQ(attic->LightColor(), Jexora::JexColor(0.2f, 0.2f, 0.2f, 1.0f));
    lamp->TurnOn();
    harness->Step();
    EXPECT_FLOAT_EQ(attic->LightLevel(), 0.8f);
    // The lamp is on, yet does not count as lit itself: what changes is the attic's level, from
    // 0.2 to 0.8.
    EXPECT_FALSE(lamp->IsLit);

    EXPECT_EQ(lamp->ActionString(), "Turn off lamp");
    EXPECT_FALSE(lamp->Interact(*Player));
    EXPECT_EQ(Said(), "Turn out the lights? In the attic?\nNo way!");
    EXPECT_TRUE(lamp->On);
}

TEST_F(RoomsTest, OutdoorRoomsFollowTheTimeOfDayAndHaveNoCeiling) {
    Brollo::FrontYard* yard = nullptr;
    Start([&] { yard = &AddRoomAbove<Brollo::FrontYard>("FrontYard"); });
    auto& state = harness->State();
    EXPECT_FALSE(yard->HasCeiling());
    EXPECT_TRUE(Left->HasCeiling());
    float light = state.TimeOfDayColor->LightLevel;
    EXPECT_FLOAT_EQ(yard->LightLevel(), light);
    const Jexora::JexColor sky = state.GetSkyColorPercent(0) * Jexora::JexColor::White;
    EXPECT_EQ(yard->BackgroundColor(), sky);
    // An indoor room has the same sky behind it but keeps a light level of 1, while the yard's
    // level follows the time of day.
    EXPECT_EQ(Left->BackgroundColor(), sky);
    EXPECT_FLOAT_EQ(Left->LightLevel(), 1);
    EXPECT_FLOAT_EQ(yard->NextYardGroundLevel, yard->EndY() - Px(4));
}

TEST_F(RoomsTest, TheBackRoomCeilingSlopesBetween36And57) {
    Brollo::BackRoomFront* room = nullptr;
    Start([&] { room = &AddRoomAbove<Brollo::BackRoomFront>("BackRoomFront"); });
    struct Case {
        float X;
        float Below;
    };
    // The ceiling drops 21 art pixels over 21 across, one for one. At 46.5 the point is 10.5 past
    // the start of the slope, which gives 2 + 10.5 = 12.5. Outside 36 to 57 the height stays at
    // the nearer end's value.
    for (Case c : {Case{0, 2}, Case{36, 2}, Case{46.5f, 12.5f}, Case{57, 23}, Case{100, 23}})
        EXPECT_FLOAT_EQ(room->GetCeiling(room->StartX + Px(c.X)), room->StartY + Px(c.Below)) << c.X;
}

TEST_F(RoomsTest, HintsStopOnceTheirFlagIsSet) {
    Brollo::Kitchen* kitchen = nullptr;
    Brollo::Hallway* hallway = nullptr;
    Brollo::PeabodyKitchen* peabody = nullptr;
    Start([&] {
        kitchen = &AddRoomAbove<Brollo::Kitchen>("Kitchen");
        hallway = &AddRoomAbove<Brollo::Hallway>("Hallway");
        peabody = &AddRoomAbove<Brollo::PeabodyKitchen>("PeabodyKitchen");
    });
    EXPECT_EQ(kitchen->PlayerSayText(), "Smells like onions and sage cooking.\nSmells like Thanksgiving!");
    EXPECT_EQ(hallway->PlayerSayText(), "I should head to the kitchen\nand see how things are coming along.");
    EXPECT_EQ(peabody->PlayerSayText(), "Wow, nice kitchen!\nAnd two, huge ovens!");
    SetFlag(Brollo::StoryFlag::CanStuffBrollo);
    EXPECT_EQ(hallway->PlayerSayText(), "");
    // The first flag silences the hallway alone; the kitchen goes on until the flags set next.
    EXPECT_NE(kitchen->PlayerSayText(), "");
    SetFlag(Brollo::StoryFlag::StuffedBrollo);
    SetFlag(Brollo::StoryFlag::BrolloInOven);
    EXPECT_EQ(kitchen->PlayerSayText(), "");
    EXPECT_EQ(peabody->PlayerSayText(), "");
}

TEST_F(RoomsTest, TheHallwayLadderIsThereButHiddenUntilItIsFound) {
    for (bool found : {false, true}) {
        // Both rounds share one save store, so it is emptied first. The flag is set before Start
        // because the hallway is built there.
        Jexora::JexSaveState::DeleteAll();
        if (found) SetFlag(Brollo::StoryFlag::HaveLadder);
        Brollo::Hallway* hallway = nullptr;
        Start([&] { hallway = &AddRoomAbove<Brollo::Hallway>("Hallway"); });
        ASSERT_NE(hallway->Ladder, nullptr);
        EXPECT_EQ(hallway->Ladder->Visible, found);
        EXPECT_FLOAT_EQ(hallway->Ladder->X, hallway->StartX + Px(109));
    }
}

}  // namespace
}  // namespace BrolloTest
