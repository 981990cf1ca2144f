/*
 * Checks that the camera's conversions between world, screen and viewport undo each other and
 * agree with CameraView, which places points for drawing. Each case builds a world with one main
 * camera, tests points with known answers, then sends others there and back.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

TEST(CameraConversions, RoundTripAtSeveralSizesAndScreens) {
    struct Case {
        int width, height;
        // Half the height of the view in world units; the width follows from the screen's shape.
        // For 1280 x 720 and size 5 the view reaches 5 up and 5 * 1280 / 720 = 8.89 sideways from
        // its centre.
        float size;
        Vector3 position;
    };
    const Case cases[] = {
        {1280, 720, 5, {0, 0, -10}},
        {1920, 1080, 3.5f, {12.5f, -4, -10}},
        {800, 600, 10, {-100, 20, -10}},
        {720, 1280, 5, {1, 1, -10}},
    };
    for (const Case& c : cases) {
        TestWorld world;
        world->SetScreenSize(c.width, c.height);
        GameObject* o = GameObject::Create("Camera");
        // Camera::Main finds the camera by this tag.
        o->tag = "MainCamera";
        o->transform().SetPosition(c.position);
        Camera* camera = o->AddComponent<Camera>();
        camera->orthographicSize = c.size;
        ASSERT_EQ(Camera::Main(), camera);
        // Floats keep w / h from being cut to a whole number: 1280 / 720 would become 1.
        const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
        // The screen's centre and corners.
        EXPECT_EQ(Vector2(camera->ScreenToWorldPoint({w / 2, h / 2, 0})), Vector2(c.position));
        EXPECT_EQ(Vector2(camera->ScreenToWorldPoint({0, 0, 0})),
                  Vector2(c.position) - Vector2(c.size * w / h, c.size));
        EXPECT_EQ(Vector2(camera->WorldToViewportPoint(c.position + Vector3(c.size * w / h, c.size, 0))), Vector2(1, 1));
        CameraView view = CameraView::Of(*camera, c.width, c.height);
        // Points outside the view must convert too: in the first case y = -7.5 lies below the
        // bottom edge at -5 and gives screen y -180. The last point adds 10 to the camera's z of
        // -10, which puts it at z 0.
        for (Vector3 p : {Vector3{0, 0, 0}, Vector3{3.25f, -7.5f, 0}, c.position + Vector3(1, 2, 10)}) {
            Vector3 screen = camera->WorldToScreenPoint(p);
            Vector3 back = camera->ScreenToWorldPoint(screen);
            EXPECT_NEAR(back.x, p.x, 1e-3) << c.width << "x" << c.height;
            EXPECT_NEAR(back.y, p.y, 1e-3);
            Vector3 viaViewport = camera->ViewportToWorldPoint(camera->WorldToViewportPoint(p));
            EXPECT_NEAR(viaViewport.x, p.x, 1e-3);
            EXPECT_NEAR(viaViewport.y, p.y, 1e-3);
            // The drawing maps the same point to the same pixel, rows counted from the top.
            Vector2 raster = view.ToRaster(p);
            EXPECT_NEAR(raster.x, screen.x, 1e-2);
            // Screen y counts up from the bottom, so that same -180 becomes raster row 720 + 180 =
            // 900.
            EXPECT_NEAR(raster.y, h - screen.y, 1e-2);
        }
    }
}
