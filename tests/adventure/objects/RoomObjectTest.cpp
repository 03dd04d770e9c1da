/*
 * Checks what objects placed in rooms share: how loud they are at a given spot, how a row of tiles
 * is sized and drawn, and when looping sounds start and stop. The volume comes from the distance
 * to the camera's focus, the zone, the scene and the screen fade, and a running loop takes it over
 * as the game steps. The sound tests read the harness's list of started sounds and the state of
 * its voices; they are skipped when the game's content is not available.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "adventure/objects/SimpleObjects.h"
#include "adventure/objects/TiledObject.h"
#include "engine/core/Errors.h"
#include "engine/core/JexPixelScene.h"
#include "engine/graphics/JexImage.h"
#include "engine/sound/JexSound.h"
#include "engine/sound/SoundEffect.h"
#include "tests/adventure/FixtureWorld.h"
#include "tests/engine/ui/RecordingContext.h"

namespace QuestrelTest {
namespace {

// One art pixel in world units.
constexpr float P = FixtureWorld::P;

class RoomObjectTest : public PlayerWorldTest {
protected:
    /// A crate in the hall, in the scene.
    std::shared_ptr<SimpleObject> Crate() {
        auto crate = World::Make<SimpleObject>("Crate");
        world.Hall->AddObject(crate, world.Hall->FloorMid());
        harness.Step();
        return crate;
    }
    /// Puts the object's centre that many art pixels right of and below the point.
    static void Centre(RoomObject& object, JexMath::Vector2 point, float dx, float dy) {
        object.SetMidPoint({point.X + dx * P, point.Y + dy * P});
    }
    // The player's centre, which is where volume is measured from while the camera follows the
    // player.
    JexMath::Vector2 Focus() const { return {world.Player->MidX(), world.Player->MidY()}; }
};

TEST_F(RoomObjectTest, VolumeFallsOffWithDistanceFromTheFocusAndFadesWithTheScreen) {
    auto crate = Crate();
    // Full volume within 30 art pixels across and 15 up or down; beyond, in proportion.
    struct Case {
        float dx, dy, volume;
    };
    // The two directions are worked out apart and multiplied. For 60 across and 30 down that is
    // 30/60 times 15/30, so 0.25; for -90 and -45 it is 1/3 times 1/3, so 1/9. The sign makes no
    // difference.
    for (Case c : {Case{0, 0, 1}, Case{30, 0, 1}, Case{-60, 0, 0.5f}, Case{120, 0, 0.25f}, Case{0, 15, 1},
                   Case{0, -30, 0.5f}, Case{60, 30, 0.25f}, Case{-90, -45, 1.0f / 9}}) {
        Centre(*crate, Focus(), c.dx, c.dy);
        EXPECT_FLOAT_EQ(crate->Volume(), c.volume) << c.dx << ", " << c.dy;
    }

    // Without a focus, the centre of the view stands in for it.
    FixtureState& state = harness.State();
    state.CameraFocusEntity = nullptr;
    // The fraction of the camera's position is dropped: the view's centre is 100 + 448 = 548
    // across, not 548.75. With the fraction kept, the distance would no longer be exactly 60 art
    // pixels and the volume not 0.5.
    state.Scene->SetCameraX(100.75f);
    state.Scene->SetCameraY(-20);
    Centre(*crate, {100 + 448, -20 + 252}, -60, 0);
    EXPECT_FLOAT_EQ(crate->Volume(), 0.5f);
    // Put back, since the fade checks below measure from the player again.
    state.CameraFocusEntity = world.Player;

    Centre(*crate, Focus(), -60, 0);
    state.FadeOut(0.2f);
    harness.Step(6);
    float fade = state.FadeLevel();
    // Makes sure the fade is part way. At a level of 1 the product below would also hold if the
    // fade were ignored.
    ASSERT_GT(fade, 0.1f);
    ASSERT_LT(fade, 0.9f);
    EXPECT_FLOAT_EQ(crate->Volume(), 0.5f * fade);
    harness.Step(8);
    EXPECT_EQ(crate->Volume(), 0);
}

TEST_F(RoomObjectTest, ObjectsOutsideTheCurrentZoneOrTheSceneAreSilent) {
    auto crate = Crate();
    Centre(*crate, Focus(), 0, 0);
    // Full volume at this spot, so the silence of the next two objects, put in the same place,
    // can't come from distance.
    ASSERT_EQ(crate->Volume(), 1);

    auto loose = World::Make<SimpleObject>("Crate");
    Centre(*loose, Focus(), 0, 0);
    harness.State().Scene->AddObject(loose);
    harness.Step();
    EXPECT_EQ(loose->Volume(), 0) << "no room";
    loose->SetRoom(world.Garden);
    EXPECT_EQ(loose->Volume(), 0) << "a room of another zone";

    auto unplaced = World::Make<SimpleObject>("Crate");
    // The false keeps the object out of the scene although it belongs to the hall, the reverse of
    // the object above, which was in the scene without a room.
    world.Hall->AddObject(unplaced, false);
    Centre(*unplaced, Focus(), 0, 0);
    EXPECT_EQ(unplaced->Volume(), 0) << "not in a scene";
}

TEST_F(RoomObjectTest, ATiledObjectIsItsPiecesWideAndDrawsThemInARowLitByItsRoom) {
    // A fence of 8-pixel ends and 16-pixel segments, 12 high; the ends are taller, and the
    // object's height is the segment's.
    JexGame& game = harness.Game();
    // The pieces are found by the object's name with Start, Segment or End added, which is why
    // "Hedge", with no such images, throws below.
    game.AddImage("FenceStart", std::make_shared<JexImage>(8, 14, true));
    game.AddImage("FenceSegment", std::make_shared<JexImage>(16, 12, true));
    game.AddImage("FenceEnd", std::make_shared<JexImage>(8, 14, true));
    struct Case {
        bool start, end;
        float width;
    };
    // Three segments are 3 * 16 = 48 wide, and an end piece adds 8: 64 with both, 56 with one.
    for (Case c : {Case{true, true, 64}, Case{false, true, 56}, Case{false, false, 48}}) {
        TiledObject fence("Fence", 3, c.start, c.end);
        EXPECT_EQ(fence.Width, c.width) << c.start << c.end;
        EXPECT_EQ(fence.Height, 12);
        EXPECT_FLOAT_EQ(fence.Depth(), 0.6f);
    }
    EXPECT_THROW(TiledObject("Hedge", 3), LookupError);

    auto fence = World::Make<TiledObject>("Fence", 3);
    fence->StartImageOffset = 2;
    fence->EndImageOffset = 3;
    fence->Color = JexColor(200, 100, 50);
    world.Hall->AddObject(fence, world.Hall->FloorBack());
    fence->X = world.Hall->StartX + 10.75f;
    // Dims the room so that the lit colour differs from the fence's own; the ASSERT_NE below
    // confirms that it does.
    world.Hall->SetLightLevel(0.5f);
    harness.Step();
    EXPECT_EQ(fence->Width, 64) << "the offsets cut the drawing, not the width";

    auto context = std::make_shared<Jexora::Testing::RecordingContext>();
    auto drawn = harness.State().Scene->GraphicsContext;
    // The recording context is in place for this one direct Draw, so the fence's pieces are all it
    // holds. The scene's own context goes back before anything else is drawn.
    harness.State().Scene->GraphicsContext = context;
    fence->Draw();
    harness.State().Scene->GraphicsContext = drawn;
    ASSERT_EQ(context->Draws.size(), 5u);
    const float x = std::floor(fence->X);
    const JexColor lit = JexColor(200, 100, 50) * world.Hall->LightColor();
    ASSERT_NE(lit, fence->Color);
    // The cut start piece is 8 - 2 = 6 wide, so the first segment follows at x + 6 and the row
    // closes up without a gap. The end piece at x + 54 is 8 - 3 = 5 wide, so the drawing ends at x
    // + 59 while Width stays 64.
    const std::vector<float> xs{x, x + 6, x + 22, x + 38, x + 54};
    const std::vector<int> widths{6, 16, 16, 16, 5};
    for (std::size_t i = 0; i < 5; ++i) {
        const Jexora::Testing::RecordedDraw& draw = context->Draws[i];
        EXPECT_EQ(draw.X, xs[i]) << i;
        EXPECT_EQ(draw.Y, std::floor(fence->Y)) << i;
        EXPECT_EQ(draw.Source.Width, widths[i]) << i;
        EXPECT_EQ(draw.Color, lit) << i;
        EXPECT_FLOAT_EQ(draw.Depth, 0.6f) << i;
    }
    EXPECT_EQ(context->Draws[0].Source.X, 2) << "the start loses its left side";
    EXPECT_EQ(context->Draws[4].Source.X, 0) << "the end loses its right side";
}

class LoopingSoundTest : public RoomObjectTest {
protected:
    void SetUp() override {
        // Leaves before the world is built when there is no content to load the sound from.
        if (std::getenv("BROLLOVIA_CONTENT") == nullptr) GTEST_SKIP() << "BROLLOVIA_CONTENT does not name the content";
        RoomObjectTest::SetUp();
        clip = harness.Game().AddSound("Heater")->SoundEffect->Clip();
        ASSERT_NE(clip, 0u);
    }
    /// The looped voices of the sound started so far, in order.
    std::vector<Platform::RecordedSound> Loops() const {
        std::vector<Platform::RecordedSound> loops;
        for (const Platform::RecordedSound& sound : harness.platform.Sounds())
            if (sound.Clip == clip && sound.Loop) loops.push_back(sound);
        return loops;
    }
    // Gives the voice as it is now, with its current volume, or null once it has stopped.
    const Platform::TimedAudio::Voice* Playing(const Platform::RecordedSound& sound) {
        return harness.platform.RecordedAudio().FindVoice(sound.Voice);
    }

    Platform::ClipId clip = 0;
};

TEST_F(LoopingSoundTest, ALoopFollowsTheVolumeStopsWhenSwitchedOffAndStartsAgain) {
    auto heater = World::Make<SimpleObject>("Crate");
    heater->LoopingSound = "Heater";
    Centre(*heater, Focus(), -60, 0);
    world.Hall->AddObject(heater);
    harness.Step(2);
    ASSERT_EQ(Loops().size(), 1u);
    EXPECT_FLOAT_EQ(Loops()[0].Volume, 0.5f);

    Centre(*heater, Focus(), 0, 0);
    harness.Step();
    ASSERT_NE(Playing(Loops()[0]), nullptr);
    // The first voice itself has become louder; the recorded start still says 0.5.
    EXPECT_FLOAT_EQ(Playing(Loops()[0])->Volume, 1);

    heater->SetLoopingSoundOn(false);
    harness.Step();
    EXPECT_EQ(Playing(Loops()[0]), nullptr);
    // Several more frames show that a loop switched off is not started again.
    harness.Step(5);
    EXPECT_EQ(Loops().size(), 1u);
    heater->SetLoopingSoundOn(true);
    harness.Step();
    ASSERT_EQ(Loops().size(), 2u);
    EXPECT_NE(Playing(Loops()[1]), nullptr);
}

TEST_F(LoopingSoundTest, AZoneChangeStopsTheLoopsOfItsRoomsButACharacterKeepsItsLoopSilently) {
    auto heater = World::Make<SimpleObject>("Crate");
    heater->LoopingSound = "Heater";
    Centre(*heater, Focus(), 0, 0);
    world.Hall->AddObject(heater);
    // Lets the heater's loop start first, so that it is entry 0 and the humming object's is entry
    // 1.
    harness.Step(2);
    // A character is a scene object of its own: it stays in the scene whichever zone is current.
    auto humming = World::Make<SimpleObject>("Crate");
    humming->LoopingSound = "Heater";
    humming->SetRoom(world.Hall);
    Centre(*humming, Focus(), 0, 0);
    harness.State().Scene->AddObject(humming);
    harness.Step(2);
    ASSERT_EQ(Loops().size(), 2u);

    ASSERT_TRUE(world.HouseDoor->Interact(*world.Player));
    harness.Step(2);
    ASSERT_EQ(harness.State().CurrentRoom(), world.Garden);
    // Still two starts: neither loop was started again on the way into the garden. The heater's
    // voice is gone, and the other plays on at volume 0 because its object's room is the hall.
    ASSERT_EQ(Loops().size(), 2u);
    EXPECT_EQ(Playing(Loops()[0]), nullptr);
    ASSERT_NE(Playing(Loops()[1]), nullptr);
    EXPECT_EQ(Playing(Loops()[1])->Volume, 0);
}

}  // namespace
}  // namespace QuestrelTest
