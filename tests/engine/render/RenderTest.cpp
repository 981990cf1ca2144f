/*
 * Draws small fixture scenes into memory and compares single pixels with colours worked out by
 * hand, then checks screenshots and the loading of image and sprite files. The drawing tests share
 * one path: load a scene, step the world once, call RenderNow and probe the frame. They then
 * change a component and draw again without another step, so changes must show at once. Later
 * probes in a test build on the state left by earlier ones, so their order matters.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputModule.h"
#include "engine/reflect/LoadContext.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Light2D.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// One probe: the label goes into the failure message, since the position alone would not tell
// which part of the scene is wrong.
struct Expect {
    const char* what;
    int x, y;  // raster pixels from the top left
    PixelColor color;
};

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The module belongs to the world, so the pointer holds for as long as the fixture does.
        render = world->Module<RenderModule>();
        ASSERT_NE(render, nullptr);
        EXPECT_EQ(render->backend(), RenderBackendKind::None) << "tests draw only when asked";
        // A test world starts with no back end, which can't draw; this gives it one that draws to
        // memory.
        render->UseOffscreen();
    }
    // Each colour channel may be off by the tolerance, which leaves room for rounding in blends.
    // Alpha must be exactly 255 whatever the probe says, as a finished frame is opaque. A mismatch
    // doesn't end the loop, so one run reports all the wrong pixels.
    void ExpectPixels(const Framebuffer& frame, std::initializer_list<Expect> expected, int tolerance = 1) {
        for (const Expect& e : expected) {
            PixelColor got = frame.At(e.x, e.y);
            auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
            // The channels are cast to int for the message, as small integer types would print as
            // characters.
            EXPECT_TRUE(near(got.r, e.color.r) && near(got.g, e.color.g) && near(got.b, e.color.b) && got.a == 255)
                << e.what << " at " << e.x << "," << e.y << ": got " << int(got.r) << "," << int(got.g) << ","
                << int(got.b) << "," << int(got.a) << " want " << int(e.color.r) << "," << int(e.color.g) << ","
                << int(e.color.b);
        }
    }
    TestWorld world;
    RenderModule* render = nullptr;
};

TEST_F(RenderTest, SpritesLinesAndOverlayUiDrawInOrderOverTheBackground) {
    world.LoadFixtureScene("render-basic");
    world.Step();
    const Framebuffer& frame = render->RenderNow();
    ASSERT_EQ(frame.width(), 1280);
    ASSERT_EQ(frame.height(), 720);
    // Half-clear colours are weighted by 128 / 255. Blue over red leaves 255 * 127 / 255 = 127 red
    // and adds 128 blue; over the background of 32 it leaves 16 and gives 128 + 16 = 144 blue.
    // Half-clear white gives 144 in all three channels the same way.
    ExpectPixels(frame, {
        {"background", 100, 600, {32, 32, 32, 255}},
        {"red sprite", 380, 360, {255, 0, 0, 255}},
        {"half-clear blue over red (its order is higher)", 460, 360, {127, 0, 128, 255}},
        {"half-clear blue over the background", 540, 360, {16, 16, 144, 255}},
        {"checker flipped: green top left", 748, 324, {0, 255, 0, 255}},
        {"checker flipped: red top right", 820, 324, {255, 0, 0, 255}},
        {"checker flipped: half-clear white bottom left", 748, 396, {144, 144, 144, 255}},
        {"checker flipped: blue bottom right", 820, 396, {0, 0, 255, 255}},
        {"line", 1000, 360, {0, 255, 0, 255}},
        {"overlay image", 50, 30, {255, 255, 255, 255}},
    });
    // Switching a renderer off hides it.
    GameObject::Find("Red")->GetComponent<SpriteRenderer>()->SetEnabled(false);
    ExpectPixels(render->RenderNow(), {{"red switched off", 380, 360, {32, 32, 32, 255}}});
    // A material float of "_fade" 1 shows the hidden green sprite.
    GameObject::Find("Hidden")->GetComponent<SpriteRenderer>()->SetFloat("_fade", 1);
    // Red is still switched off, so this pixel was plain background just before and the green can
    // only come from the faded-in sprite.
    ExpectPixels(render->RenderNow(), {{"faded in", 380, 360, {0, 255, 0, 255}}});
}

TEST_F(RenderTest, LightsMultiplySpritesButNotTheUi) {
    world.LoadFixtureScene("render-light");
    world.Step();
    // Light adds up before it multiplies the sprite. Green is 64 + 127 = 191 inside the inner
    // radius and 64 + 62 = 126 half way out, where about half the lamp's share is left. Red would
    // pass the top of the range inside, so it stops at 255, and blue stays at the ambient 64.
    ExpectPixels(render->RenderNow(), {
        {"ambient only", 100, 100, {64, 64, 64, 255}},
        {"inside the lamp's inner radius", 856, 360, {255, 191, 64, 255}},
        {"half way through the fall-off", 964, 360, {189, 126, 64, 255}},
        {"overlay UI is unlit", 20, 700, {128, 128, 128, 255}},
    }, 2);
    GameObject::Find("Lamp")->GetComponent<Light2D>()->intensity = 0;
    GameObject::Find("Ambient")->GetComponent<Light2D>()->intensity = 1;
    ExpectPixels(render->RenderNow(), {{"full ambient, lamp at 0", 856, 360, {255, 255, 255, 255}}});
    for (Light2D* l : {GameObject::Find("Lamp")->GetComponent<Light2D>(), GameObject::Find("Ambient")->GetComponent<Light2D>()})
        l->SetEnabled(false);
    // With no light switched on, sprites keep their own colours instead of turning black. That
    // differs from a light that is on at intensity 0, which still takes part.
    ExpectPixels(render->RenderNow(), {{"no light on: unlit", 100, 100, {255, 255, 255, 255}}});
}

TEST_F(RenderTest, TheVolumesGammaGradesTheCameraImageAndLeavesOverlaysAlone) {
    world.LoadFixtureScene("render-gamma");
    world.Step();
    // 128/255 raised to 1 / 1.5.
    ExpectPixels(render->RenderNow(), {
        {"graded sprite", 640, 360, {161, 161, 161, 255}},
        {"overlay UI ungraded", 20, 700, {128, 128, 128, 255}},
    });
    auto* volume = GameObject::Find("Main Camera")->GetComponent<PostProcessVolume>();
    // This hands back the profile's own settings, so the writes below reach the next drawing
    // directly.
    LiftGammaGain* grading = volume->profile->TryGetLiftGammaGain();
    ASSERT_NE(grading, nullptr);
    // The fourth number is an offset to a gamma of 1, so 0 leaves the 128 as it is.
    grading->gamma = {1, 1, 1, 0};
    ExpectPixels(render->RenderNow(), {{"neutral gamma", 640, 360, {128, 128, 128, 255}}});
    grading->gamma = {1, 1, 1, -0.5f};
    // The offset of -0.5 gives a gamma of 0.5 and so an exponent of 1 / 0.5 = 2: 255 * (128 /
    // 255)^2 is about 64.
    ExpectPixels(render->RenderNow(), {{"darker", 640, 360, {64, 64, 64, 255}}});
    // The darker grading is still set, so getting 128 back shows that the weight alone turns it
    // off.
    volume->weight = 0;
    ExpectPixels(render->RenderNow(), {{"weight 0", 640, 360, {128, 128, 128, 255}}});
}

TEST_F(RenderTest, ScreenshotsAreWrittenAsPngOfTheCurrentImage) {
    world.LoadFixtureScene("render-basic");
    world.Step();
    std::filesystem::path file = world.dataFolder() / "shot.png";
    auto* input = world->Module<InputModule>();
    ASSERT_NE(input, nullptr);
    // The hook is a callable that may be unset, so it is checked before the call below.
    ASSERT_TRUE(input->scriptedHooks().screenshot) << "scripted input can ask for a screenshot";
    input->scriptedHooks().screenshot(file);
    std::string error;
    std::unique_ptr<Texture> read = DecodeImageFile(file, error);
    ASSERT_NE(read, nullptr) << error;
    ASSERT_EQ(read->width(), 1280);
    ASSERT_EQ(read->height(), 720);
    // Four bytes a pixel, so column 380 starts at byte 1520 of the row. It is the pixel the first
    // test probes as the red sprite.
    const std::uint8_t* p = read->row(360) + 380 * 4;
    EXPECT_EQ((std::vector<int>{p[0], p[1], p[2], p[3]}), (std::vector<int>{255, 0, 0, 255}));
    // With the none back end nothing can be drawn, and that is reported.
    TestWorld bare;
    // This world never asked for the offscreen back end. The call must return false and fill in
    // the error instead of writing an empty picture.
    EXPECT_FALSE(bare->Module<RenderModule>()->SaveScreenshot(file, &error));
    EXPECT_EQ(error, "no renderer is attached");
}

TEST_F(RenderTest, AnImageLargerThanTheLimitIsRefusedBeforeItIsDecoded) {
    // The limit holds for each side by itself, so both directions are tried one pixel over. The
    // other side is 1 to keep the images tiny: 4097 x 1 takes only 16388 bytes.
    const struct {
        int width, height;
        bool loads;
    } cases[] = {{kMaxImageSide, 1, true}, {kMaxImageSide + 1, 1, false}, {1, kMaxImageSide + 1, false}};
    for (const auto& c : cases) {
        const std::filesystem::path file = world.dataFolder() / "big.png";
        // The cast comes first so that the whole product is worked out in size_t and not in int.
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(c.width) * c.height * 4, 0xff);
        std::string error;
        // Writing has to succeed for the oversized images too, or there would be nothing for the
        // reader to refuse.
        ASSERT_TRUE(WritePngFile(file, c.width, c.height, pixels.data(), error)) << error;
        std::unique_ptr<Texture> texture = DecodeImageFile(file, error);
        EXPECT_EQ(texture != nullptr, c.loads) << c.width << "x" << c.height;
        if (!c.loads) {
            EXPECT_EQ(error, "is " + std::to_string(c.width) + " x " + std::to_string(c.height) +
                                 " pixels, larger than the 4096 x 4096 an image may be");
        }
    }
}

TEST_F(RenderTest, SpriteFilesLoadStrictly) {
    Sprite* checker = world->assets().Load<Sprite>("render/checker");
    EXPECT_EQ(checker->pixelSize(), Vector2(2, 2));
    // Two pixels across one world unit, so this sprite has 2 pixels per unit.
    EXPECT_EQ(checker->worldSize(), Vector2(1, 1));
    EXPECT_EQ(checker->pivot, Vector2(0, 0));
    Sprite* door = world->assets().Load<Sprite>("render/door");
    EXPECT_TRUE(door->isPlaceholder);
    EXPECT_EQ(door->pixelSize(), Vector2(100, 200));
    EXPECT_EQ(door->label, "Door");
    // The label is written on the placeholder: some pixels near the middle are not the fill colour.
    int lettered = 0;
    // Looks at the first byte of each of 80 * 40 = 3200 pixels; the comparison adds 1 where it
    // differs from the fill. The threshold of 20 asks for visible writing without tying the test
    // to the shape of the letters.
    for (int y = 80; y < 120; ++y)
        for (int x = 10; x < 90; ++x) lettered += door->texture->row(y)[x * 4] != 0x30;
    EXPECT_GT(lettered, 20);

    // The path names the spot inside the file. It is empty where there is no spot to name, as for
    // a key that is absent or a picture that can't be read.
    struct Case {
        const char* asset;
        const char* file;
        const char* path;
        const char* message;
    };
    const Case cases[] = {
        {"render/bad-color", "render/bad-color.sprite.json", "/color", "bad colour \"#12345\""},
        {"render/missing-image", "render/missing-image.sprite.json", "/image", "no image file \"render/nope.png\""},
        {"render/no-color", "render/no-color.sprite.json", "", "no placeholder \"color\""},
        {"render/extra-key", "render/extra-key.sprite.json", "/tint", "unknown key \"tint\""},
        {"render/broken", "render/broken.png", "", "is not a readable image"},
    };
    for (const Case& c : cases) {
        try {
            world->assets().Load(c.asset);
            ADD_FAILURE() << c.asset << " loaded";
        } catch (const AuthoredDataError& e) {
            // For a picture the file is the image itself, while the other cases name the sprite's
            // JSON file.
            EXPECT_EQ(e.file(), c.file);
            EXPECT_EQ(e.path(), c.path);
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
