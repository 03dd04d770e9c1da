// Physics entities, the 3D scene's collision queries, the cameras, the arcball and the screen to
// world conversions of the 3D game.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/JexRandom.h"
#include "engine/core3d/ArcBall.h"
#include "engine/core3d/BlockEntityCamera.h"
#include "engine/core3d/FPSCamera.h"
#include "engine/core3d/JexGame3D.h"
#include "engine/core3d/JexScene3D.h"
#include "engine/core3d/LerpCamera3D.h"
#include "engine/core3d/PhysicsEntity.h"
#include "engine/core3d/SimpleCamera3D.h"
#include "platform/headless/HeadlessPlatform.h"

using namespace Jexora;
using JexMath::Matrix;
using JexMath::Vector2;
using JexMath::Vector3;

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Compares each component by itself, so that a failure shows which axis is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.X, expected.X, tolerance);
    EXPECT_NEAR(actual.Y, expected.Y, tolerance);
    EXPECT_NEAR(actual.Z, expected.Z, tolerance);
}

class Game3D : public JexGame3D {
public:
    using JexGame3D::JexGame3D;
    void SetInvertViewProj(const Matrix& m) { invertViewProj = m; }
};

class Core3DTest : public ::testing::Test {
protected:
    // The platform must be current before the game is built. TearDown reverses this: the game is
    // destroyed while its platform is still current, and the pointer is cleared before the fixture
    // frees the platform.
    void SetUp() override {
        platform = Platform::CreateHeadlessPlatform();
        Platform::SetCurrent(platform.get());
        game = std::make_unique<Game3D>(1024, 768);
    }
    void TearDown() override {
        game.reset();
        Platform::SetCurrent(nullptr);
    }

    std::unique_ptr<Platform::HeadlessPlatform> platform;
    std::unique_ptr<Game3D> game;
};

