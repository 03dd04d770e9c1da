// Granny pushed about: her complaints by room and heater, the silent cases, the bird on her lap.
#include <memory>
#include <string>
#include <vector>

#include "game/characters/Granny.h"
#include "game/characters/GrannyInventory.h"
#include "game/characters/UncleLeon.h"
#include "game/food/BrolloBird.h"
#include "game/rooms/GameRooms.h"
#include "game/story/StoryFlag.h"
#include "game/yard/HeatLamp.h"
#include "tests/game/characters/CharacterFixture.h"

namespace BrolloCharacterTest {
namespace {

using Brollo::Px;

// Drives Granny through the calls the game uses: Interact puts the player at her handles and
// DropItem lets go. The base is CharacterTest, not UndrawnCharacterTest, so an error that was only
// caught and logged does not fail these tests.
class GrannyTest : public CharacterTest {
protected:
    void StartYards() {
        // The order fixes the indices used by the tests: 0 bedroom, 1 living room, 2 backyard, 3
        // front yard.
        RoomList rooms{{"Bedroom", Questrel::World::Make<Brollo::InsideRoom>("Bedroom")},
                       {"LivingRoom", Questrel::World::Make<Brollo::LivingRoom>()},
                       {"Backyard", Questrel::World::Make<Brollo::Backyard>()},
                       {"FrontYard", Questrel::World::Make<Brollo::FrontYard>()}};
        Start(
            [this] {
                granny = &Character<Brollo::Granny>(*Rooms[0], 40);
                lamp = &Place<Brollo::HeatLamp>(*Rooms[2], 100);
            },
            rooms);
        LoadSounds({"Heater"});
    }
    /// The player takes Granny's handles in the room, then lets go with Granny's mid X offset
    /// from the lamp's by the art pixels; what Granny says then.
    std::string PushAndLeave(Questrel::Room& room, float fromLamp) {
        Put(*Player, room, 30);
        Put(*granny, room, 40);
        harness->Step();
        EXPECT_TRUE(granny->Interact(*Player));
        EXPECT_EQ(granny->Pusher, Player);
        // Taking the handles makes her greet the player. That line is cleared so that Said reports
        // only what letting go brings out.
        granny->ClearText();
        harness->Step();
        // The lamp is moved instead of Granny, and only after the pushed frame, so the distance is
        // exact when she is let go. With 16 the lamp's middle is 16 art pixels to the right of
        // hers, with -15 it is to the left. Only its X changes; it stays an object of the
        // backyard.
        lamp->SetMidX(granny->MidX() + Px(fromLamp));
        Player->DropItem();
        EXPECT_EQ(granny->Pusher, nullptr);
        return Said(*granny);
    }

