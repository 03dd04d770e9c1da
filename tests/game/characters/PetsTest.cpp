// The cat and the dog: petting them, the cat's meows and the player's comment, and the doors the
// dog may open on his errands.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "adventure/behaviors/FindObjectBehavior.h"
#include "adventure/behaviors/FollowAndTalkBehavior.h"
#include "game/characters/ChaseFoodBehavior.h"
#include "game/characters/MrPickles.h"
#include "game/characters/Snowball.h"
#include "game/kitchen/Sink.h"
#include "game/yard/HamBone.h"
#include "tests/game/characters/CharacterFixture.h"

namespace BrolloCharacterTest {
namespace {

// Lists the meows in the order they sounded, so that a test can look at them pet by pet.
class PetsTest : public UndrawnCharacterTest {
protected:
    void SetUp() override {
        UndrawnCharacterTest::SetUp();
        // A skip in the base SetUp ends that function alone, so control comes back here and the
        // sounds must not be loaded after it.
        if (IsSkipped()) return;
        LoadSounds({"Meow1", "Meow2", "DogBark"});
    }
    // Gathers both sounds with their frames and sorts by frame; two in the same frame fall back to
    // name order. An index past the last meow gives an empty string, so a missing meow fails a
    // comparison instead of reading out of range.
    std::string Meow(std::size_t index) const {
        std::vector<std::pair<std::uint64_t, std::string>> meows;
        for (const char* name : {"Meow1", "Meow2"})
            for (const Platform::RecordedSound& sound : SoundsOf(name)) meows.emplace_back(sound.Frame, name);
        std::sort(meows.begin(), meows.end());
        return index < meows.size() ? meows[index].second : std::string();
    }
};

TEST_F(PetsTest, SnowballJumpsAwayAndMeowsAndThePlayerCommentsEveryTwoMinutes) {
    Brollo::Snowball* cat = nullptr;
    Start([&, this] { cat = &Character<Brollo::Snowball>(*Rooms[0], 60); });
    const std::string comment = "She's sleeping. She was\nout prowling all of last night.";
    EXPECT_EQ(Sequence(*cat), "StandLeft");

    struct Pet {
        float playerX;
        float secondsBefore;
        const char* jump;
        bool comments;
    };
    // The comment's wait runs from the last pet that drew one. The third pet comes 1 + 118 = 119
    // seconds after the first and stays silent; the fourth comes at 120.5 and gets the comment. It
    // is only 119.5 seconds after the second, so a silent pet does not restart the wait. The cat
    // is at 60: a player at 20 gives JumpLeft, one at 100 JumpRight.
    const std::vector<Pet> pets = {
        {20, 0, "JumpLeft", true},
        {100, 1, "JumpRight", false},
        {20, 118, "JumpLeft", false},
        {20, 1.5f, "JumpLeft", true},
    };
    for (std::size_t i = 0; i < pets.size(); ++i) {
        StepSeconds(pets[i].secondsBefore);
        Put(*Player, *Rooms[0], pets[i].playerX);
        // Without this the first pet's comment could still be standing and pass for one made by
        // the second.
        Player->ClearText();
        EXPECT_TRUE(cat->Interact(*Player));
        EXPECT_EQ(Sequence(*cat), pets[i].jump) << "pet " << i;
        EXPECT_EQ(Said(*Player), pets[i].comments ? comment : "") << "pet " << i;
    }
    // One meow a pet at the cat's pitch, the two sounds in each pair.
    EXPECT_EQ(SoundCount("Meow1") + SoundCount("Meow2"), 4);
    for (const auto& sound : SoundsOf("Meow1")) EXPECT_FLOAT_EQ(sound.Pitch, 0.85f);
    // Sets leave the order within a pair free but demand both sounds: Meow1 twice would shrink to
    // a set of one and fail.
    EXPECT_EQ((std::set<std::string>{Meow(0), Meow(1)}), (std::set<std::string>{"Meow1", "Meow2"}));
    EXPECT_EQ((std::set<std::string>{Meow(2), Meow(3)}), (std::set<std::string>{"Meow1", "Meow2"}));

    // Another actor's touch makes her jump and meow, but nobody comments.
    Player->ClearText();
    // Past the two minutes, so that silence now comes from who touched her and not from the wait.
    StepSeconds(121);
    Brollo::MrPickles& dog = Character<Brollo::MrPickles>(*Rooms[0], 20);
    cat->Interact(dog);
    EXPECT_EQ(Sequence(*cat), "JumpLeft");
    EXPECT_FALSE(Player->Speaking);
}

TEST_F(PetsTest, PettingTheDogOnlyBarksAndHeOpensDoorsOnlyForThePlayerOrTheBone) {
    Brollo::MrPickles* dog = nullptr;
    Questrel::InteractableEntity* sink = nullptr;
    Brollo::HamBone* bone = nullptr;
    Start([&, this] {
        dog = &Character<Brollo::MrPickles>(*Rooms[0], 20);
        sink = &Place<Brollo::PeabodyBuiltinSink>(*Rooms[1], 40);
        bone = &Place<Brollo::HamBone>(*Rooms[1], 60);
    });
    // With no idle actions to pick from, the dog does just what a case starts, and the idle case
    // can expect no current behavior.
    dog->IdleBehavior->IdleActions.clear();
    auto& find = dog->GetBehavior<Questrel::FindObjectBehavior>("FindObject");
    auto& follow = dog->GetBehavior<Questrel::FollowAndTalkBehavior>("FollowAndTalk");
    auto& chase = dog->GetBehavior("ChaseFood");

    // A null current stands for an empty behavior stack.
    struct Case {
        const char* doing;
        std::function<void()> start;
        const Questrel::ActorBehavior* current;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"idle", [] {}, nullptr, false},
        {"chasing scraps", [&] { dog->PushBehavior(chase); }, &chase, false},
        {"going to the sink", [&] { find.StartFindObject(*sink, nullptr, false, true); }, &find, false},
        {"going to the bone", [&] { find.StartFindObject(*bone, nullptr, false, true); }, &find, true},
        {"going to the player",
         [&] {
             // The player goes to the room where the sink and the bone are, so these three errands
             // differ in their target and not in the way there.
             Put(*Player, *Rooms[1], 80);
             find.StartFindObject(*Player, nullptr, false, true);
         },
         &find, true},
        {"following",
         [&] {
             Put(*Player, *Rooms[0], 60);
             follow.StartFollow(*Player, true);
         },
         &follow, true},
    };
    for (const Case& c : cases) {
        while (dog->BehaviorStackSize() > 0) dog->PopBehavior(false);
        // The stack was emptied first, so nothing from the case before lies under the new
        // behavior.
        c.start();
        // Stops here on a mismatch, since the answer about doors would then belong to another
        // behavior.
        ASSERT_EQ(dog->CurrentBehavior(), c.current) << c.doing;
        EXPECT_EQ(dog->CanOpenDoor(nullptr), c.opens) << c.doing;

        // A pat barks and leaves him at what he was doing.
        const int barks = SoundCount("DogBark");
        EXPECT_TRUE(dog->Interact(*Player));
        // Recorded barks add up over the cases, hence the comparison with the count taken just
        // before this pat.
        EXPECT_EQ(SoundCount("DogBark"), barks + 1) << c.doing;
        EXPECT_EQ(dog->CurrentBehavior(), c.current) << c.doing;
    }
}

}  // namespace
}  // namespace BrolloCharacterTest
