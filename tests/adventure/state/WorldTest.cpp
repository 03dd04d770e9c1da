/*
 * Checks the lifetime rules of World, which keeps the objects it makes or is handed until End()
 * releases them. Its contents are shared between the tests, so each of them calls End() to leave
 * nothing behind for the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "adventure/state/World.h"
#include "adventure/state/WorldInstance.h"
#include "engine/core/Errors.h"

namespace {

using Questrel::World;
using Questrel::WorldInstance;

struct Base : std::enable_shared_from_this<Base> {
    virtual ~Base() = default;
    virtual std::string Kind() const { return "base"; }
    // World::Make calls this after construction. Inside the constructor of Base, Kind() would
    // still answer "base" and shared_from_this() would throw.
    void Constructed() {
        seenKind = Kind();
        self = shared_from_this();
    }
    std::string seenKind;
    std::weak_ptr<Base> self;
};

struct Derived : Base {
    static inline WorldInstance<Derived> Instance;
    Derived() { Instance = this; }
    std::string Kind() const override { return "derived"; }
};

struct Plain {
    explicit Plain(std::vector<int>* log, int id) : log(log), id(id) {}
    ~Plain() { log->push_back(id); }
    std::vector<int>* log;
    int id;
};

TEST(WorldTest, SecondPhaseReachesOverridesAndSharedFromThis) {
    auto object = World::Make<Derived>();
    EXPECT_EQ(object->seenKind, "derived");
    EXPECT_EQ(object->self.lock(), object);
    EXPECT_TRUE(World::Keeps(*object));
    World::End();
}

TEST(WorldTest, EndReleasesNewestFirstAndInstancesReadNone) {
    std::vector<int> log;
    std::weak_ptr<Derived> derived = World::Make<Derived>();
    World::Make<Plain>(&log, 1);
    World::Make<Plain>(&log, 2);
    EXPECT_EQ(Derived::Instance.Get(), derived.lock().get());
    EXPECT_TRUE(Derived::Instance);

    World::End();
    // The object made last goes first, so it can still use older ones while it is destroyed.
    EXPECT_EQ(log, (std::vector<int>{2, 1}));
    EXPECT_TRUE(derived.expired());
    EXPECT_EQ(Derived::Instance, nullptr);
    EXPECT_FALSE(Derived::Instance);
    // Comparing or testing an empty instance is allowed, but going through it throws instead of
    // following a null pointer.
    EXPECT_THROW(Derived::Instance->Kind(), Jexora::InvalidOperation);
    EXPECT_EQ(World::Count(), 0u);
}

TEST(WorldTest, KeepingTwiceKeepsOnceAndOutlivesOtherOwners) {
    auto object = std::make_shared<Derived>();
    std::weak_ptr<Derived> watch = object;
    std::size_t before = World::Count();
    World::Keep(object);
    // The same object under another pointer type; identity decides, so the count rises by one
    // only.
    World::Keep(std::shared_ptr<Base>(object));
    EXPECT_EQ(World::Count(), before + 1);
    object.reset();
    EXPECT_FALSE(watch.expired());
    World::End();
    EXPECT_TRUE(watch.expired());
}

struct MakesDuringEnd {
    ~MakesDuringEnd() { World::Make<int>(7); }
};

TEST(WorldTest, ObjectsMadeWhileEndingBelongToTheNextWorld) {
    World::Make<MakesDuringEnd>();
    World::End();
    // The int made by the destructor outlives the End() that caused it and needs a second one.
    EXPECT_EQ(World::Count(), 1u);
    World::End();
    EXPECT_EQ(World::Count(), 0u);
}

}  // namespace
