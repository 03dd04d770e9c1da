/*
 * Checks how furniture treats the player, other entities and carried items, and how it places
 * somebody who sits down. Pieces are created in the callback given to Start and kept in local
 * pointers, because each test needs a different set. Holders are tested by offering them an item
 * and reading the prompt or the refusal. The last test repeats one check for several chair types
 * and compares the sitter's position and pose before and after.
 */
#include <memory>
#include <string>

#include "adventure/behaviors/TimedBehavior.h"
#include "adventure/state/World.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationSequence.h"
#include "game/characters/BrolloActor.h"
#include "game/objects/Bed.h"
#include "game/objects/Chair.h"
#include "game/objects/GorbwingCartridge.h"
#include "game/objects/ItemHolders.h"
#include "game/objects/KiddieFurniture.h"
#include "game/objects/LadderInventoryItem.h"
#include "game/objects/RecordPlayer.h"
#include "game/objects/Sofa.h"
#include "tests/game/objects/ObjectFixture.h"

namespace BrolloTest {
namespace {

using Brollo::Px;

using FurnitureTest = ObjectTest;

TEST_F(FurnitureTest, OnlyThePlayerTriesTheBedAndIsRefused) {
    Brollo::Bed* bed = nullptr;
    Brollo::RecordPlayer* records = nullptr;
    Start([&] {
        bed = &Place<Brollo::Bed>(20);
        records = &Place<Brollo::RecordPlayer>(80);
    });
    EXPECT_EQ(bed->ActionString(), "Go to Bed");
    EXPECT_TRUE(bed->Interact(*Player));
    EXPECT_EQ(Said(), "Before dinner? No way!");
    // Any entity can be passed in as the user, here a record player. The bed returns false for it,
    // but true for the player even while refusing to let him sleep.
    EXPECT_FALSE(bed->Interact(*records));

    auto cartridge = Questrel::World::Make<Brollo::GorbwingCartridge>();
    Player->CarriedItem = cartridge.get();
    // A refused item must stay in the hand, and the record player's own slot must stay empty.
    EXPECT_FALSE(records->ItemInteract(*cartridge));
    EXPECT_EQ(Said(), "That would be silly.");
    EXPECT_EQ(Player->CarriedItem, cartridge.get());
    EXPECT_EQ(records->Item, nullptr);
}

TEST_F(FurnitureTest, HoldersNameTheirPlaceAndRefuseWhatDoesNotFit) {
    Brollo::Table* table = nullptr;
    Brollo::Cupboard* cupboard = nullptr;
    Brollo::NarrowShelves* narrow = nullptr;
    Brollo::CoatRack* rack = nullptr;
    Start([&] {
        table = &Place<Brollo::Table>(10);
        cupboard = &Place<Brollo::Cupboard>(40);
        narrow = &Place<Brollo::NarrowShelves>(60);
        rack = &Place<Brollo::CoatRack>(90);
    });
    auto cartridge = Questrel::World::Make<Brollo::GorbwingCartridge>();
    // The prompt uses the item's short name and each holder's own wording, "on" for the table and
    // "in" for the cupboard.
    EXPECT_EQ(table->GetItemInteractText(*cartridge), "Put Video Game on Table");
    EXPECT_EQ(cupboard->GetItemInteractText(*cartridge), "Put Video Game in Cupboard");
    // The table counts as open without any interaction.
    EXPECT_TRUE(table->Open());
    EXPECT_FALSE(rack->CanItemInteract(*cartridge));

    auto ladder = Questrel::World::Make<Brollo::LadderInventoryItem>();
    Player->CarriedItem = ladder.get();
    // The ladder is offered to the shelves and turned down, so their slot stays empty.
    EXPECT_FALSE(narrow->ItemInteract(*ladder));
    EXPECT_EQ(narrow->Item, nullptr);
}

// While closed, the closet can be reached over a width of Px(12). Opening it widens the box to the
// full width of the object.
TEST_F(FurnitureTest, TheClosedLinenClosetIsReachedOnlyOverItsBody) {
    Brollo::LinenCloset* closet = nullptr;
    Start([&] { closet = &Place<Brollo::LinenCloset>(30); });
    EXPECT_EQ(closet->BoundingBox().Width, static_cast<int>(Px(12)));
    EXPECT_EQ(closet->ActionString(), "Open Linen Closet");
    closet->Interact(*Player);
    EXPECT_TRUE(closet->Open());
    EXPECT_EQ(closet->BoundingBox().Width, static_cast<int>(closet->Width));
}

TEST_F(FurnitureTest, TheSofaIsFoundByNameOnceInARoom) {
    Start();
    auto sofa = Questrel::World::Make<Brollo::Sofa>();
    // Creating the sofa is not enough to find it by name; that works once it has been added to a
    // room.
    EXPECT_EQ(harness->State().GetNamedObject("Sofa"), nullptr);
    Left->AddObject(sofa, Px(40), Left->FloorMid());
    EXPECT_EQ(harness->State().GetNamedObject("Sofa"), sofa.get());
    // The position for finding something is Px(5) to the right of the sofa's middle.
    EXPECT_FLOAT_EQ(sofa->FindXPosition(), sofa->MidX() + Px(5));
}

TEST_F(FurnitureTest, AChairSeatsItsSitterLowerAndTurnedToTheTable) {
    struct Case {
        std::string Chair;
        float Shift;
        std::string Pose;
    };
    // Shift is the sideways move in steps of Px(1), so ChairRight with -1 moves the sitter Px(1)
    // to the left and turns him that way. A centre chair leaves X alone and keeps the standing
    // pose.
    for (const Case& c :
         {Case{"ChairRight", -1, "WalkLeft"}, Case{"ChairLeft", 1, "WalkRight"}, Case{"ChairCenter", 0, "Stand"},
          Case{"KiddieChairRight", -1, "WalkLeft"}, Case{"KiddieChairCenter", 0, "Stand"}}) {
        SCOPED_TRACE(c.Chair);
        Questrel::InteractableEntity* chair = nullptr;
        Brollo::BrolloActor* sitter = nullptr;
        Start([&] {
            if (c.Chair == "ChairRight") chair = &Place<Brollo::ChairRight>(30);
            if (c.Chair == "ChairLeft") chair = &Place<Brollo::ChairLeft>(30);
            if (c.Chair == "ChairCenter") chair = &Place<Brollo::ChairCenter>(30);
            if (c.Chair == "KiddieChairRight") chair = &Place<Brollo::KiddieChairRight>(30);
            if (c.Chair == "KiddieChairCenter") chair = &Place<Brollo::KiddieChairCenter>(30);
            auto actor = Questrel::World::Make<Brollo::BrolloActor>("Mom");
            actor->SetRoom(Left);
            actor->X = Left->StartX + Px(30);
            // Y is the top edge, so this puts the actor's feet on the floor line.
            actor->Y = Left->FloorMid() - actor->Height;
            // The chair adds the sitter's own offset to Y, so with -Px(2) the expected result is y
            // - Px(2).
            actor->SitOffset = -Px(2);
            harness->State().Scene->AddObject(actor);
            sitter = actor.get();
        });
        // The chair's use runs under a behaviour of the sitter, as the sitting behaviour does.
        auto sitting = std::make_shared<Questrel::TimedBehavior>();
        sitter->AddBehavior("Sitting", sitting);
        sitter->PushBehavior(*sitting);
        // The position is saved before StartInteraction, because the chair changes the sitter
        // directly.
        float x = sitter->X;
        float y = sitter->Y;
        // The occupier has to be set first, since StartInteraction takes no argument and finds the
        // sitter through it.
        chair->Occupier = sitter;
        chair->StartInteraction();
        EXPECT_FLOAT_EQ(sitter->Y, y - Px(2));
        EXPECT_FLOAT_EQ(sitter->X, x + c.Shift * Px(1));
        EXPECT_EQ(sitter->Animation()->CurrentSequence()->Name, c.Pose);
        // The link is cleared before the next case builds a new room with a new sitter.
        chair->Occupier = nullptr;
    }
}

}  // namespace
}  // namespace BrolloTest
