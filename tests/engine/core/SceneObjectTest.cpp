/*
 * Checks scene objects on their own, outside any scene: collision defaults, ordering by priority,
 * integer bounding boxes, midpoints, distances, and an entity that moves and takes its look from
 * an animation. The tests set public fields, call one method and read the fields back. The
 * animation test also installs a headless platform, and it keeps the image, animation and entity
 * in an inner block so that the local handles are gone before the platform is unset.
 */
#include <memory>

#include "engine/core/Errors.h"
#include "engine/core/Jex2DCollidableObject.h"
#include "engine/core/JexEntity.h"
#include "engine/core/JexObject.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexImage.h"
#include "engine/graphics/JexImageGen.h"
#include "engine/graphics/JexMask.h"
#include "gtest/gtest.h"
#include "platform/headless/HeadlessPlatform.h"

namespace CoreTest {
namespace {

using namespace Jexora;

TEST(SceneObjects, DefaultsAndCollisionGroup) {
    JexObject obj;
    EXPECT_FLOAT_EQ(obj.CollisionPriority(), 0.5f);
    EXPECT_TRUE(obj.CollisionGroup().empty());
    EXPECT_FALSE(obj.CollisionEnabled());
    // Naming a group also switches collisions on, unless the second argument is false.
    obj.SetCollisionGroup("Interactable");
    EXPECT_TRUE(obj.CollisionEnabled());
    obj.SetCollisionGroup("Interactable", false);
    EXPECT_FALSE(obj.CollisionEnabled());
    // The base object refuses to measure a distance, even to itself; the 2D types below can.
    EXPECT_THROW(obj.GetDistance(obj), InvalidOperation);
}

TEST(SceneObjects, CompareToOrdersByPriority) {
    struct Case {
        float mine, theirs;
        int sign;
    };
    for (Case c : {Case{0.3f, 0.7f, -1}, Case{0.7f, 0.3f, 1}, Case{0.5f, 0.5f, 0}}) {
        JexObject a;
        JexObject b;
        a.SetCollisionPriority(c.mine);
        b.SetCollisionPriority(c.theirs);
        int order = a.CompareTo(b);
        // Only the sign of CompareTo matters, so it is reduced to -1, 0 or 1: a negative order
        // gives 0 - 1 = -1.
        EXPECT_EQ((order > 0) - (order < 0), c.sign) << c.mine << " vs " << c.theirs;
    }
}

TEST(SceneObjects, BoundingBoxTruncatesTowardZero) {
    Jex2DCollidableObject obj;
    obj.X = 10.9f;
    obj.Y = -3.7f;
    obj.Width = 20.5f;
    obj.Height = 8.2f;
    // Each value is cut by itself: -3.7 becomes -3, where rounding down would give -4. The width
    // 20 comes from 20.5 alone; taken from the cut edges 31 and 10 it would be 21.
    EXPECT_EQ(obj.BoundingBox(), JexMath::Rectangle(10, -3, 20, 8));
    obj.X = 1e30f;
    obj.Y = std::numeric_limits<float>::quiet_NaN();
    // Values outside the int range saturate and NaN becomes 0; a bare cast would be undefined
    // behaviour for both.
    EXPECT_EQ(obj.BoundingBox().X, std::numeric_limits<int>::max());
    EXPECT_EQ(obj.BoundingBox().Y, 0);
}

TEST(SceneObjects, MidPointsAndDistances) {
    Jex2DCollidableObject a;
    a.Width = 20;
    // Needs Width to be set already, since X = 50 - 20 / 2 = 40.
    a.SetMidX(50);
    EXPECT_FLOAT_EQ(a.X, 40);
    a.Height = 10;
    a.SetMidPoint({0, 0});
    EXPECT_FLOAT_EQ(a.X, -10);
    EXPECT_FLOAT_EQ(a.Y, -5);

    // Corners coincide, sizes differ: collidables measure between centres.
    Jex2DCollidableObject small;
    Jex2DCollidableObject large;
    large.Width = 30;
    large.Height = 40;
    // The centres are (0, 0) and (15, 20), so the distance is the root of 225 + 400, which is 25.
    EXPECT_FLOAT_EQ(small.GetDistance(large), 25.0f);
    Jex2DLocatableObject point;
    // A locatable object measures to the other's X and Y, so the size of large plays no part.
    EXPECT_FLOAT_EQ(point.GetDistance(large), 0.0f);
    EXPECT_FLOAT_EQ(point.GetDistance(3.0f, 4.0f), 5.0f);
    EXPECT_FLOAT_EQ(large.GetDistance(15.0f, 20.0f), 0.0f);
}

TEST(SceneObjects, EntityMovesUnderGravityAndKeepsItsLookWithoutAnimation) {
    JexEntity entity;
    entity.Gravity = 100;
    entity.DX = 20;
    entity.SetSrcRectangle({1, 2, 3, 4});
    entity.SpriteEffects = JexMath::SpriteEffects::FlipVertically;
    // Gravity changes DY before the move: DY = 100 x 0.1 = 10, then Y = 10 x 0.1 = 1. Moving first
    // would leave Y at 0.
    entity.Update(0.1f);
    EXPECT_FLOAT_EQ(entity.DY, 10);
    EXPECT_FLOAT_EQ(entity.Y, 1);
    EXPECT_FLOAT_EQ(entity.X, 2);
    EXPECT_EQ(entity.SrcRectangle(), JexMath::Rectangle(1, 2, 3, 4));
    EXPECT_EQ(entity.SpriteEffects, JexMath::SpriteEffects::FlipVertically);
    entity.DX = 3;
    entity.DY = 4;
    EXPECT_FLOAT_EQ(entity.Speed(), 5);
    EXPECT_THROW(entity.GenerateCollisionMaskFromAnimation(), InvalidOperation);
}

TEST(SceneObjects, EntityTakesItsFrameSizeFlipsAndMaskFromTheAnimation) {
    Platform::HeadlessPlatform platform;
    Platform::SetCurrent(&platform);
    {
        auto sheet = JexImageGen::CreateRectangleImage(32, 8, JexColor::White, JexColor::White);
        auto animation = std::make_shared<JexAnimation>(sheet, 8, 8);
        animation->AddSequence("Mirrored", {-2}, 0, true);
        animation->PlaySequence("Mirrored");

        JexEntity entity;
        entity.SetScale(2);
        entity.SetAnimation(animation);
        EXPECT_EQ(entity.Image(), sheet);
        EXPECT_FLOAT_EQ(entity.Width, 8);  // the frame size, not scaled
        EXPECT_FLOAT_EQ(entity.Height, 8);

        entity.GenerateCollisionMaskFromAnimation();
        entity.DX = 10;
        entity.Update(0.1f);
        const JexMath::Rectangle frame = animation->SpriteSubRectangle();
        EXPECT_EQ(entity.SrcRectangle(), frame);
        // Update applies the scale that SetAnimation left out, so the width goes from 8 to 8 x 2 =
        // 16.
        EXPECT_FLOAT_EQ(entity.Width, static_cast<float>(frame.Width) * 2);
        EXPECT_EQ(entity.SpriteEffects, JexMath::SpriteEffects::FlipHorizontally);
        ASSERT_NE(entity.Mask, nullptr);
        EXPECT_EQ(entity.Mask->MaskRectangle, frame);
        EXPECT_EQ(entity.Mask->SpriteEffects, JexMath::SpriteEffects::FlipHorizontally);
        EXPECT_FLOAT_EQ(entity.X, 1);
    }
    Platform::SetCurrent(nullptr);
}

}  // namespace
}  // namespace CoreTest
