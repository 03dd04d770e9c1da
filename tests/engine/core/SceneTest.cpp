/*
 * Exercises a scene's object lists, collision groups and nearest-object search, then the cameras
 * and drawing of its 2D variants. Additions and removals wait in pending lists that an update
 * applies before it walks the objects, while group membership and the added and removed hooks take
 * effect at the call; passing true changes the object list at once as well. Probe objects count
 * their hooks and can change the scene from inside them, which produces the re-entrant cases. The
 * fixture provides the running game that a scene needs for its construction.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Jex2DCollidableObject.h"
#include "engine/core/JexPixelScene.h"
#include "engine/core/JexScene.h"
#include "engine/graphics/Jex2DGraphicsContext.h"
#include "engine/graphics/JexImageGen.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace CoreTest {
namespace {

/// Counts its hooks and runs an optional action from its update.
class Probe : public Jex2DCollidableObject {
public:
    void Update(float secondsElapsed) override {
        ++updates;
        if (onUpdate) {
            // Runs a copy, so that an action which reassigns or clears onUpdate does not destroy
            // the function being executed.
            auto action = onUpdate;
            action();
        }
    }
    void AddedToGame() override {
        ++added;
        Jex2DCollidableObject::AddedToGame();
    }
    void RemovedFromGame() override {
        ++removed;
        Jex2DCollidableObject::RemovedFromGame();
        if (onRemoved) {
            // Comes after the base hook, so the action sees an object whose own removal handling
            // is done. It runs from a copy for the same reason as in Update.
            auto action = onRemoved;
            action();
        }
    }
    int updates = 0;
    int added = 0;
    int removed = 0;
    std::function<void()> onUpdate;
    std::function<void()> onRemoved;
};

// The size stays zero, so corner and centre coincide and distances are those between the given
// points. Priority and group are set before the probe reaches a scene, because a group places its
// members by priority as they join. An empty group name leaves the probe without a group and with
// collisions off.
std::shared_ptr<Probe> ProbeAt(float x, float y, float priority = 0.5f, const std::string& group = "Group") {
    auto probe = std::make_shared<Probe>();
    probe->X = x;
    probe->Y = y;
    probe->SetCollisionPriority(priority);
    if (!group.empty()) probe->SetCollisionGroup(group);
    return probe;
}

// Counts instead of testing for presence, because a list may hold the same object twice and
// several tests must tell one entry from two.
std::size_t CountIn(const JexScene::ObjectList& list, const std::shared_ptr<JexObject>& obj) {
    return static_cast<std::size_t>(std::count(list.begin(), list.end(), obj));
}

class Scenes : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The base SetUp has to run first, as constructing a scene without a game throws. The
        // scene is held by a shared_ptr because AddObject throws on a scene that has no shared
        // owner.
        scene = std::make_shared<JexScene>();
    }
    std::shared_ptr<JexScene> scene;
};

TEST_F(Scenes, AdditionsDuringTheWalkWaitForTheNextUpdate) {
    auto early = ProbeAt(0, 0);
    auto spawner = ProbeAt(0, 0);
    auto late = ProbeAt(0, 0);
    scene->AddObject(spawner);
    scene->Update(0.1f);
    spawner->onUpdate = [&] {
        // The back link is set at the add, so this condition adds late once, although the action
        // runs again in the third update.
        if (late->Scene() == nullptr) scene->AddObject(late);
    };
    scene->AddObject(early);  // before the walk: taken in by this update
    scene->Update(0.1f);
    EXPECT_EQ(early->updates, 1);
    EXPECT_EQ(late->updates, 0);
    EXPECT_EQ(late->added, 1);  // hooks run at the call
    scene->Update(0.1f);
    EXPECT_EQ(late->updates, 1);
}

TEST_F(Scenes, PendingListsCancelEachOther) {
    auto a = ProbeAt(0, 0);
    scene->AddObject(a);
    scene->RemoveObject(a);  // cancels the pending addition
    scene->UpdateObjectList();
    EXPECT_TRUE(scene->Objects.empty());
    // The removed hook ran at the call, even though the object never got as far as Objects.
    EXPECT_EQ(a->removed, 1);

    auto b = ProbeAt(0, 0);
    auto c = ProbeAt(0, 0);
    scene->AddObject(b, true);
    scene->AddObject(c, true);
    scene->RemoveObject(b);
    scene->AddObject(b);  // cancels the pending removal and keeps its place
    scene->UpdateObjectList();
    EXPECT_EQ(scene->Objects, (JexScene::ObjectList{b, c}));

    scene->AddObject(c);  // a double add is allowed
    scene->UpdateObjectList();
    EXPECT_EQ(CountIn(scene->Objects, c), 2u);
}

TEST_F(Scenes, RemovalsThenAnAddKeepTheObjectInTheSceneAndItsGroupOnce) {
    // A stale pending removal must never cancel the add that follows.
    const std::vector<std::vector<bool>> removalsRightNow = {{false, false}, {false, true}, {false, true, false}};
    for (const auto& removals : removalsRightNow) {
        auto a = ProbeAt(0, 0);
        scene->AddObject(a, true);
        // Take {false, true}: the first call leaves a pending removal and the second takes the
        // object out at once. If the pending entry survived, the next AddObject would only cancel
        // it, and the object would end up missing from Objects.
        for (bool rightNow : removals) scene->RemoveObject(a, rightNow);
        scene->AddObject(a);
        scene->UpdateObjectList();
        const std::string rightNow = ::testing::PrintToString(removals);
        EXPECT_EQ(CountIn(scene->Objects, a), 1u) << "removals right now: " << rightNow;
        EXPECT_EQ(CountIn(scene->GetCollisionGroup("Group"), a), 1u) << "removals right now: " << rightNow;
        scene->RemoveObject(a, true);
    }
}

TEST_F(Scenes, RemovalLeavesTheGroupJoinedEvenAfterTheNameChanged) {
    auto a = ProbeAt(0, 0, 0.5f, "Interactable");
    scene->AddObject(a, true);
    ASSERT_EQ(CountIn(scene->GetCollisionGroup("Interactable"), a), 1u);
    // The scene has no group of this name, so the removal must go by the group that was joined and
    // not by the current name.
    a->SetCollisionGroup("NeverCreated");
    EXPECT_NO_THROW(scene->RemoveObject(a));
    EXPECT_EQ(CountIn(scene->GetCollisionGroup("Interactable"), a), 0u);
    // This probe was never added and its group does not exist; unregistering it does nothing.
    EXPECT_NO_THROW(scene->UnregisterForCollisions(*ProbeAt(0, 0, 0.5f, "Unknown")));
    EXPECT_NO_THROW(scene->RemoveObject(a));  // removed twice: still harmless
}

TEST_F(Scenes, GroupsAreOrderedByPriorityAsTheyJoin) {
    std::vector<std::shared_ptr<Probe>> probes;
    for (float priority : {0.7f, 0.1f, 0.3f, 0.5f}) {
        probes.push_back(ProbeAt(0, 0, priority));
        // No update follows, because the group is filled by the call itself.
        scene->AddObject(probes.back());
    }
    // Held by reference, so the tie added further down shows up in it.
    const auto& group = scene->GetCollisionGroup("Group");
    std::vector<float> priorities;
    for (const auto& member : group) priorities.push_back(member->CollisionPriority());
    EXPECT_EQ(priorities, (std::vector<float>{0.1f, 0.3f, 0.5f, 0.7f}));

    // Among equal priorities the binary search inserts before the first equal element it probes.
    auto tie = ProbeAt(0, 0, 0.3f);
    scene->AddObject(tie);
    // The group was 0.1, 0.3, 0.5, 0.7. The newcomer takes index 1 and moves the older 0.3 to
    // index 2.
    EXPECT_EQ(group[1], tie);
}

TEST_F(Scenes, FindClosestIsStrictAndHonoursTheFilter) {
    auto self = ProbeAt(0, 0);
    auto exact = ProbeAt(100, 0);
    auto near = ProbeAt(30, 40);  // 50 away
    scene->AddObject(self, true);
    scene->AddObject(exact, true);
    EXPECT_EQ(scene->FindClosest(*self, "Group", 100), self);  // the entity is its own nearest
    // The filter returns true for a member that is to be skipped.
    auto skipSelf = [&](Jex2DCollidableObject& member) { return &member == self.get(); };
    EXPECT_EQ(scene->FindClosest(*self, "Group", 100, skipSelf), nullptr);  // exactly 100 is ignored
    scene->AddObject(near, true);
    // The root of 30 x 30 + 40 x 40 is 50, which is under the limit of 100.
    EXPECT_EQ(scene->FindClosest(*self, "Group", 100, skipSelf), near);
    EXPECT_EQ(scene->FindClosest(99, 0, "Group", 10), exact);
    EXPECT_EQ(scene->FindClosest(500, 500, "Group", 10), nullptr);

    auto plain = std::make_shared<JexObject>();
    plain->SetCollisionGroup("Group");
    scene->AddObject(plain, true);
    // One group member without a 2D position is enough to make the search throw, although the
    // others could be measured.
    EXPECT_THROW(scene->FindClosest(*self, "Group", 100), InvalidOperation);
}

TEST_F(Scenes, HooksThatChangeTheSceneDuringRemoveAllAreSafe) {
    auto a = ProbeAt(0, 0);
    auto b = ProbeAt(0, 0);
    auto replacement = ProbeAt(0, 0);
    scene->AddObject(a, true);
    scene->AddObject(b, true);
    // While a is being removed, its hook takes out b, which the clearing has also set out to
    // remove, and adds an object that was not there when the clearing began. The first must not
    // upset the walk and the second must survive it.
    a->onRemoved = [&] {
        scene->RemoveObject(b, true);
        scene->AddObject(replacement, true);
    };
    scene->RemoveAllObjects();
    scene->UpdateObjectList();
    EXPECT_EQ(scene->Objects, (JexScene::ObjectList{replacement}));

    // An object that removes itself in its update, right now, while the list is walked.
    auto self = ProbeAt(0, 0);
    self->onUpdate = [&] { scene->RemoveObject(self, true); };
    scene->AddObject(self, true);
    scene->Update(0.1f);
    EXPECT_EQ(CountIn(scene->Objects, self), 0u);
    self->onUpdate = nullptr;
}

TEST_F(Scenes, RemoveAllExceptAndSort) {
    auto a = ProbeAt(0, 0, 0.9f);
    auto b = ProbeAt(0, 0, 0.2f);
    auto c = ProbeAt(0, 0, 0.5f);
    for (const auto& probe : {a, b, c}) scene->AddObject(probe, true);
    // The comparison returns a number whose sign decides, as CompareTo does, so the lowest
    // priority comes first: 0.2, 0.5, 0.9.
    scene->SortObjects([](const JexObject& x, const JexObject& y) { return x.CompareTo(y); });
    EXPECT_EQ(scene->Objects, (JexScene::ObjectList{b, c, a}));
    // The removals are pending here, so Objects shrinks only with the list update below.
    scene->RemoveAllObjectsExcept(c);
    scene->UpdateObjectList();
    EXPECT_EQ(scene->Objects, (JexScene::ObjectList{c}));
}

TEST_F(Scenes, TheBackLinkIsWeakAndSceneNeedsSharedOwnership) {
    auto probe = ProbeAt(0, 0, 0.5f, "");
    scene->AddObject(probe);
    EXPECT_EQ(probe->JexObject::Scene(), scene);
    // The fixture holds the owning pointer, so this frees the scene, and the object's link then
    // reads as null instead of dangling.
    scene.reset();
    EXPECT_EQ(probe->JexObject::Scene(), nullptr);

    // A scene on the stack has no shared owner from which a weak back link could be made.
    JexScene unowned;
    EXPECT_THROW(unowned.AddObject(probe), InvalidOperation);
}

TEST_F(Scenes, TheGameForwardsToTheCurrentSceneAndKeepsAStack) {
    auto first = game->Scene();  // none before Initialize
    EXPECT_EQ(first, nullptr);
    // Without a current scene there is nothing to forward to, and popping needs a scene that was
    // pushed.
    EXPECT_THROW(game->AddObject(ProbeAt(0, 0)), InvalidOperation);
    EXPECT_THROW(game->PopScene(), InvalidOperation);
    auto other = std::make_shared<JexPixelScene>();
    game->PushScene(other);
    EXPECT_EQ(game->Scene(), other);
    auto probe = ProbeAt(5, 5);
    game->AddObject(probe);
    // The probe is found without an update because it joined its group at the add.
    EXPECT_EQ(game->FindClosest(5, 5, "Group", 1), probe);
    game->PopScene();
    EXPECT_EQ(game->JexGame::Scene(), nullptr);  // the stack held none
}

/// Records the positions that reach the context.
class RecordingContext : public Jex2DGraphicsContext {
public:
    void DrawImage(const JexImage& image, float x, float y, float depth, JexColor color, float scale,
                   JexMath::SpriteEffects spriteEffects) override {
        positions.emplace_back(x, y);
    }
    void DrawImage(const JexImage& image, float x, float y, float depth, JexMath::Rectangle srcRect, JexColor color,
                   float scale, JexMath::SpriteEffects spriteEffects) override {
        positions.emplace_back(x, y);
    }
    void DrawImage(const JexImage& image, float depth, JexMath::Rectangle srcRect, JexMath::Rectangle destRect,
                   JexColor color, JexMath::SpriteEffects spriteEffect) override {
        rectangles.push_back(destRect);
    }
    // The two overloads that take a position fill this list and the one that takes a destination
    // rectangle fills the other, so a test can tell which kind of call arrived.
    std::vector<std::pair<float, float>> positions;
    std::vector<JexMath::Rectangle> rectangles;
};

TEST_F(Scenes, PixelSceneTruncatesCameraAndPositions) {
    auto pixel = std::make_shared<JexPixelScene>();
    auto context = std::make_shared<RecordingContext>();
    pixel->GraphicsContext = context;
    pixel->SetCameraPosition({10.7f, -3.2f});
    JexMath::Matrix transform = pixel->GetCameraTransform();
    EXPECT_EQ(transform.M41, -10.0f);
    EXPECT_EQ(transform.M42, -3.0f);
    EXPECT_EQ(transform.M43, 0.0f);

    auto image = JexImageGen::CreateSinglePixelImage(JexColor::White);
    pixel->DrawImage(*image, 5.9f, 2.5f, 0.5f);
    pixel->DrawImage(*image, -5.9f, 2.5f, 0.5f, JexMath::Rectangle(0, 0, 1, 1));
    // Positions are cut toward zero: 5.9 gives 5 and -5.9 gives -5, where rounding down would give
    // -6. The camera position set above does not shift them; it belongs to the transform.
    EXPECT_EQ(context->positions, (std::vector<std::pair<float, float>>{{5, 2}, {-5, 2}}));

    game->SingleWhitePixelImage = image;
    // Arrives at the context through the overload with a destination rectangle, with the rectangle
    // unchanged.
    pixel->DrawRectangle({1, 2, 3, 4}, 0.5f, JexColor::Red);
    EXPECT_EQ(context->rectangles, (std::vector<JexMath::Rectangle>{{1, 2, 3, 4}}));
}

TEST_F(Scenes, PixelSceneMovesItsCameraBeforeItsObjects) {
    auto pixel = std::make_shared<JexPixelScene>();
    pixel->SetCameraDX(30);
    auto probe = ProbeAt(0, 0);
    float seen = -1;
    // Records the camera as the object sees it during its own update: 30 x 0.1 = 3. If the objects
    // were updated first it would read 0, and the starting value -1 would show that the probe
    // never ran.
    probe->onUpdate = [&] { seen = pixel->CameraX(); };
    pixel->AddObject(probe);
    pixel->Update(0.1f);
    EXPECT_FLOAT_EQ(seen, 3.0f);
}

TEST(SceneCamera, RectangleUsesTheLogicalScreen) {
    auto platform = std::make_unique<Platform::HeadlessPlatform>();
    Platform::SetCurrent(platform.get());
    {
        // The inner block ends the game and the scene while the platform is still current. The
        // camera corner is cut toward zero, -0.5 to 0 and 12.9 to 12, and the size is that of the
        // game.
        TestGame game(1137, 711);
        JexScene2D scene;
        scene.SetCameraX(-0.5f);
        scene.SetCameraY(12.9f);
        EXPECT_EQ(scene.CameraRectangle(), JexMath::Rectangle(0, 12, 1137, 711));
    }
    Platform::SetCurrent(nullptr);
}

TEST(SceneWithoutGame, ConstructionNeedsARunningGame) {
    // Instance is shared by the whole process, so this holds only if each earlier test has
    // destroyed its game.
    ASSERT_EQ(JexGame::Instance, nullptr);
    EXPECT_THROW(JexScene scene, InvalidOperation);
}

}  // namespace
}  // namespace CoreTest
