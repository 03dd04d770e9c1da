// Mr. Peabody chopping the raw yams: a chop sound at each change of the chopping frame and now and
// then a scrap, only while the player is in his zone; the scraps' short life; the dog eating the
// scraps that have landed.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/JexPixelScene.h"
#include "engine/graphics/JexAnimation.h"
#include "game/characters/ChaseFoodBehavior.h"
#include "game/characters/ChopFoodBehavior.h"
#include "game/characters/FoodPiece.h"
#include "game/characters/MrPickles.h"
#include "game/characters/Peabody.h"
#include "game/food/RawYams.h"
#include "game/rooms/GameRooms.h"
#include "tests/game/characters/CharacterFixture.h"

namespace BrolloCharacterTest {
namespace {

using Brollo::FoodPiece;
using Brollo::Px;

class ChoppingTest : public UndrawnCharacterTest {
protected:
    void SetUp() override {
        UndrawnCharacterTest::SetUp();
        if (IsSkipped()) return;
        LoadSounds({"Chop"});
    }

    /// The neighbour's kitchen with the player in it, and a street in a zone of its own.
    void StartKitchen() {
        RoomList rooms{{"PeabodyKitchen", Questrel::World::Make<Brollo::PeabodyKitchen>()}};
        Start([this] { yams = &Place<Brollo::RawYams>(*Rooms[0], 40); }, rooms);
        auto road = Questrel::World::Make<Brollo::OutsideRoom>("FrontYard");
        harness->State().AddInitialRoom("Street", "Street", road, 0, Px(500));
        street = road.get();
    }
    /// The kitchen with Mr. Peabody set to chop the yams, and nothing else on his mind.
    Brollo::ChopFoodBehavior& StartChopping() {
        StartKitchen();
        chopper = &Character<Brollo::Peabody>(*Rooms[0], 50);
        chopper->IdleBehavior->IdleActions.clear();
        harness->Step();
        auto& chop = chopper->GetBehavior<Brollo::ChopFoodBehavior>("ChopFood");
        chop.ImmediateInteract(*yams, nullptr);
        return chop;
    }
    std::vector<std::shared_ptr<FoodPiece>> Scraps() const {
        std::vector<std::shared_ptr<FoodPiece>> found;
        for (const auto& object : harness->State().Scene->Objects)
            if (auto scrap = std::dynamic_pointer_cast<FoodPiece>(object)) found.push_back(scrap);
        return found;
    }
    bool InScene(const FoodPiece& scrap) const {
        const auto scraps = Scraps();
        return std::any_of(scraps.begin(), scraps.end(), [&](const auto& found) { return found.get() == &scrap; });
    }
    /// A scrap of the kitchen made by hand, its bottom the art pixels above the floor.
    std::shared_ptr<FoodPiece> Scrap(float x, float height) {
        auto scrap = std::make_shared<FoodPiece>(Jexora::JexColor(205, 107, 11));
        Questrel::Room& kitchen = *Rooms[0];
        scrap->SetRoom(&kitchen);
        scrap->FloorLevel = kitchen.FloorMid();
        scrap->X = kitchen.StartX + Px(x);
        scrap->Y = kitchen.FloorMid() - scrap->Height - Px(height);
        harness->State().Scene->AddObject(scrap);
        return scrap;
    }
    /// Frames in which the chopper showed another cell than in the frame before, over the seconds.
    int FrameChanges(Questrel::BehavingActor& chopper, float seconds) {
        int changes = 0;
        auto shown = [&] {
            auto animation = chopper.Animation();
            return animation->CurrentSequence()->Frames->at(static_cast<std::size_t>(animation->CurrentFrame()));
        };
        int last = shown();
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            StepSeconds(1.0f / 60);
            if (shown() != last) ++changes;
            last = shown();
        }
        return changes;
    }

