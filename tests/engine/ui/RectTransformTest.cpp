/*
 * Checks how a RectTransform turns anchors, pivot, offset and size into a rectangle, and how hit
 * tests and the canvas scale build on that. Elements are placed in a 400 x 200 panel, then their
 * world corners, which equal screen pixels on this overlay canvas, are compared with values worked
 * out by hand. Corners run from bottom left through top left to top right, so index 0 and index 2
 * span the rectangle. Changes to a transform are read back at once, without stepping the world.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/UiGeometry.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using testing_support::TestWorld;
using ui_test::MakeBox;
using ui_test::MakeCanvas;
using ui_test::MakeUi;
using ui_test::Rt;

namespace {

class RectTransformTest : public ::testing::Test {
protected:
    TestWorld world;
    GameObject* canvas = MakeCanvas(world);
    // A 400 x 200 panel centred on the 1280 x 720 screen.
    GameObject* panel = MakeBox(world, "Panel", canvas, 0, 0, 400, 200);
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangleInItsParent) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Vector2 bottomLeft, topRight;  // screen pixels
    };
    // The panel spans (440, 260) to (840, 460). In the first case the anchor is its centre, (640,
    // 360); adding (10, 20) puts the pivot at (650, 380), and half of 50 x 30 on either side gives
    // (625, 365) to (675, 395). With stretched anchors the size is added to the anchored span: 400
    // - 20 = 380 wide and 200 - 20 = 180 high.
    const Case cases[] = {
        {"centred point anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 30}, {625, 365}, {675, 395}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {450, 270}, {830, 450}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {40, 20}, {445, 435}, {485, 455}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 30}, {440, 270}, {840, 300}},
    };
    for (const Case& c : cases) {
        RectTransform& rt = Rt(MakeUi(world, c.what, panel));
        rt.SetAnchorMin(c.anchorMin);
        rt.SetAnchorMax(c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetSizeDelta(c.sizeDelta);
        rt.SetAnchoredPosition(c.anchored);
        auto corners = rt.GetWorldCorners();
        EXPECT_EQ(Vector2(corners[0]), c.bottomLeft) << c.what;
        EXPECT_EQ(Vector2(corners[2]), c.topRight) << c.what;
        // Reading the offset back must give what was set, whatever the anchors and pivot.
        EXPECT_EQ(rt.anchoredPosition(), c.anchored) << c.what;
        EXPECT_TRUE(rt.ContainsWorldPoint(corners[1])) << c.what << ": edges count as inside";
        EXPECT_FALSE(rt.ContainsWorldPoint(corners[2] + Vector3(0.5f, 0, 0))) << c.what;
    }
}

TEST_F(RectTransformTest, AnElementMovedThroughItsTransformKeepsItsAnchoredOffsetWhenTheParentResizes) {
    GameObject* child = MakeUi(world, "Corner", panel);
    RectTransform& rt = Rt(child);
    rt.SetAnchorMin({1, 1});
    rt.SetAnchorMax({1, 1});
    rt.SetSizeDelta({20, 20});
    // A drag puts it 30 px left of and 10 px below the panel's top-right corner.
    child->transform().SetPosition({840 - 30, 460 - 10, 0});
    EXPECT_EQ(rt.anchoredPosition(), Vector2(-30, -10));
    // The panel grows around its centre to (340, 210) to (940, 510), so its top-right corner moves
    // by (100, 50) and the child has to move with it.
    Rt(panel).SetSizeDelta({600, 300});
    EXPECT_EQ(rt.anchoredPosition(), Vector2(-30, -10));
    EXPECT_EQ(Vector2(child->transform().position()), Vector2(940 - 30, 510 - 10));
    // A stretched child grows with its parent.
    GameObject* fill = MakeUi(world, "Fill", panel);
    Rt(fill).SetAnchorMin({0, 0});
    Rt(fill).SetAnchorMax({1, 1});
    // With anchors at opposite corners a size delta of zero means exactly the parent's size.
    Rt(fill).SetSizeDelta({0, 0});
    Rt(panel).SetSizeDelta({100, 50});
    EXPECT_EQ(Rt(fill).rect().size(), Vector2(100, 50));
}

TEST_F(RectTransformTest, RotatedAndScaledElementsHitTestInTheirOwnSpace) {
    GameObject* box = MakeBox(world, "Box", panel, 0, 0, 100, 20);
    box->transform().SetLocalEulerZ(90);
    box->transform().SetLocalScale({2, 2, 1});
    RectTransform& rt = Rt(box);
    // Turned by 90 degrees and doubled, the 100 x 20 box is 40 wide and 200 high on screen. A
    // point 95 above the centre is inside the half height of 100, and one 30 to the right is
    // outside the half width of 20. Without the rotation both answers would be the other way
    // round.
    EXPECT_TRUE(RectangleContainsScreenPoint(rt, {640, 360 + 95}));
    EXPECT_FALSE(RectangleContainsScreenPoint(rt, {640 + 30, 360}));
    Rect screen = ScreenRectOf(rt);
    EXPECT_NEAR(screen.width, 40, 1e-3);
    EXPECT_NEAR(screen.height, 200, 1e-3);
}

TEST_F(RectTransformTest, TheScalerGivesTheScaleFactorForTheScreen) {
    Canvas* c = canvas->GetComponent<Canvas>();
    struct Case {
        CanvasScaleMode mode;
        int width, height;
        float match;
        float scale;
    };
    // Match 0 takes the width ratio, 1280 / 800 = 1.6, and match 1 the height ratio, 720 / 600 =
    // 1.2. Halfway gives their geometric mean, about 1.386, not the average of 1.4.
    const Case cases[] = {
        {CanvasScaleMode::ScaleWithScreenSize, 1600, 1200, 0, 2},
        {CanvasScaleMode::ScaleWithScreenSize, 1280, 720, 0, 1.6f},
        {CanvasScaleMode::ScaleWithScreenSize, 1280, 720, 1, 1.2f},
        {CanvasScaleMode::ScaleWithScreenSize, 1280, 720, 0.5f, std::sqrt(1.6f * 1.2f)},
        {CanvasScaleMode::ConstantPixelSize, 1280, 720, 0, 1.2f},
    };
    for (const Case& k : cases) {
        world->SetScreenSize(k.width, k.height);
        c->uiScaleMode = k.mode;
        c->referenceResolution = {800, 600};
        c->matchWidthOrHeight = k.match;
        // In this mode the scale factor is an input that must survive the update; in the other it
        // is the result. It has to be set here because the cases share one canvas and the previous
        // case left its own value.
        if (k.mode == CanvasScaleMode::ConstantPixelSize) c->scaleFactor = k.scale;  // authored
        c->UpdateRootRect();
        EXPECT_NEAR(c->scaleFactor, k.scale, 1e-4) << k.width << "x" << k.height << " match " << k.match;
        // The canvas always covers the screen: its size times the scale is the screen.
        auto corners = Rt(canvas).GetWorldCorners();
        EXPECT_EQ(Vector2(corners[0]), Vector2(0, 0));
        EXPECT_EQ(Vector2(corners[2]), Vector2(static_cast<float>(k.width), static_cast<float>(k.height)));
    }
}

}  // namespace
