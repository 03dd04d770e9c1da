/*
 * Checks how a nine-patch cuts its image into corners, edges and a middle and stretches them over
 * its own size. Setting the image fixes the cuts, Update computes the destinations from position
 * and size, and Draw sends out the nine pieces. Pieces run row by row, from 0 at the top left to 8
 * at the bottom right. The tests therefore call Update after changing size or position, before
 * they read destinations.
 */
#include <gtest/gtest.h>

#include "engine/graphics/JexDummyImage.h"
#include "engine/graphics/NinePatchDrawable.h"
#include "tests/engine/graphics/SceneTest.h"

using JexMath::Rectangle;
using Jexora::JexColor;
using Jexora::NinePatchDrawable;

using NinePatchDrawableTest = SceneTest;

TEST_F(NinePatchDrawableTest, OddImagesHaveAOneTexelMiddle) {
    auto patch = std::make_shared<NinePatchDrawable>(std::make_shared<Jexora::JexDummyImage>(9, 9));
    // A corner takes half the image, rounded down: 9 / 2 = 4, which leaves 9 - 2 * 4 = 1 texel for
    // the middle.
    EXPECT_EQ(patch->CornerTexelWidth, 4);
    EXPECT_EQ(patch->CornerTexelHeight, 4);
    EXPECT_EQ(patch->MiddleTexelWidth(), 1);
    EXPECT_EQ(patch->Width, 9);
    EXPECT_EQ(patch->Pieces()[4].Destination, Rectangle());  // nothing until the first update

    patch->Width = 20;
    patch->Height = 12;
    patch->Update(0);
    // Held by reference, so the check after the move sees the rectangles of the later update.
    const auto& pieces = patch->Pieces();
    EXPECT_EQ(pieces[0].Source, Rectangle(0, 0, 4, 4));
    // Corners keep their size and the rest stretches: 20 - 2 * 4 = 12 across and 12 - 2 * 4 = 4
    // down.
    EXPECT_EQ(pieces[1].Destination, Rectangle(4, 0, 12, 4));
    EXPECT_EQ(pieces[4].Source, Rectangle(4, 4, 1, 1));
    EXPECT_EQ(pieces[4].Destination, Rectangle(4, 4, 12, 4));
    EXPECT_EQ(pieces[8].Source, Rectangle(5, 5, 4, 4));
    EXPECT_EQ(pieces[8].Destination, Rectangle(16, 8, 4, 4));
    EXPECT_EQ(pieces[6].Destination, Rectangle(0, 8, 4, 4));

    patch->X = 3.7f;
    patch->Update(0);
    // X is truncated, from 3.7 to 3.
    EXPECT_EQ(pieces[0].Destination, Rectangle(3, 0, 4, 4));
}

TEST_F(NinePatchDrawableTest, EvenImagesStillDrawAllNinePieces) {
    auto patch = std::make_shared<NinePatchDrawable>(std::make_shared<Jexora::JexDummyImage>(8, 6));
    EXPECT_EQ(patch->CornerTexelWidth, 4);
    EXPECT_EQ(patch->CornerTexelHeight, 3);
    EXPECT_EQ(patch->MiddleTexelWidth(), 0);
    EXPECT_EQ(patch->MiddleTexelHeight(), 0);
    patch->SetScene(scene);
    patch->Color = JexColor::Blue;
    patch->SetDepth(0.2f);
    patch->Width = 30;
    patch->Height = 10;
    patch->Update(0);
    patch->Draw();
    ASSERT_EQ(context->Calls.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(context->Calls[i].Source, patch->Pieces()[i].Source);
        EXPECT_EQ(context->Calls[i].Destination, patch->Pieces()[i].Destination);
        EXPECT_EQ(context->Calls[i].Color, JexColor::Blue);
        EXPECT_EQ(context->Calls[i].Depth, 0.2f);
    }
    // The corners use up an even image, so the middle has an empty source. It is drawn all the
    // same, over 30 - 2 * 4 = 22 by 10 - 2 * 3 = 4.
    EXPECT_EQ(context->Calls[4].Source, Rectangle(4, 3, 0, 0));
    EXPECT_EQ(context->Calls[4].Destination, Rectangle(4, 3, 22, 4));

    // A new image cuts again.
    patch->SetImage(std::make_shared<Jexora::JexDummyImage>(5, 3));
    EXPECT_EQ(patch->CornerTexelWidth, 2);
    EXPECT_EQ(patch->MiddleTexelHeight(), 1);
    patch->Visible = false;
    patch->Draw();
    EXPECT_EQ(context->Calls.size(), 9u);
}
