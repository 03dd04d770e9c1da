// The drawing-cache element: it records its child once, replays the one mesh every frame and
// records again only after a layout pass or a change reported from inside its own update.
#include <gtest/gtest.h>

#include "engine/graphics/JexImage.h"
#include "engine/graphics/SpriteBatchPrefab.h"
#include "engine/ui/PrefabUIElement.h"
#include "engine/ui/UIElement.h"
#include "tests/engine/input/EngineHarness.h"

using namespace Jexora;

namespace {

/// A filled box that counts its draws and can report a change during its update.
class Box : public UIElement {
public:
    Box() {
        Width = 40;
        Height = 20;
        BackgroundColor = JexColor::Red;
    }
    void Update(float secondsElapsed) override {
        if (changeOnUpdate) ContentsChanged();
        changeOnUpdate = false;
    }
    void DrawContents() override { ++draws; }
    int draws = 0;
    bool changeOnUpdate = false;
};

class PrefabUIElementTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.Game().SingleWhitePixelImage = JexImage::FromColorData(JexImage::ColorData{JexColor::White}, 1, 1);
        element = std::make_shared<PrefabUIElement>(9);
        box = std::make_shared<Box>();
        element->SetChild(box);
        harness.Show(element);
    }

    Testing::EngineHarness harness;
    std::shared_ptr<PrefabUIElement> element;
    std::shared_ptr<Box> box;
};

TEST_F(PrefabUIElementTest, RecordsOnceAndReplaysTheMesh) {
    EXPECT_TRUE(element->NeedPrefab);
    harness.Step();
    EXPECT_EQ(box->draws, 1);
    EXPECT_FALSE(element->NeedPrefab);
    harness.Step(3);
    EXPECT_EQ(box->draws, 1);  // replayed, not redrawn
    const auto& draws = harness.platform.Frames().back().Submissions;
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].Mesh, element->Prefab().PrefabMesh->Mesh);
    EXPECT_EQ(draws[0].Data->Positions.size(), 4u);
    EXPECT_EQ(draws[0].Layer, 9);
    // The game draws through its own context again.
    EXPECT_EQ(harness.Game().UIGraphicsContext(), harness.Game().GameHost()->GraphicsContext2D);

    harness.UI().SetNeedLayoutUpdate(true);
    harness.Step();
    EXPECT_EQ(box->draws, 2);
    harness.Step();
    EXPECT_EQ(box->draws, 2);
}

TEST_F(PrefabUIElementTest, OnlyChangesReportedDuringItsUpdateRecordAgain) {
    harness.Step();
    ASSERT_EQ(box->draws, 1);
    box->changeOnUpdate = true;
    harness.Step();
    EXPECT_EQ(box->draws, 2);
    EXPECT_EQ(JexUI::PrefabUIElement, nullptr);  // registered only while its update runs

    box->ContentsChanged();  // outside the element's update: no one hears it
    harness.Step();
    EXPECT_EQ(box->draws, 2);
}

}  // namespace
