/*
 * Plays sequences on small generated sheets and checks which cell shows, which callbacks run and
 * which calls throw. A sequence maps a frame index to a cell number; the animation keeps a
 * fractional position whose whole part is that index, and Update moves it by elapsed time times
 * the sequence's speed. A negative entry shows the same cell mirrored. GetSequence hands out the
 * live sequence, so several tests change its callbacks, flags or frames after adding it and expect
 * the animation to follow.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationCoordinateSet.h"
#include "engine/graphics/JexAnimationSequence.h"
#include "engine/graphics/JexDummyImage.h"
#include "tests/engine/graphics/ContentTestSupport.h"

namespace ContentTest {
namespace {

std::shared_ptr<JexImage> Sheet(int width, int height, int spriteWidth, int spriteHeight) {
    auto image = std::make_shared<JexDummyImage>(width, height, false);
    image->SpriteWidth = spriteWidth;
    image->SpriteHeight = spriteHeight;
    return image;
}

class JexAnimationTest : public ContentFixture {};

TEST_F(JexAnimationTest, CellsRunLeftToRightAndWrapIntoRows) {
    // A width of 64 holds 64 / 16 = 4 cells per row, so cell 5 is column 1 of row 1, at (16, 24).
    // A zero width leaves no columns to divide by and throws.
    EXPECT_EQ(JexAnimation::GetFrameRectangle(64, 16, 24, 5), JexMath::Rectangle(16, 24, 16, 24));
    EXPECT_EQ(JexAnimation::GetFrameRectangle(64, 16, 24, 3), JexMath::Rectangle(48, 0, 16, 24));
    EXPECT_THROW(JexAnimation::GetFrameRectangle(0, 16, 24, 3), ArgumentError);

    JexAnimation animation(Sheet(64, 48, 16, 24));
    // The sign carries the mirroring, so -5 is cell 5 mirrored; cell 0 has no mirrored form of its
    // own.
    animation.AddSequence("Walk", {1, -5}, 5, true);
    EXPECT_EQ(animation.GetFrameRectangle("Walk", 1), JexMath::Rectangle(16, 24, 16, 24)) << "mirrored: its own cell";
    EXPECT_THROW(animation.GetFrameRectangle("Walk", 2), ArgumentError);
    EXPECT_THROW(animation.GetFrameRectangle("Run", 0), LookupError);

    animation.PlaySequence("Walk", 1);
    EXPECT_TRUE(animation.CurrentFrameIsMirrored());
    EXPECT_EQ(animation.SpriteSubRectangle(), JexMath::Rectangle(16, 24, 16, 24));
    animation.GetSequence("Walk")->FlipHorizontally = true;
    EXPECT_FALSE(animation.CurrentFrameIsMirrored()) << "a flipped sequence un-mirrors a negative entry";
}

TEST_F(JexAnimationTest, FirstSequenceShowsItsFirstFrameAtOnce) {
    JexAnimation animation(Sheet(64, 24, 16, 24));
    // The first sequence added becomes current without a PlaySequence call; its entry 3 puts the
    // cell at x = 3 * 16 = 48.
    animation.AddSequence("Idle", {3, 1}, 0, true);
    EXPECT_EQ(animation.CurrentSequence()->Name, "Idle");
    EXPECT_EQ(animation.SpriteSubRectangle(), JexMath::Rectangle(48, 0, 16, 24));
    animation.Update(1);  // speed 0: stays
    EXPECT_EQ(animation.SpriteSubRectangle(), JexMath::Rectangle(48, 0, 16, 24));

    // A sprite width of 0 makes the whole image one cell, and the height of 7 is then ignored too.
    JexAnimation whole(Sheet(40, 30, 0, 7));
    EXPECT_EQ(whole.SpriteWidth(), 40);
    EXPECT_EQ(whole.SpriteHeight(), 30);
}

TEST_F(JexAnimationTest, LoopingUpdateWrapsAndRunsTheFrameAction) {
    JexAnimation animation(Sheet(64, 24, 16, 24));
    int switches = 0;
    animation.AddSequence("Loop", {0, 1, 2, 3}, 5, true, [&] { ++switches; });
    // The start position wraps like any other: 7.5 - 4 = 3.5, frame 3. The count of one covers
    // AddSequence and PlaySequence together.
    animation.PlaySequence("Loop", 7.5f);
    EXPECT_FLOAT_EQ(animation.CurrentPosition(), 3.5f);
    EXPECT_EQ(animation.CurrentFrame(), 3);
    EXPECT_EQ(switches, 1);

    animation.PlaySequence("Loop", 3.8f);
    switches = 0;
    // 3.8 + 0.5 * 5 = 6.3 wraps to 2.3. Several frame boundaries are crossed in this one step, yet
    // the frame action runs once.
    animation.Update(0.5f);
    EXPECT_NEAR(animation.CurrentPosition(), 2.3f, 1e-5);
    EXPECT_EQ(animation.CurrentFrame(), 2);
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(animation.SpriteSubRectangle().X, 32);
}

TEST_F(JexAnimationTest, NonLoopingSequenceFinishesAndReverts) {
    JexAnimation animation(Sheet(64, 24, 16, 24));
    std::vector<std::string> log;
    animation.AddSequence("Idle", {0, 1}, 5, true, [&] { log.push_back("Idle"); });
    animation.AddSequence("Jump", {2, 3}, 10, false);
    animation.GetSequence("Jump")->FinishAction = [&] { log.push_back("Finish"); };
    animation.PlaySequence("Idle");
    // The third argument asks for a return to the sequence playing now, Idle, once Jump is over.
    animation.PlaySequence("Jump", 0, true);
    log.clear();
    // 0.15 * 10 = 1.5 is still inside the two frames; the next 0.1 brings it to 2.5, past the
    // length of 2.
    animation.Update(0.15f);
    EXPECT_EQ(animation.CurrentFrame(), 1);
    animation.Update(0.1f);  // passes the end
    // The order matters: the finish action runs first, then the switch back to Idle triggers
    // Idle's frame action.
    EXPECT_EQ(log, (std::vector<std::string>{"Finish", "Idle"}));
    EXPECT_EQ(animation.CurrentSequence()->Name, "Idle");
    EXPECT_EQ(animation.CurrentFrame(), 0);

    // Without a revert sequence the last frame stays, and the finish action repeats.
    animation.PlaySequence("Jump");
    log.clear();
    // 2.5 is beyond the end, so the position is held at the last index, 1. The next 0.1 adds 1,
    // reaches 2 and finishes again.
    animation.Update(0.25f);
    EXPECT_EQ(animation.CurrentSequence()->Name, "Jump");
    EXPECT_FLOAT_EQ(animation.CurrentPosition(), 1);
    animation.Update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"Finish", "Finish"}));
}

TEST_F(JexAnimationTest, FinishActionThatPlaysASequenceKeepsItsStart) {
    // Another sequence, or the same one again: either starts where the finish action put it.
    struct Case {
        std::string played;
        float start;
        int cellX;
    };
    for (const Case& c : {Case{"Next", 1, 16}, Case{"Once", 0, 32}}) {
        JexAnimation animation(Sheet(64, 24, 16, 24));
        animation.AddSequence("Next", {0, 1, 2, 3}, 5, true);
        animation.AddSequence("Once", {2, 3}, 10, false);
        animation.GetSequence("Once")->FinishAction = [&] { animation.PlaySequence(c.played, c.start); };
        animation.PlaySequence("Once");
        // 0.5 * 10 = 5 passes the end and runs the finish action inside Update. Were the position
        // clamped after that call, replaying Once would end at 1 instead of 0.
        animation.Update(0.5f);
        EXPECT_EQ(animation.CurrentSequence()->Name, c.played);
        EXPECT_FLOAT_EQ(animation.CurrentPosition(), c.start) << c.played;
        EXPECT_EQ(animation.CurrentFrame(), static_cast<int>(c.start)) << c.played;
        EXPECT_EQ(animation.SpriteSubRectangle().X, c.cellX) << c.played;
    }
}

TEST_F(JexAnimationTest, SwappedOrEmptyFramesAreGuarded) {
    JexAnimation animation(Sheet(64, 24, 16, 24));
    animation.AddSequence("Walk", {0, 1, 2, 3}, 5, true);
    animation.PlaySequence("Walk", 3);
    // The frame array is replaced behind the animation's back while its position is still 3, so
    // index 3 now lies outside a list of one.
    animation.GetSequence("Walk")->Frames = std::make_shared<std::vector<int>>(std::vector<int>{1});
    EXPECT_NO_THROW(animation.SetFrame(3));
    EXPECT_FALSE(animation.CurrentFrameIsMirrored());
    // With a length of one every position wraps to index 0, whatever it was before.
    animation.Update(0.5f);
    EXPECT_EQ(animation.CurrentFrame(), 0);

    // An empty list has no length to wrap by, so updating and randomizing must cope with having no
    // frame. An unknown name still throws.
    animation.AddSequence("None", {}, 5, true);
    animation.PlaySequence("None");
    EXPECT_NO_THROW(animation.Update(1));
    EXPECT_NO_THROW(animation.RandomizeFrame());
    EXPECT_THROW(animation.PlaySequence("Missing"), LookupError);
}

TEST_F(JexAnimationTest, RandomFramesShowTheirCell) {
    JexAnimation animation(Sheet(64, 24, 16, 24));
    animation.AddSequence("Walk", {0, 1, 2, 3}, 5, true);
    // The entries equal their indices, so x must be frame * 16 for whichever frame is drawn.
    // Repeating makes a stale rectangle unlikely to pass by luck.
    for (int i = 0; i < 20; ++i) {
        animation.RandomizeFrameLocked();
        EXPECT_EQ(animation.SpriteSubRectangle().X, animation.CurrentFrame() * 16);
        animation.RandomizeFrame();
        EXPECT_GE(animation.CurrentFrame(), 0);
        EXPECT_LT(animation.CurrentFrame(), 4);
        EXPECT_EQ(animation.SpriteSubRectangle().X, animation.CurrentFrame() * 16);
    }
}

TEST_F(JexAnimationTest, ArtPixelsAndMarkers) {
    // At 8 screen pixels per art pixel, a 64 x 32 cell measures 8 x 4 art pixels. The scale is
    // static, so it must be set before the calls that read it.
    JexGame::PixelScale = 8;
    JexAnimation animation(Sheet(128, 32, 64, 32));
    animation.AddSequence("Stand", {0}, 5, true);
    animation.AddSequence("Back", {-1}, 5, true);
    const JexMath::Rectangle box(100, 50, 10, 20);
    // Art pixel (1, 2) lands at 100 + 1 * 8 = 108 and 50 + 2 * 8 = 66. Mirroring moves x alone; y
    // stays 66.
    EXPECT_EQ(animation.GetFramePixelPosition(box, {1, 2}), JexMath::Vector2(108, 66));
    animation.PlaySequence("Back");
    EXPECT_EQ(animation.GetFramePixelPosition(box, {1, 2}), JexMath::Vector2(93, 66));

    // Points are reduced to their place within one cell: (11, 5) becomes (11 % 8, 5 % 4) = (3, 1),
    // which is why both results match.
    std::vector<JexMath::Point> points = {{11, 5}, {3, 1}};
    EXPECT_EQ(animation.GetFramePoints(points), (std::vector<JexMath::Point>{{3, 1}, {3, 1}}));
    // 64 / 100 is 0 whole art pixels, which would leave a zero divisor, so the call throws.
    JexGame::PixelScale = 100;
    EXPECT_THROW(animation.GetFramePoints(points), ArgumentError);

    EXPECT_EQ(animation.GetCoordinates("CoordsHands", JexColor::Green), nullptr);
    auto set = std::make_shared<JexAnimationCoordinateSet>();
    set->Name = "CoordsHands";
    auto hands = std::make_shared<JexAnimationCoordinates>();
    hands->Color = JexColor(0, 255, 0, 255);
    hands->Coordinates = {{1, 9}};
    set->Coordinates = {hands};
    animation.CoordinateSets = std::make_shared<JexAnimation::CoordinateSetList>(JexAnimation::CoordinateSetList{set});
    EXPECT_EQ(animation.GetCoordinates("CoordsHands", JexColor(0, 255, 0, 255)), hands);
    // Alpha takes part in the match: 254 instead of 255 finds nothing, and a wrong set name also
    // gives null rather than an error.
    EXPECT_EQ(animation.GetCoordinates("CoordsHands", JexColor(0, 255, 0, 254)), nullptr);
    EXPECT_EQ(animation.GetCoordinates("CoordsLeaves", JexColor(0, 255, 0, 255)), nullptr);
}

TEST_F(JexAnimationTest, ByNameTakesTheRegisteredSheetSequencesAndMarkers) {
    game->AddImage("Girl", Sheet(32, 16, 8, 16));
    EXPECT_THROW(JexAnimation missing("Nobody"), LookupError);
    // An image registered without sequences is valid: there is no current sequence, and Update
    // must accept that.
    JexAnimation plain("Girl");
    EXPECT_EQ(plain.SpriteWidth(), 8);
    EXPECT_EQ(plain.CurrentSequence(), nullptr);
    EXPECT_NO_THROW(plain.Update(1));

    JexAnimation copy(Sheet(32, 16, 8, 16));
    copy.AddSequence("WalkLeft", {0, 1}, 5, true);
    auto original = copy.GetSequence("WalkLeft");
    auto duplicate = copy.DuplicateSequence("WalkLeft");
    EXPECT_NE(duplicate, original);
    EXPECT_EQ(duplicate->Frames, original->Frames) << "a shallow copy shares the frame array";
    // The new name comes first, the source second. The flip flags belong to the copy, so the
    // source keeps facing its way.
    copy.AddSequenceMirrorXY("WalkRight", "WalkLeft");
    EXPECT_TRUE(copy.GetSequence("WalkRight")->FlipHorizontally);
    EXPECT_TRUE(copy.GetSequence("WalkRight")->FlipVertically);
    EXPECT_FALSE(original->FlipHorizontally);
}

}  // namespace
}  // namespace ContentTest
