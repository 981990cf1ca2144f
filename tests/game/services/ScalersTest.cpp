// The five screen scalers against the ratios they promise.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameData.h"
#include "game/services/SpriteScaler.h"
#include "game/services/UIRectTransformScaler.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Checks the sizes and scales that the screen scalers give to the objects of services-scalers, and
// a sprite backdrop built by hand. Expected values are worked out from the holder's size or the
// camera's view, not copied from the scalers. Size and local scale are checked apart, since some
// scalers change the rectangle and others only its scale.
class ScalersTest : public ::testing::Test {
protected:
    ScalersTest() {
        world->assets().Adopt("resources/GameData", std::make_unique<game::GameData>());
        world.LoadFixtureScene("services-scalers");
    }
    static RectTransform& Rect(const char* name) {
        // Requires an active object of that name with a RectTransform; otherwise this dereferences
        // null.
        return *dynamic_cast<RectTransform*>(&GameObject::Find(name)->transform());
    }
    static Vector2 Size(const char* name) { return Rect(name).rect().size(); }

    TestWorld world;
};

TEST_F(ScalersTest, TheRectScalerSizesByHeightUpToTwoToOneAndByWidthBeyond) {
    struct Case {
        Vector2 parent;
        Vector2 size;
        bool byWidth;
    };
    // The image keeps a 1.5 ratio. At 1024 x 768 (1.33) the height leads: 768 * 1.5 = 1152 wide.
    // At 1600 x 640 (2.5) the width leads: 1600 / 1.5 is about 1067 high. Exactly 2 still goes by
    // height.
    const Case cases[] = {
        {{1280, 640}, {960, 640}, false},  // exactly 2:1
        {{1024, 768}, {1152, 768}, false},
        {{1600, 640}, {1600, 1600 / 1.5f}, true},
    };
    auto& scaler = *GameObject::Find("Wide Image")->GetComponent<game::UIRectTransformScaler>();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.parent.x << "x" << c.parent.y);
        Rect("Holder").SetSizeDelta(c.parent);
        // Switching the scaler off and on makes it measure the resized holder again.
        scaler.SetEnabled(false);
        scaler.SetEnabled(true);
        EXPECT_FLOAT_EQ(scaler.screenAspectRatio, c.parent.x / c.parent.y);
        EXPECT_EQ(scaler.scaleByWidth, c.byWidth);
        EXPECT_FLOAT_EQ(Size("Wide Image").x, c.size.x);
        EXPECT_FLOAT_EQ(Size("Wide Image").y, c.size.y);
    }
}

TEST_F(ScalersTest, TheFittersSizeFromTheHolderHeightAndTheScalerFollowsTheReferenceHeight) {
    // Holder 1280 x 640.
    EXPECT_FLOAT_EQ(Size("Square Image").x, 640 * 0.95f);
    EXPECT_FLOAT_EQ(Size("Square Image").y, 640 * 0.95f);
    EXPECT_FLOAT_EQ(Size("Picture").x, 640 * 0.75f);
    EXPECT_FLOAT_EQ(Size("Picture").y, 640);
    EXPECT_FLOAT_EQ(Size("Scroll View").x, 640 * 0.5f * 2);
    EXPECT_FLOAT_EQ(Size("Scroll View").y, 640 * 0.5f);
    // The sizes above are in place after the load, while the scale is read after a frame. It comes
    // to 640 / 720, about 0.89, against a reference height of 720.
    world.Step();
    for (const char* scaled : {"Wide Image", "Scroll View"}) {
        SCOPED_TRACE(scaled);
        EXPECT_FLOAT_EQ(Rect(scaled).localScale().x, 640.0f / 720);
        EXPECT_FLOAT_EQ(Rect(scaled).localScale().y, 640.0f / 720);
    }
    // The square fitter sets only the size, so its scale stays 1.
    EXPECT_FLOAT_EQ(Rect("Square Image").localScale().x, 1);
}

TEST_F(ScalersTest, TheSpriteScalerFillsTheCameraView) {
    GameObject* camera = GameObject::Create("Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<Camera>()->orthographicSize = 3;
    GameObject* back = GameObject::Create("Backdrop");
    // Kept inactive until the sprite is assigned, because the scaler does its work on activation
    // and needs both the sprite and the tagged camera by then.
    back->SetActive(false);
    back->AddComponent<SpriteRenderer>()->sprite = world->assets().Load<Sprite>("services/popup-success");
    back->AddComponent<game::SpriteScaler>();
    back->SetActive(true);
    const Vector2 sprite = world->assets().Load<Sprite>("services/popup-success")->worldSize();
    const float aspect = static_cast<float>(world->screenWidth()) / static_cast<float>(world->screenHeight());
    // An orthographic size of 3 is half the view's height, so the view is 6 units high and 6 *
    // aspect wide. A sprite 2 units high would get a vertical scale of 3. Each axis is scaled on
    // its own, so the sprite may be stretched.
    EXPECT_FLOAT_EQ(back->transform().localScale().x, 6 * aspect / sprite.x);
    EXPECT_FLOAT_EQ(back->transform().localScale().y, 6 / sprite.y);
}

}  // namespace