    Questrel::InteractableEntity* yams = nullptr;
    Brollo::Peabody* chopper = nullptr;
    Questrel::Room* street = nullptr;
};

TEST_F(ChoppingTest, EveryNewChoppingFrameChopsAndAForcedChopFlingsAScrap) {
    auto& chop = StartChopping();
    Brollo::Peabody& peabody = *chopper;
    ASSERT_EQ(peabody.CurrentBehavior(), &chop);

    const int changes = FrameChanges(peabody, 3);
    ASSERT_GT(changes, 2);
    EXPECT_EQ(SoundCount("Chop"), changes);
    for (const auto& sound : SoundsOf("Chop")) {
        EXPECT_GE(sound.Pitch, 1.0f);
        EXPECT_LT(sound.Pitch, 1.25f);
    }

    // The next chop flings a scrap from his middle, just behind him, up and to one side.
    for (const auto& scrap : Scraps()) harness->State().Scene->RemoveObject(scrap);
    harness->Step();
    chop.ForceChop = true;
    const int chops = SoundCount("Chop");
    ASSERT_TRUE(StepUntil([&] { return SoundCount("Chop") > chops; }, 3));
    EXPECT_FALSE(chop.ForceChop);
    harness->Step();
    // The forced scrap has had the one update since; chance scraps of other frames, more or none.
    const auto scraps = Scraps();
    auto forced = std::find_if(scraps.begin(), scraps.end(),
                               [](const auto& made) { return std::fabs(made->SecondsSoFar() - 1.0f / 60) < 1e-4f; });
    ASSERT_NE(forced, scraps.end());
    const FoodPiece& scrap = **forced;
    EXPECT_EQ(scrap.Room(), Rooms[0]);
    EXPECT_EQ(scrap.CollisionGroup(), "FoodPiece");
    EXPECT_EQ(scrap.Color.R, 205);
    EXPECT_EQ(scrap.Color.G, 107);
    EXPECT_EQ(scrap.Color.B, 11);
    EXPECT_FLOAT_EQ(scrap.Depth(), peabody.Depth() + 0.001f);
    EXPECT_FLOAT_EQ(scrap.FloorLevel, Rooms[0]->FloorMid());
    EXPECT_NEAR(scrap.MidX(), peabody.MidX(), Px(1));
    EXPECT_GE(std::fabs(scrap.DX), Px(5));
    EXPECT_LE(std::fabs(scrap.DX), Px(15));
    EXPECT_LT(scrap.DY, -Px(8));
    EXPECT_GT(scrap.DY, -Px(20));
}

TEST_F(ChoppingTest, WithThePlayerInAnotherZoneTheChoppingIsSilentAndScrapless) {
    auto& chop = StartChopping();
    Brollo::Peabody& peabody = *chopper;

    Put(*Player, *street, 20);
    harness->State().SetRoom(street);
    chop.ForceChop = true;
    ASSERT_GT(FrameChanges(peabody, 3), 2);
    EXPECT_EQ(SoundCount("Chop"), 0);
    EXPECT_TRUE(Scraps().empty());
    EXPECT_TRUE(chop.ForceChop) << "kept for the player's return";

    // Back in the kitchen the first new frame chops again, with the scrap still due.
    Put(*Player, *Rooms[0], 20);
    harness->State().SetRoom(Rooms[0]);
    ASSERT_TRUE(StepUntil([&] { return SoundCount("Chop") > 0; }, 3));
    EXPECT_EQ(SoundCount("Chop"), 1);
    harness->Step();
    EXPECT_FALSE(Scraps().empty());
}

TEST_F(ChoppingTest, TheDogEatsOnlyScrapsThatHaveLandedAndScrapsFadeAwayInTenSeconds) {
    StartKitchen();
    Brollo::MrPickles& dog = Character<Brollo::MrPickles>(*Rooms[0], 20);
    dog.IdleBehavior->IdleActions.clear();
    harness->Step();
    auto& chase = dog.GetBehavior<Brollo::ChaseFoodBehavior>("ChaseFood");

    // Nothing landed: he waits.
    dog.PushBehavior(chase);
    StepSeconds(1);
    EXPECT_EQ(dog.CurrentBehavior(), &chase);
    EXPECT_EQ(dog.DX, 0);

    // A scrap in the air is passed over until it bounces; then he runs and eats it.
    auto scrap = Scrap(70, 60);
    StepSeconds(0.5f);
    EXPECT_FALSE(scrap->HasBounced);
    EXPECT_EQ(chase.Chased(), nullptr);
    EXPECT_EQ(dog.DX, 0);
    ASSERT_TRUE(StepUntil([&] { return scrap->HasBounced; }, 3));
    ASSERT_TRUE(StepUntil([&] { return !InScene(*scrap); }, 5)) << "the scrap was never eaten";
    EXPECT_EQ(Sequence(dog), "GestureDownRight");
    EXPECT_EQ(dog.DX, 0);

    // With nothing else landed he goes back to his own doings a second after the bite.
    StepSeconds(0.8f);
    EXPECT_EQ(dog.CurrentBehavior(), &chase);
    StepSeconds(0.4f);
    EXPECT_EQ(dog.CurrentBehavior(), nullptr);

    // Uneaten, a scrap fades over its last two seconds and is gone after ten.
    auto left = Scrap(100, 0);
    StepSeconds(9);
    EXPECT_NEAR(left->Color.A, 255 * 0.5f, 10);
    EXPECT_EQ(left->Color.R, 205);
    ASSERT_TRUE(StepUntil([&] { return !InScene(*left); }, 1.1f));
    EXPECT_GT(left->SecondsSoFar(), 10);
}

}  // namespace
}  // namespace BrolloCharacterTest
