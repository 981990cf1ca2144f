/*
 * Runs the layout components on boxes in a test world and compares where the children end up. A
 * test builds its objects, sets fields on a grid, a row or a fitter, calls world.Step() so that
 * the values take effect, and then reads corners or rectangle sizes. The fixture supplies a canvas
 * and a 230 x 300 panel, and Corners() turns world corners, whose y grows upwards, into offsets
 * from the parent's top left.
 */
#include <gtest/gtest.h>

#include "engine/ui/GridLayout.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using testing_support::TestWorld;
using ui_test::MakeBox;
using ui_test::MakeCanvas;
using ui_test::MakeUi;
using ui_test::Rt;

namespace {

class LayoutTest : public ::testing::Test {
protected:
    // Top-left corners of the children relative to the parent's top-left corner, y down.
    std::vector<Vector2> Corners(GameObject* parent) {
        auto top = Rt(parent).GetWorldCorners()[1];
        std::vector<Vector2> out;
        for (Transform* child : parent->transform().children()) {
            auto tl = dynamic_cast<RectTransform*>(child)->GetWorldCorners()[1];
            out.push_back({tl.x - top.x, top.y - tl.y});
        }
        return out;
    }
    // Declared before canvas and panel because their initialisers build objects in it, and members
    // are initialised in order of declaration.
    TestWorld world;
    GameObject* canvas = MakeCanvas(world);
    GameObject* panel = MakeBox(world, "Panel", canvas, 0, 0, 230, 300);
};

TEST_F(LayoutTest, AGridFillsRowsFromItsStartCornerWithPaddingAndSpacing) {
    for (int i = 0; i < 5; ++i) MakeUi(world, "Cell" + std::to_string(i), panel);
    GridLayout* grid = panel->AddComponent<GridLayout>();
    grid->cellSize = {50, 40};
    grid->spacing = {10, 5};
    // The first value, 10, moves the cells in from the left and the third, 20, moves them down
    // from the top. The second row then starts at 20 + 40 + 5 = 65.
    grid->padding = {10, 0, 20, 0};
    world.Step();
    // (230 - 10 + 10) / 60 = 3 columns.
    EXPECT_EQ(Corners(panel), (std::vector<Vector2>{{10, 20}, {70, 20}, {130, 20}, {10, 65}, {70, 65}}));
    EXPECT_EQ(dynamic_cast<RectTransform*>(panel->transform().GetChild(0))->rect().size(), Vector2(50, 40));
    // Two columns take 50 + 10 + 50 = 110, still beginning at the left padding. Filling from the
    // right puts the first child at 70 and the second at 10, and the fifth child opens a third row
    // at 65 + 45 = 110.
    grid->startCorner = GridCorner::UpperRight;
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 2;
    world.Step();
    EXPECT_EQ(Corners(panel), (std::vector<Vector2>{{70, 20}, {10, 20}, {70, 65}, {10, 65}, {70, 110}}));
}

TEST_F(LayoutTest, ASwitchedOffGridLeavesADraggedChildWhereItIs) {
    for (int i = 0; i < 3; ++i) MakeUi(world, "Slot" + std::to_string(i), panel);
    GridLayout* grid = panel->AddComponent<GridLayout>();
    grid->cellSize = {50, 50};
    world.Step();
    Transform& dragged = *panel->transform().GetChild(1);
    const Vector3 home = dragged.position();
    grid->SetEnabled(false);
    dragged.SetPosition({100, 100, 0});
    // Several steps, so that a layout pass in a later frame would also show up.
    world.Step(3);
    EXPECT_EQ(dragged.position(), Vector3(100, 100, 0));
    grid->SetEnabled(true);
    world.Step();
    EXPECT_EQ(dragged.position(), home);
}

TEST_F(LayoutTest, AHorizontalRowSharesOutItsWidthAndAFitterSizesContentToIt) {
    GameObject* row = MakeBox(world, "Row", canvas, 0, 0, 300, 40);
    for (int i = 0; i < 3; ++i) MakeBox(world, "Item" + std::to_string(i), row, 0, 0, 40, 20);
    HorizontalLayout* layout = row->AddComponent<HorizontalLayout>();
    layout->spacing = 10;
    layout->childForceExpandWidth = false;
    layout->childAlignment = TextAnchor::MiddleCenter;
    world.Step();
    // 3 x 40 + 2 x 10 = 140 wide, centred in 300: starts at 80; centred in 40 high: 10 down.
    EXPECT_EQ(Corners(row), (std::vector<Vector2>{{80, 10}, {130, 10}, {180, 10}}));
    layout->childControlWidth = true;
    layout->childForceExpandWidth = true;
    world.Step();
    for (Transform* child : row->transform().children())
        EXPECT_NEAR(dynamic_cast<RectTransform*>(child)->rect().width, (300 - 20) / 3.0f, 1e-3);
    // A fitter makes the row exactly as wide as its items need.
    layout->childControlWidth = false;
    // The controlled pass left the items about 93.3 wide. Without this reset the fitter would find
    // 3 x 93.3 + 20 = 300 instead of 140.
    for (Transform* child : row->transform().children()) dynamic_cast<RectTransform*>(child)->SetSizeDelta({40, 20});
    row->AddComponent<SizeFitter>()->horizontalFit = FitMode::PreferredSize;
    world.Step();
    EXPECT_NEAR(Rt(row).rect().width, 140, 1e-3);
}

TEST_F(LayoutTest, AFitterSizesATextToItsLines) {
    GameObject* label = MakeBox(world, "Label", canvas, 0, 0, 120, 10);
    Text* text = label->AddComponent<Text>();
    text->SetText("یک دو سه چهار پنج شش هفت هشت");
    text->fontSize = 20;
    SizeFitter* fitter = label->AddComponent<SizeFitter>();
    // The width of 120 decides where the text wraps, and the wrapped lines decide the height that
    // replaces the initial 10.
    fitter->verticalFit = FitMode::PreferredSize;
    world.Step();
    const int lines = static_cast<int>(text->layout().lines.size());
    EXPECT_GT(lines, 1);
    EXPECT_NEAR(Rt(label).rect().height, text->layout().height, 1e-3);
    EXPECT_NEAR(Rt(label).rect().width, 120, 1e-3) << "the width is left alone";
}

}  // namespace
