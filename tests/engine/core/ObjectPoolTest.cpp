/*
 * Checks that the pool works as a queue: objects made in advance or released wait in line, the
 * oldest goes out first, and a new one is made when none is left. Pooled numbers its objects
 * through a static counter, which a test sets to zero before relying on exact serials.
 */
#include <gtest/gtest.h>

#include "engine/core/IInitializable.h"
#include "engine/core/ObjectPool.h"

namespace {
struct Pooled : Jexora::IInitializable {
    static inline int made = 0;
    Pooled() { serial = ++made; }
    void Initialize() override { ++initialized; }
    int serial = 0;
    int initialized = 0;
};
}  // namespace

TEST(ObjectPoolTest, HandsOutPremadeObjectsInOrderThenGrows) {
    Pooled::made = 0;
    Jexora::ObjectPool<Pooled> pool(3);
    EXPECT_EQ(Pooled::made, 3);
    for (int serial = 1; serial <= 3; ++serial) {
        auto obj = pool.ObtainObject();
        EXPECT_EQ(obj->serial, serial);
        // Initialize has run once by the time an object is handed out.
        EXPECT_EQ(obj->initialized, 1);
    }
    EXPECT_EQ(pool.ObtainObject()->serial, 4);
}

TEST(ObjectPoolTest, ReleasedObjectsComeBackFirstInFirstOutAndInitialisedAgain) {
    Jexora::ObjectPool<Pooled> pool;
    auto a = pool.ObtainObject();
    auto b = pool.ObtainObject();
    pool.ReleaseObject(b);
    pool.ReleaseObject(a);
    EXPECT_EQ(pool.ObtainObject(), b);
    EXPECT_EQ(b->initialized, 2);
    EXPECT_EQ(pool.ObtainObject(), a);
}

TEST(ObjectPoolTest, ResetReplacesTheQueueWithFreshObjects) {
    Pooled::made = 0;
    Jexora::ObjectPool<Pooled> pool(2);
    auto first = pool.ObtainObject();
    pool.ReleaseObject(first);
    pool.Reset();
    EXPECT_EQ(Pooled::made, 4);
    // Objects 1 and 2 were made first; Reset drops them, including the released one, and makes 3
    // and 4. Two draws use those up, so the third makes 5.
    EXPECT_NE(pool.ObtainObject(), first);
    EXPECT_NE(pool.ObtainObject(), first);
    EXPECT_EQ(pool.ObtainObject()->serial, 5);
}