    Brollo::Granny* granny = nullptr;
    Brollo::HeatLamp* lamp = nullptr;
};

TEST_F(GrannyTest, ComplainsAboutWhereThePlayerLeavesHer) {
    StartYards();
    struct Case {
        int room;
        bool heaterOn;
        float fromLamp;
        const char* said;
    };
    // The heater counts only in the backyard: a lit lamp at distance 0 changes nothing in the
    // front yard. In the backyard 15 art pixels is still near enough and 16 is too far.
    const std::vector<Case> cases = {
        {1, true, 0, "It is too noisy here!"},        {0, false, 0, "It is nice and comfortable here!"},
        {3, true, 0, "It is too cold out here!"},     {2, false, 0, "I need the heater on!"},
        {2, true, 16, "The heater is too far away!"}, {2, true, -15, "It is nice and comfortable here!"},
    };
    for (const Case& c : cases) {
        lamp->On = c.heaterOn;
        EXPECT_EQ(PushAndLeave(*Rooms[static_cast<std::size_t>(c.room)], c.fromLamp), c.said)
            << "room " << c.room << ", " << c.fromLamp;
        granny->ClearText();
    }
}

TEST_F(GrannyTest, SilentOnceTheTableIsSetAndWhenLeonLetsGo) {
    StartYards();
    SetFlag(Brollo::StoryFlag::TableIsSet);
    // The same room drew a complaint about noise in the table above; the flag alone silences her.
    EXPECT_EQ(PushAndLeave(*Rooms[1], 0), "");

    // Leon wheels her in and lets go 15 art pixels into the living room, without a word.
    Brollo::UncleLeon* leon = &Character<Brollo::UncleLeon>(*Rooms[1], 2);
    Put(*granny, *Rooms[1], 5);
    granny->StartPushing(*leon);
    StepSeconds(0.1f);
    EXPECT_EQ(granny->Pusher, leon);
    // Leon is set down at 16, just past the limit of 15, so the next frames make him let go
    // without the test waiting for his walk.
    leon->X = Rooms[1]->StartX + Px(16);
    StepSeconds(0.1f);
    EXPECT_EQ(granny->Pusher, nullptr);
    EXPECT_FALSE(granny->Speaking);
    EXPECT_EQ(granny->ActionString(), "Push Granny");
}

TEST_F(GrannyTest, PushedGrannyCannotBeInterruptedAndRefusesBusyPlayers) {
    StartYards();
    EXPECT_TRUE(granny->CanBeInterrupted());
    ASSERT_TRUE(granny->Interact(*Player));
    EXPECT_EQ(Said(*granny), "Can I help you, dear?");
    EXPECT_FALSE(granny->CanBeInterrupted());
    EXPECT_EQ(granny->ActionString(), "");
    // Pushing fills the player's CarriedItem, which is why DropItem ends it and why the pointer
    // may be dereferenced here.
    EXPECT_FALSE(Player->CanPickUp(*Player->CarriedItem));
    Player->DropItem();

    // Hands full, or the twins distracted before the table is set: she stays.
    SetFlag(Brollo::StoryFlag::TwinsDistracted);
    EXPECT_FALSE(granny->Interact(*Player));
    EXPECT_EQ(Said(*Player), "I don't need her right now,\nand she is being a good distraction.");
    EXPECT_EQ(granny->Pusher, nullptr);
}

TEST_F(GrannyTest, BirdOnHerLapShowsInHerWalkUntilTakenBack) {
    StartYards();
    auto bird = Questrel::World::Make<Brollo::BrolloBird>();
    Player->CarriedItem = bird.get();
    // A copy of the frames, not the pointer: the bird changes what WalkLeft shows, and the end of
    // the test compares against the original.
    const std::vector<int> ownWalk = *granny->Animation()->GetSequence("WalkLeft")->Frames;
    EXPECT_TRUE(granny->CanItemInteract(*bird));
    EXPECT_EQ(granny->GetItemInteractText(*bird), "Put Brollo on Grandma's Lap");
    // False does not mean refused here; the next checks show that the bird has changed hands.
    EXPECT_FALSE(granny->ItemInteract(*bird));
    EXPECT_EQ(Player->CarriedItem, nullptr);
    EXPECT_TRUE(granny->HasBrollo());
    EXPECT_FALSE(granny->CanBeInterrupted());
    EXPECT_EQ(*granny->Animation()->GetSequence("WalkLeft")->Frames,
              *granny->Animation()->GetSequence("WalkLeftWithBrolloRaw")->Frames);
    harness->Step();
    EXPECT_TRUE(bird->Visible);
    EXPECT_FLOAT_EQ(bird->MidX(), granny->MidX());

    // Pushed, the bird hides and cannot be taken; standing again, it shows.
    granny->Interact(*Player);
    harness->Step();
    EXPECT_FALSE(bird->Visible);
    EXPECT_FALSE(bird->CollisionEnabled());
    Player->DropItem();
    harness->Step();
    EXPECT_TRUE(bird->Visible);

    // Putting the bird straight into the player's hands stands for picking it up. Granny notices
    // on the next frame and gets her own walk back.
    Player->CarriedItem = bird.get();
    harness->Step();
    EXPECT_FALSE(granny->HasBrollo());
    EXPECT_EQ(*granny->Animation()->GetSequence("WalkLeft")->Frames, ownWalk);
}

}  // namespace
}  // namespace BrolloCharacterTest