/// Logs every pair it is asked to collide with, as "self-other".
class LoggingEntity : public PhysicsEntity {
public:
    LoggingEntity(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
    // The cast is unchecked, so a LoggingEntity may only be made to collide with others of its
    // kind. The name of the object called comes first in the entry, which shows the direction of
    // the call.
    bool CollideXY(PhysicsEntity& otherBody) override {
        log.push_back(name + "-" + static_cast<LoggingEntity&>(otherBody).name);
        return true;
    }
    std::string name;
    // Shared by the entities of a test, so it keeps the order of calls across them.
    std::vector<std::string>& log;
};

TEST_F(Core3DTest, GameSetsItselfUpAsThe3DInstance) {
    EXPECT_EQ(JexGame3D::Instance(), game.get());
    EXPECT_EQ(JexGame::PixelScale, 1);
    EXPECT_EQ(game->Scene(), nullptr);
    ExpectNear(JexGame3D::LightDirection, Vector3::Normalize({1, -1, -0.25f}));
    EXPECT_EQ(JexGame3D::FogColor, JexColor(0.87f, 0.9f, 0.94f));
    EXPECT_TRUE(JexGame3D::WithinEpsilon(1, 1));
    // The literal rounds to the next float above 1, about 1.19e-7 away, and even that gap counts
    // as different.
    EXPECT_FALSE(JexGame3D::WithinEpsilon(1, 1.0000001f));
}

TEST_F(Core3DTest, EntityIntegratesVelocityThenForceAndGravityActsFromTheNextUpdate) {
    PhysicsEntity entity;
    entity.Velocity = {2, 0, 0};
    entity.Drag = 0;
    entity.Gravity = {0, 0, -10};
    // The position moves by the old velocity, 2 x 0.5 = 1, and gravity has not yet touched the
    // velocity.
    entity.Update(0.5f);
    EXPECT_EQ(entity.Position, Vector3(1, 0, 0));
    EXPECT_EQ(entity.Velocity, Vector3(2, 0, 0));
    // Now the pull gathered by the first update counts: -10 x 0.5 = -5 on Z.
    entity.Update(0.5f);
    EXPECT_EQ(entity.Velocity, Vector3(2, 0, -5));

    PhysicsEntity dragged;  // default drag 5
    dragged.Velocity = {10, 0, 0};
    // The move uses the speed before drag, 10 x 0.1 = 1. Drag then takes off 5 x 10 x 0.1 = 5,
    // leaving 5.
    dragged.Update(0.1f);
    ExpectNear(dragged.Position, {1, 0, 0});
    ExpectNear(dragged.Velocity, {5, 0, 0});

    // Temporary drag grows to its limit and lasts one update only.
    PhysicsEntity braked;
    braked.Drag = 0;
    braked.Velocity = {1, 0, 0};
    braked.AddTemporaryDrag(3, 5);
    braked.AddTemporaryDrag(3, 5);
    braked.Update(0.1f);
    EXPECT_FLOAT_EQ(braked.Velocity.X, 0.5f);  // 1 - 5 x 1 x 0.1, not 6
    braked.Update(0.1f);
    EXPECT_FLOAT_EQ(braked.Velocity.X, 0.5f);

    // An impulse holding a NaN is dropped. Added in, it would turn the velocity and then the
    // position into NaN for good.
    braked.ApplyImpulse({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    EXPECT_FLOAT_EQ(braked.Velocity.X, 0.5f);
    braked.ApplyImpulse({1, 2, 3});
    ExpectNear(braked.Velocity, {1.5f, 2, 3});
    braked.ApplyForce({10, 0, 0});
    // Drops the force before an update can use it; otherwise 10 x 1 would be added to the X
    // velocity.
    braked.ClearForce();
    braked.Update(1);
    EXPECT_FLOAT_EQ(braked.Velocity.X, 1.5f);

    braked.Rotation = {1, 1, 1};
    // Clears velocity and rotation but does not place the entity at the origin.
    braked.Initialize();
    EXPECT_EQ(braked.Velocity, Vector3::Zero);
    EXPECT_EQ(braked.Rotation, Vector3::Zero);
    EXPECT_NE(braked.Position, Vector3::Zero);
    EXPECT_EQ(braked.Position2D(), Vector2(braked.Position.X, braked.Position.Y));

    EXPECT_THROW(braked.GetDistance(JexObject()), InvalidOperation);
}

TEST_F(Core3DTest, SceneCollidesEnabledPairsInGroupOrder) {
    auto scene = std::make_shared<JexScene3D>();
    std::vector<std::string> log;
    std::vector<std::shared_ptr<LoggingEntity>> entities;
    float priority = 0;
    for (const char* name : {"E1", "E2", "E3", "Off"}) {
        auto entity = std::make_shared<LoggingEntity>(name, log);
        // Must be set before AddObject, because the group sorts its members as they join. The
        // values rise by 0.1, so the group order equals the order of creation.
        entity->SetCollisionPriority(priority += 0.1f);  // group order follows the priority
        entity->SetCollisionGroup("Blocks");
        entities.push_back(entity);
        scene->AddObject(entity, true);
    }
    // Switched off after joining, so the entity is still a member of the group and has to be
    // skipped by the queries.
    entities[3]->SetCollisionEnabled(false);
    // Each member meets only those after it, so three enabled members give 3 x 2 / 2 = 3 pairs,
    // with no pair reversed and none with itself.
    scene->InterCollide("Blocks");
    EXPECT_EQ(log, (std::vector<std::string>{"E1-E2", "E1-E3", "E2-E3"}));

    log.clear();
    auto player = std::make_shared<LoggingEntity>("P", log);
    player->SetCollisionGroup("Player");
    scene->AddObject(player, true);
    // The single entity is the one called in each pair, and the disabled member is skipped here
    // too.
    scene->Collide(*player, "Blocks");
    EXPECT_EQ(log, (std::vector<std::string>{"P-E1", "P-E2", "P-E3"}));
    log.clear();
    // The first group holds one member, so the pairs equal those of the call above.
    scene->Collide("Player", "Blocks");
    EXPECT_EQ(log, (std::vector<std::string>{"P-E1", "P-E2", "P-E3"}));
    log.clear();
    scene->Collide(*player, "Nobody");
    scene->InterCollide("Nobody");
    EXPECT_TRUE(log.empty());

    // A member that is not a physics entity is a type error.
    auto plain = std::make_shared<JexObject>();
    plain->SetCollisionGroup("Blocks");
    scene->AddObject(plain, true);
    EXPECT_THROW(scene->InterCollide("Blocks"), InvalidOperation);
    EXPECT_THROW(scene->FindClosest(*player, "Blocks", 100), InvalidOperation);
}

TEST_F(Core3DTest, CollisionsWithAnAbsentGroupDoNothingAndCreateNoGroup) {
    auto scene = std::make_shared<JexScene3D>();
    std::vector<std::string> log;
    auto player = std::make_shared<LoggingEntity>("P", log);
    player->SetCollisionGroup("Player");
    scene->AddObject(player, true);
    auto plain = std::make_shared<JexObject>();  // a type error, were the pair ever made
    plain->SetCollisionGroup("Walls");
    scene->AddObject(plain, true);

    scene->Collide(*player, "Nobody");
    scene->InterCollide("Nobody");
    // The absent group is tried on both sides, next to a member that is no physics entity, so a
    // query that handled members before noticing the missing group would throw.
    scene->Collide("Walls", "Nobody");
    scene->Collide("Nobody", "Walls");
    scene->Collide("Player", "Nobody");
    EXPECT_TRUE(log.empty());
    // Asking for a missing name must not leave an empty group behind, so the finder still returns
    // null.
    EXPECT_EQ(scene->FindCollisionGroup("Nobody"), nullptr);
}

TEST_F(Core3DTest, FindClosestIsStrictlyNearer) {
    auto scene = std::make_shared<JexScene3D>();
    PhysicsEntity origin;
    std::vector<std::shared_ptr<PhysicsEntity>> entities;
    float priority = 0;
    for (float x : {12.0f, 10.0f, 4.0f, 3.0f, 3.0f}) {
        auto entity = std::make_shared<PhysicsEntity>();
        entity->Position = {x, 0, 0};
        // Rising priorities fix the order in which the group is searched, which makes the tie
        // between the two entities at 3 predictable.
        entity->SetCollisionPriority(priority += 0.1f);
        entity->SetCollisionGroup("Near");
        entities.push_back(entity);
    }
    scene->AddObject(entities[0], true);
    scene->AddObject(entities[1], true);
    // One entity is 12 away and the other exactly 10, and a distance equal to the limit does not
    // count as nearer.
    EXPECT_EQ(scene->FindClosest(origin, "Near", 10), nullptr);
    for (std::size_t i = 2; i < entities.size(); ++i) scene->AddObject(entities[i], true);
    // In group order, 4 beats the limit of 10, the first 3 beats 4, and the second 3 fails to beat
    // an equal distance.
    EXPECT_EQ(scene->FindClosest(origin, "Near", 10), entities[3]);        // the first of the two at 3
    EXPECT_EQ(scene->FindClosest(*entities[2], "Near", 10), entities[2]);  // itself, at distance 0
}

TEST_F(Core3DTest, CameraDefaultsAndProjections) {
    SimpleCamera3D camera;
    EXPECT_EQ(camera.ViewportWidth(), 1024);
    EXPECT_EQ(camera.ViewportHeight(), 768);
    EXPECT_FLOAT_EQ(camera.FieldOfView(), Pi / 4);
    EXPECT_EQ(camera.NearPlane(), 1);
    EXPECT_EQ(camera.FarPlane(), 10000);
    EXPECT_TRUE(camera.GetProjectionMatrix().Equals(Matrix::PerspectiveFovLH(Pi / 4, 1024.0f / 768.0f, 1, 10000)));
    // Orthographic at scale 2 projects a 512 x 384 area.
    camera.IsOrthographic = true;
    camera.OrthographicScale = 2;
    const Matrix ortho = camera.GetProjectionMatrix();
    EXPECT_FLOAT_EQ(ortho.M11, 2.0f / 512);
    EXPECT_FLOAT_EQ(ortho.M22, 2.0f / 384);

    camera.SetFieldOfView(Pi / 2);
    // Half the width over the tangent of half the angle: 1 / tan(45 degrees) = 1.
    EXPECT_FLOAT_EQ(camera.GetDistanceForWidth(2), 1);

    // Never given an up or forward, the view is undefined.
    EXPECT_TRUE(std::isnan(camera.GetViewMatrix().M11));
    camera.SetPosition({1, 2, 3});
    camera.SetForward({0, 0, 1});
    camera.SetUp({0, 1, 0});
    // The point lies 10 units ahead of the camera, and in this left-handed view ahead means
    // positive Z.
    ExpectNear(Vector3::Transform({1, 2, 13}, camera.GetViewMatrix()), {0, 0, 10});
}

TEST_F(Core3DTest, LerpCameraMovesOneFractionPerUpdateAndTheFirstMoveIsInstant) {
    LerpCamera3D camera;
    camera.SetDesiredPosition({4, 0, 0});
    camera.SetDesiredForward({0, 0, 1});
    camera.SetDesiredUp({0, 1, 0});
    camera.Update(0.1f);
    EXPECT_EQ(camera.Position(), Vector3(4, 0, 0));
    // Right is the cross product of up and forward: Y x Z = X.
    ExpectNear(camera.Right, {1, 0, 0});

    camera.SetPosition({0, 0, 0});
    camera.SetDesiredPosition({10, 0, 0});
    // This update covers half the way from 0 to 10.
    camera.Update(0.1f);
    EXPECT_EQ(camera.Position(), Vector3(5, 0, 0));
    // To keep the camera moving, a caller has to set the desired position again before each
    // update.
    camera.Update(0.1f);  // the update took the reached point as the new goal
    EXPECT_EQ(camera.Position(), Vector3(5, 0, 0));
    EXPECT_EQ(camera.DesiredPosition(), Vector3(5, 0, 0));
}

TEST_F(Core3DTest, FPSCameraTurnsItsAxes) {
    FPSCamera camera;
    ExpectNear(camera.Forward(), {0, 0, 1});
    // A quarter turn about the up axis takes forward from Z to X and leaves up where it was.
    camera.ChangeYaw(Pi / 2);
    ExpectNear(camera.Forward(), {1, 0, 0});
    ExpectNear(camera.Up(), {0, 1, 0});
    camera.ChangePitch(Pi / 2);
    // The yaw had already turned right to (0, 0, -1). Pitch turns about that axis, so it must not
    // move.
    ExpectNear(camera.Right(), {0, 0, -1});
    camera.ChangeRoll(0.3f);
    EXPECT_FALSE(camera.Rotation().Equals(JexMath::Quaternion::Identity));
}

TEST_F(Core3DTest, BlockEntityCameraFollowsAndShakesOnlyThePointLookedAt) {
    BlockEntityCamera camera;
    auto entity = std::make_shared<PhysicsEntity>();
    entity->Position = {10, 0, 0};
    camera.SetTargetEntity(entity);
    camera.SetTargetOffset({0, 0, 1});
    camera.SetDistance(5);
    camera.SetForward({1, 0, -1});
    // The target is the entity plus the offset, (10, 0, 1). The camera stands behind it at target
    // - 5 x (1, 0, -1) = (5, 0, 6), with forward used as given and not normalised.
    camera.Update(0.1f);
    EXPECT_EQ(camera.TargetPosition(), Vector3(10, 0, 1));
    EXPECT_EQ(camera.Position(), Vector3(5, 0, 6));  // distance x |forward| away: 5 x sqrt 2

    camera.Shake(2, 1);
    // Overlapping shakes merge by taking the larger of each value: the amount 2 comes from the
    // first call and the 3 seconds from the second.
    camera.Shake(1, 3);
    EXPECT_EQ(camera.ShakeAmount(), 2);
    EXPECT_EQ(camera.ShakeDuration(), 3);
    EXPECT_EQ(camera.ShakeSecondsLeft(), 3);
    camera.Update(0.5f);
    EXPECT_EQ(camera.Position(), Vector3(5, 0, 6));  // the shake leaves the position alone
    // The offset can differ from update to update, so only its bound is checked, with a little
    // slack for rounding.
    EXPECT_LE(Vector3::Distance(camera.TargetPosition(), {10, 0, 1}), 2.0f + 1e-5f);

    // Once a strong shake has run out, a later weak one stays weak.
    camera.Update(3);
    camera.Update(0.1f);
    EXPECT_EQ(camera.TargetPosition(), Vector3(10, 0, 1));
    // Amounts merge by the larger one, so the 2 of the expired shake must be forgotten or it would
    // win over 0.1.
    camera.Shake(0.1f, 1);
    EXPECT_FLOAT_EQ(camera.ShakeAmount(), 0.1f);
    // The 20 updates take 0.2 s of the 1 s, so the shake is active throughout and its bound is
    // tested on many offsets.
    for (int i = 0; i < 20; ++i) {
        camera.Update(0.01f);
        EXPECT_LE(Vector3::Distance(camera.TargetPosition(), {10, 0, 1}), 0.1f + 1e-5f);
    }

    // The camera does not keep the entity alive, so this destroys it. The 2 seconds that follow
    // outlast the rest of the shake.
    entity.reset();  // a vanished entity leaves the target where it was
    camera.Update(2);
    camera.Update(0.1f);
    EXPECT_EQ(camera.TargetPosition(), Vector3(10, 0, 1));
}

TEST_F(Core3DTest, ArcBallTurnsByDragDistance) {
    ArcBall ball(200, 100);
    EXPECT_TRUE(ball.Rotation().Equals(JexMath::Quaternion::Identity));
    // Radians for each pixel: a drag of 100 pixels gives 100 x Pi / 200 = Pi / 2.
    ball.Sensitivity = Pi / 200;
    ball.StartDrag({100, 50});
    ball.Update(Vector2(200, 50));  // 100 pixels right: a quarter turn about y
    ExpectNear(ball.Forward(), {1, 0, 0});
    ExpectNear(ball.Up(), {0, 1, 0});

    ArcBall steps(200, 100);
    // This overload takes angles and needs no StartDrag. The turns add up: Pi / 4 twice is the
    // same quarter turn as above.
    steps.Update(Pi / 4, 0);
    steps.Update(Pi / 4, 0);
    ExpectNear(steps.Forward(), {1, 0, 0});

    // The sphere mapping: the centre is the pole, points outside the circle lie on its rim.
    ExpectNear(ball.MapToSphere({100, 50}), {0, 0, 1});
    ExpectNear(ball.MapToSphere({200, 50}), {1, 0, 0});
    // Screen y grows down, so the top edge maps to positive Y. Each axis is scaled by its own half
    // size, 100 across and 50 down, so both edges reach the rim.
    ExpectNear(ball.MapToSphere({100, 0}), {0, 1, 0});
    ArcBall old(200, 200);
    old.StartDrag({100, 100});
    old.UpdateOld({100, 100});  // no movement: (0, 0, 0, -1), the identity turn
    ExpectNear(old.Forward(), {0, 0, 1});
}

TEST_F(Core3DTest, UnprojectAndWorldPositions) {
    ExpectNear(game->Unproject({512, 384, 0}), {0, 0, 0});
    // No camera has been set, so the result is in normalised device coordinates: x = 1024 / 1024 x
    // 2 - 1 = 1 and y = 1 - 0 = 1, with the depth passed through.
    ExpectNear(game->Unproject({1024, 0, 0.5f}), {1, 1, 0.5f});

    // A camera at height 10 looking straight down at the origin, y up on the screen.
    auto camera = std::make_shared<SimpleCamera3D>();
    camera->SetPosition({0, 0, 10});
    camera->SetForward({0, 0, -1});
    camera->SetUp({0, 1, 0});
    game->SetCamera(camera);
    // Camera changes reach the screen to world conversions through this call, so it has to follow
    // the setters.
    game->UpdateCamera(0);
    ExpectNear(game->GetWorldPosition({512, 384}, 0), {0, 0, 0}, 1e-3f);
    // The second argument is the height of the horizontal plane that the ray through the pixel is
    // cut with. The tolerance is wider here because inverting a projection with depths from 1 to
    // 10000 costs float precision.
    ExpectNear(game->GetWorldPosition({512, 384}, 4), {0, 0, 4}, 1e-3f);
    // With the default field of view, half the view's height at distance 10 is 10 x tan(Pi / 8) =
    // 4.14, and the aspect 1024 / 768 widens that to about 5.52.
    const Vector2 right = game->GetWorldPosition2D({1024, 384}, 0);
    // The right edge lies half the view's width to the side (to -x: the view is left-handed).
    EXPECT_NEAR(right.X, -10 * std::tan(Pi / 8) * 1024 / 768, 1e-3f);
    EXPECT_NEAR(right.Y, 0, 1e-3f);
    // The ray through the middle of the screen runs along the camera's forward direction.
    const JexMath::Ray ray = game->GetRay({512, 384});
    ExpectNear(ray.Direction, {0, 0, -1}, 1e-4f);

    // Looking along the horizon, the centre ray never meets a horizontal plane.
    camera->SetForward({0, 1, 0});
    camera->SetUp({0, 0, 1});
    game->UpdateCamera(0);
    // The ray has no Z component, so there is no point to return, and the call throws instead of
    // giving an infinite position.
    EXPECT_THROW(game->GetWorldPosition({512, 384}, 0), InvalidOperation);
}

}  // namespace
