/*
 * Checks that a rectangle draws at its own coordinates, moves by the camera once DrawAbsolute is
 * set, and draws nothing while hidden.
 */
#include <gtest/gtest.h>

#include "engine/graphics/JexRectangle.h"
#include "tests/engine/graphics/SceneTest.h"

using JexMath::Rectangle;
using Jexora::JexColor;
using Jexora::JexRectangle;

using JexRectangleTest = SceneTest;

TEST_F(JexRectangleTest, FillsInSceneOrScreenCoordinates) {
    JexRectangle plain;
    EXPECT_EQ(plain.Color, JexColor::Transparent);

    auto rectangle = std::make_shared<JexRectangle>(Rectangle(5, 6, 7, 8), JexColor::Red);
    rectangle->SetScene(scene);
    scene->SetCameraX(20.9f);
    scene->SetCameraY(-1.5f);
    rectangle->Draw();
    rectangle->DrawAbsolute = true;
    rectangle->Draw();
    rectangle->Visible = false;
    rectangle->Draw();
    // The camera is truncated toward zero before it is added: 5 + 20 = 25 and 6 - 1 = 5.
    EXPECT_EQ(scene->Rectangles, (std::vector<Rectangle>{{5, 6, 7, 8}, {25, 5, 7, 8}}));
    EXPECT_EQ(rectangle->DestRectangle, Rectangle(5, 6, 7, 8));
}
