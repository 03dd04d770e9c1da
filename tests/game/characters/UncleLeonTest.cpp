// Uncle Leon before the television: freaking out when the picture goes, back to the sofa when it
// returns, and cheering with the match.
#include <cmath>

#include "adventure/rooms/Room.h"
#include "engine/graphics/JexAnimation.h"
#include "game/characters/UncleLeon.h"
#include "game/objects/Sofa.h"
#include "game/rooms/GameRooms.h"
#include "game/story/StoryFlag.h"
#include "game/television/TV.h"
#include "tests/game/characters/CharacterFixture.h"

namespace BrolloCharacterTest {
namespace {

using Brollo::Px;

class UncleLeonTest : public UndrawnCharacterTest {
protected:
    void SetUp() override {
        UndrawnCharacterTest::SetUp();
        if (IsSkipped()) return;
        LoadSounds({"Football", "FootballCheer"});
    }

    void StartLivingRoom() {
        RoomList rooms{{"LivingRoom", Questrel::World::Make<Brollo::LivingRoom>()},
                       {"Hallway", Questrel::World::Make<Brollo::InsideRoom>("Bedroom")}};
        Start(
            [this] {
                tv = &Place<Brollo::TV>(*Rooms[0], 20);
                sofa = &Place<Brollo::Sofa>(*Rooms[0], 50);
                leon = &Character<Brollo::UncleLeon>(*Rooms[0], 100);
            },
            rooms);
    }
    /// Runs until the sequence plays, at most the seconds; whether it did.
    bool Plays(const char* sequence, float seconds) {
        return StepUntil([&] { return Sequence(*leon) == sequence; }, seconds);
    }

    Brollo::TV* tv = nullptr;
    Brollo::Sofa* sofa = nullptr;
    Brollo::UncleLeon* leon = nullptr;
};

TEST_F(UncleLeonTest, FreaksOutBesideHimselfCheersAndCalmsDownOnTheSofa) {
    StartLivingRoom();
    EXPECT_EQ(leon->LookAtString(), "He didn't waste any time\nmaking himself comfortable!");
    SetFlag(Brollo::StoryFlag::BrolloInOven);
    EXPECT_EQ(leon->LookAtString(), "He's really into that game!");

    // The picture goes: five art pixels to the left, then the freak-out, looping.
    const float start = leon->MidX();
    leon->FreakOut();
    EXPECT_TRUE(leon->FreakingOut);
    EXPECT_EQ(leon->LookAtString(), "He seems pretty upset\nwhen the TV cuts out!");
    ASSERT_TRUE(Plays("FreakOut", 5));
    EXPECT_NEAR(leon->MidX(), start - Px(5), Px(1));
    StepSeconds(10);
    EXPECT_EQ(Sequence(*leon), "FreakOut");

    // A cheer plays once from its start, then the freak-out goes on.
    leon->Cheer();
    EXPECT_EQ(Sequence(*leon), "Cheer");
    EXPECT_EQ(leon->Animation()->CurrentFrame(), 0);
    ASSERT_TRUE(Plays("FreakOut", 4));
    StepSeconds(2);
    EXPECT_EQ(Sequence(*leon), "FreakOut");

    // The picture is back: to the sofa, where he sits just in front of it and turns the set on.
    tv->TurnOff();
    leon->Calm();
    EXPECT_FALSE(leon->FreakingOut);
    EXPECT_EQ(leon->LookAtString(), "He's really into that game!");
    ASSERT_TRUE(Plays("SitLeft", 10));
    EXPECT_NEAR(leon->MidX(), sofa->X + Px(3) + leon->Width / 2, Px(1));
    EXPECT_TRUE(tv->On);
    EXPECT_FLOAT_EQ(leon->Depth(), sofa->Depth() - 0.001f);

    // Seated, a cheer ends back in the seat.
    leon->Cheer();
    ASSERT_TRUE(Plays("SitLeft", 4));
    StepSeconds(2);
    EXPECT_EQ(Sequence(*leon), "SitLeft");
}

}  // namespace
}  // namespace BrolloCharacterTest
