#include <gtest/gtest.h>

#include "engine/input/MouseCursor.h"
#include "tests/engine/input/EngineHarness.h"

using namespace Jexora;
using namespace Jexora::Testing;

TEST(MouseCursorTest, FollowsTheMouseEachFrame) {
    EngineHarness h;
    h.Game().MouseCursor = std::make_shared<MouseCursor>("NoSuchImage", JexColor::Red, 2);
    h.MouseMove({320, 200});
    h.Step();
    EXPECT_EQ(h.Game().MouseCursor->ScreenPosition(), (JexMath::Vector2{320, 200}));
    h.Game().MouseCursor->Draw();  // a cursor without its image draws nothing and does not fail
}
