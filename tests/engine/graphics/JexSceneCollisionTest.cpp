/*
 * Checks the queries that find which members of a named scene group an entity overlaps.
 * CheckCollision takes the first overlapping member, CheckClosestCollision ranks them by priority
 * and then by the distance between horizontal centres, and AccumulateIntersectionCenter adds up
 * overlapping pixels and can notify receivers on the way. The tests place boxes of equal height
 * along the x axis, so X and Width decide what meets.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Jex2DCollidableObject.h"
#include "engine/core/JexScene2D.h"
#include "engine/graphics/ICollisionReceiver.h"
#include "engine/graphics/JexMask.h"
#include "engine/graphics/JexSceneCollision.h"
#include "tests/engine/graphics/ContentTestSupport.h"

namespace ContentTest {
namespace {

class Receiver : public Jex2DCollidableObject, public ICollisionReceiver {
public:
    std::function<void(Jex2DCollidableObject&)> OnCollide;
    int Collisions = 0;
    void Collide(Jex2DCollidableObject& entity) override {
        ++Collisions;
        if (OnCollide) OnCollide(entity);
    }
};

template <typename T = Jex2DCollidableObject>
std::shared_ptr<T> Box(float x, float width, float priority = 0.5f) {
    // Y is left as constructed, so boxes share one vertical span and can miss each other only
    // sideways.
    auto box = std::make_shared<T>();
    box->X = x;
    box->Width = width;
    box->Height = 10;
    box->SetCollisionEnabled(true);
    box->SetCollisionPriority(priority);
    return box;
}

std::shared_ptr<JexMask> Solid(int width, int height) {
    auto mask = std::make_shared<JexMask>(JexImage::FromColorData(
        std::vector<JexColor>(static_cast<std::size_t>(width * height), JexColor::White), width, height, true));
    // A new mask has a frame without size, so it has to be set before any pixel of the mask can
    // count.
    mask->MaskRectangle = JexMath::Rectangle(0, 0, width, height);
    return mask;
}

class JexSceneCollisionTest : public ContentFixture {
protected:
    // Asking for a group creates it when it is absent, so a test can add members without preparing
    // the scene. FindCollisionGroup only looks.
    void Add(const std::shared_ptr<JexObject>& member) { scene->GetCollisionGroup("Things").push_back(member); }
    void SetUp() override {
        ContentFixture::SetUp();
        scene = std::make_shared<JexScene2D>();
    }
    std::shared_ptr<JexScene2D> scene;
};

TEST_F(JexSceneCollisionTest, FirstCollisionSkipsTheEntityItself) {
    auto player = Box(0, 100);
    auto far = Box(500, 10);
    // Priority -1 hides this box from the closest query while the plain one still finds it. The
    // player overlaps itself and comes first in the group, so both queries have to pass over it.
    auto near = Box(40, 10, -1);
    for (auto& member : {player, far, near}) Add(member);
    EXPECT_EQ(JexSceneCollision::CheckCollision(*scene, *player, "Things"), near) << "any priority";
    EXPECT_EQ(JexSceneCollision::CheckClosestCollision(*scene, *player, "Things"), nullptr) << "never below 0";
    EXPECT_EQ(JexSceneCollision::CheckCollision(*scene, *player, "Nothing"), nullptr);
    EXPECT_EQ(scene->CheckCollision(*player, "Things"), near) << "the scene's own query";
}

TEST_F(JexSceneCollisionTest, ClosestPrefersPriorityThenHorizontalDistanceThenGroupOrder) {
    auto player = Box(0, 100);         // MidX 50
    auto nearLow = Box(40, 30);        // MidX 55: distance 5
    auto farHigh = Box(90, 20, 0.8f);  // MidX 100: distance 50
    Add(nearLow);
    // The low box was added first and is ten times nearer, yet 0.8 beats 0.5: distance counts only
    // between equal priorities.
    Add(farHigh);
    EXPECT_EQ(JexSceneCollision::CheckClosestCollision(*scene, *player, "Things"), farHigh);

    scene->GetCollisionGroup("Things").clear();
    // The centres are 55 and 45, on either side of the player's 50, so the tie goes to the member
    // added earlier.
    auto first = Box(50, 10);   // distance 5
    auto second = Box(40, 10);  // distance 5
    auto nearer = Box(46, 10);  // distance 1
    Add(first);
    Add(second);
    EXPECT_EQ(JexSceneCollision::CheckClosestCollision(*scene, *player, "Things"), first);
    Add(nearer);
    EXPECT_EQ(JexSceneCollision::CheckClosestCollision(*scene, *player, "Things"), nearer);
    // Rejects one member by identity, which brings the earlier tie and its winner back.
    auto notNearer = [&](Jex2DCollidableObject& member) { return &member != nearer.get(); };
    EXPECT_EQ(JexSceneCollision::CheckClosestCollision(*scene, *player, nullptr, "Things", notNearer), first);
}

TEST_F(JexSceneCollisionTest, AccumulatingNotifiesReceiversThatMayLeaveTheGroup) {
    auto player = Box(0, 20);
    auto touched = Box<Receiver>(15, 10);
    auto masked = Box<Receiver>(5, 2);
    masked->Mask = Solid(2, 10);
    auto untouched = Box<Receiver>(200, 10);
    for (auto& member : std::vector<std::shared_ptr<JexObject>>{touched, masked, untouched}) Add(member);
    // This receiver comes first in the group, so the list is emptied before the walk has reached
    // the masked one.
    touched->OnCollide = [&](Jex2DCollidableObject&) { scene->GetCollisionGroup("Things").clear(); };

    float x = 0, y = 0;
    int count = 0;
    JexSceneCollision::AccumulateIntersectionCenter(*scene, *player, *Solid(20, 10), "Things", x, y, count, true);
    // The touched box spans 15 to 25, of which 5 columns lie within the player's 20. The masked
    // one spans 5 to 7, wholly inside. Over 10 rows that makes 50 + 20 = 70.
    EXPECT_EQ(count, 5 * 10 + 2 * 10);
    EXPECT_EQ(touched->Collisions, 1);
    EXPECT_EQ(masked->Collisions, 1) << "the walk goes on over its copy of the group";
    EXPECT_EQ(untouched->Collisions, 0);

    // Results are added to what the caller passes in, so a group with no members leaves the count
    // at 70, not 0.
    JexSceneCollision::AccumulateIntersectionCenter(*scene, *player, *Solid(20, 10), "Absent", x, y, count);
    EXPECT_EQ(count, 70);
    EXPECT_EQ(scene->FindCollisionGroup("Absent"), nullptr) << "an absent group is not created";
}

}  // namespace
}  // namespace ContentTest
