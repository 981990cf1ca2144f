/*
 * Renders small UI scenes off screen and checks single pixels of the finished frame. The fixture
 * supplies a camera with a black background, an offscreen renderer and an overlay canvas. A test
 * adds its boxes first, then renders once, then samples colours by screen point. Box positions
 * count from the canvas centre, so x and y land on the pixel (640 + x, 360 + y), and the expected
 * samples follow from that sum.
 */
#include <gtest/gtest.h>

#include "engine/input/InputModule.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using testing_support::TestWorld;
using ui_test::MakeBox;
using ui_test::MakeCanvas;
using ui_test::Rt;

namespace {

class UiDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* camera = GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->transform().SetPosition({0, 0, -10});
        // Black leaves 0 in every colour channel wherever no image draws, which the checks for
        // unlit pixels rely on.
        camera->AddComponent<Camera>()->backgroundColor = Color::black();
        render = world->Module<RenderModule>();
        render->UseOffscreen();
    }
    // The pixel at screen point (x, y), origin bottom left.
    PixelColor At(int x, int y) { return render->lastFrame().At(x, 719 - y); }
    Image* MakeImage(GameObject* parent, float x, float y, float w, float h, Color color) {
        Image* image = MakeBox(world, "Image", parent, x, y, w, h)->AddComponent<Image>();
        image->color = color;
        return image;
    }
    // Must stay declared before canvas, whose initializer already uses the world.
    TestWorld world;
    RenderModule* render = nullptr;
    GameObject* canvas = MakeCanvas(world);
};

TEST_F(UiDrawTest, FilledImagesShowOnlyTheirFilledPart) {
    // 100 x 100 boxes centred at x = 140, 340, 540 and 740 (screen), y = 360.
    Image* horizontal = MakeImage(canvas, -500, 0, 100, 100, Color::white());
    horizontal->type = ImageType::Filled;
    // The box spans x 90 to 190, so a quarter from the left lights 90 to 115: 100 is lit and 130
    // is dark.
    horizontal->fillAmount = 0.25f;
    Image* fromRight = MakeImage(canvas, -300, 0, 100, 100, Color::white());
    fromRight->type = ImageType::Filled;
    // Origin 1 fills from the far side: of x 290 to 390 only 340 to 390 is lit.
    fromRight->fillOrigin = 1;
    fromRight->fillAmount = 0.5f;
    Image* vertical = MakeImage(canvas, -100, 0, 100, 100, Color::white());
    vertical->type = ImageType::Filled;
    vertical->fillMethod = FillMethod::Vertical;
    vertical->fillAmount = 0.5f;
    Image* radial = MakeImage(canvas, 100, 0, 100, 100, Color::white());
    radial->type = ImageType::Filled;
    radial->fillMethod = FillMethod::Radial360;
    radial->fillAmount = 0.25f;  // clockwise from the bottom: the bottom-left quarter
    render->RenderNow();
    struct Case {
        const char* what;
        int x, y;
        bool lit;
    };
    const Case cases[] = {
        {"horizontal: left quarter", 100, 360, true},  {"horizontal: beyond", 130, 360, false},
        {"from the right: right half", 370, 360, true}, {"from the right: left half", 310, 360, false},
        {"vertical: bottom half", 540, 330, true},       {"vertical: top half", 540, 390, false},
        {"radial: bottom left", 710, 330, true},         {"radial: bottom right", 770, 330, false},
        {"radial: top left", 710, 390, false},
    };
    // Red alone is enough here, as white gives 255 and the background 0.
    for (const Case& c : cases) EXPECT_EQ(At(c.x, c.y).r, c.lit ? 255 : 0) << c.what;
}

TEST_F(UiDrawTest, GroupsFadeAndMasksClipWhatIsBelowThem) {
    GameObject* group = MakeBox(world, "Group", canvas, -200, 0, 10, 10);
    group->AddComponent<CanvasGroup>()->alpha = 0.5f;
    // The image is larger than its 10 x 10 group, which fades it but does not clip it.
    MakeImage(group, 0, 0, 100, 100, Color::white());
    GameObject* mask = MakeBox(world, "Mask", canvas, 200, 0, 50, 50);
    mask->AddComponent<RectMask2D>();
    MakeImage(mask, 0, 0, 200, 200, Color::red());
    render->RenderNow();
    // White at alpha 0.5 over black gives 127.5, which rounds to 128.
    EXPECT_EQ(At(440, 360).r, 128);
    EXPECT_EQ(At(840, 360).r, 255);
    // The mask spans x 815 to 865 and the image 740 to 940, so 880 lies inside the image but
    // outside the mask.
    EXPECT_EQ(At(840 + 40, 360).r, 0) << "clipped by the mask";
}

TEST_F(UiDrawTest, CameraCanvasesSortWithTheWorldAndOverlaysDrawOnTop) {
    Camera* camera = Camera::Main();
    GameObject* cameraCanvas = MakeCanvas(world, "World UI");
    Canvas* c = cameraCanvas->GetComponent<Canvas>();
    c->renderMode = CanvasRenderMode::ScreenSpaceCamera;
    c->worldCamera = camera;
    c->sortingOrder = 3;
    MakeImage(cameraCanvas, 0, 0, 200, 200, Color::green());
    // Blue covers x 640 to 740 and green 540 to 740: 600 shows green alone, while 700 is where the
    // two compete.
    MakeImage(canvas, 50, 0, 100, 100, Color::blue());
    render->RenderNow();
    EXPECT_EQ(At(600, 360).g, 255) << "the camera canvas";
    EXPECT_EQ(At(700, 360).b, 255) << "the overlay over it";
    // The scripted tap of a UI element aims at its screen rectangle's centre.
    auto rect = world->Module<InputModule>()->scriptedHooks().uiScreenRect(canvas->transform().GetChild(0)->gameObject());
    ASSERT_TRUE(rect.has_value());
    EXPECT_EQ(rect->center(), Vector2(690, 360));
    // An object that is not part of the UI yields no rectangle at all, not an empty one.
    EXPECT_FALSE(world->Module<InputModule>()->scriptedHooks().uiScreenRect(camera->gameObject()).has_value());
}

}  // namespace
