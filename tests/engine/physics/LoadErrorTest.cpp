/*
 * Feeds deliberately broken scene objects to the scene loader and checks that each is refused with
 * an error naming the file and the JSON path of the bad value. The first test wraps small object
 * literals into a scene in memory and compares the start of the message; sound shapes must come
 * back with an empty message. The second goes through a fixture scene on disk and reads file and
 * path from the exception itself.
 */
#include <gtest/gtest.h>

#include "engine/assets/SceneBuilder.h"
#include "engine/core/World.h"
#include "engine/reflect/LoadContext.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Builds a one-object scene around `object`; the load error's message, or "" when it loads.
std::string LoadError(World& world, const std::string& object) {
    // The object becomes the only entry of the array, so every expected path begins with
    // /objects/0.
    nlohmann::json doc = nlohmann::json::parse(R"({"objects": [)" + object + "]}");
    SceneBuilder builder(world);
    try {
        builder.BuildScene(doc, "shapes.scene.json", world.activeScene());
        builder.Resolve();
    } catch (const AuthoredDataError& e) {
        // All cases share one World, so a failed build is closed with Abort before the next
        // builder starts. Activate is reached only when both BuildScene and Resolve got through
        // without throwing.
        builder.Abort();
        return e.what();
    }
    builder.Activate();
    return "";
}

TEST(PhysicsLoadErrorTest, BadShapesAndLayersFailTheLoadNamingFileAndPath) {
    TestWorld world;
    struct Case {
        const char* object;
        const char* error;  // expected start of the message
    };
    // The polygon cases fail for different reasons: the first lists three points but only two
    // distinct ones, the second has all its points on one line, and in the third the edge from
    // (0,0) to (2,2) crosses the edge from (2,0) to (0,1) at (2/3, 2/3).
    const Case cases[] = {
        {R"({"name": "a", "components": [{"type": "BoxCollider", "size": [0, 1]}]})",
         "shapes.scene.json: /objects/0/components/0/size: degenerate box size"},
        {R"({"name": "a", "components": [{"type": "CircleCollider", "radius": -1}]})",
         "shapes.scene.json: /objects/0/components/0/radius: degenerate circle radius"},
        {R"({"name": "a", "components": [{"type": "CapsuleCollider", "size": [1, 0]}]})",
         "shapes.scene.json: /objects/0/components/0/size: degenerate capsule size"},
        {R"({"name": "a", "components": [{"type": "PolygonCollider", "points": [[0, 0], [1, 0], [1, 0]]}]})",
         "shapes.scene.json: /objects/0/components/0/points: a polygon needs at least 3 distinct points"},
        {R"({"name": "a", "components": [{"type": "PolygonCollider", "points": [[0, 0], [1, 0], [2, 0]]}]})",
         "shapes.scene.json: /objects/0/components/0/points: degenerate polygon"},
        {R"({"name": "a", "components": [{"type": "PolygonCollider", "points": [[0, 0], [2, 2], [2, 0], [0, 1]]}]})",
         "shapes.scene.json: /objects/0/components/0/points: self-intersecting polygon"},
        {R"({"name": "a", "layer": "NoSuchLayer", "components": [{"type": "BoxCollider"}]})",
         "shapes.scene.json: /objects/0/layer: unknown layer"},
        {R"({"name": "a", "components": [{"type": "PhysicsPointerRaycaster", "eventMask": ["Default", "Nope"]}]})",
         "shapes.scene.json: /objects/0/components/0/eventMask/1: unknown layer"},
        {R"({"name": "a", "components": [{"type": "Body2D", "constraints": "FreezeSideways"}]})",
         "shapes.scene.json: /objects/0/components/0/constraints: unknown BodyConstraints"},
    };
    // Searching backwards from position 0 can match only at the very start, so 0 means the message
    // begins with the expected text. An object that loads yields "", which gives npos and fails
    // the case too.
    for (const Case& c : cases) EXPECT_EQ(LoadError(world.world(), c.object).rfind(c.error, 0), 0u) << c.object;
    // Sound shapes load: a concave polygon written clockwise with its first point repeated at the end.
    EXPECT_EQ(LoadError(world.world(), R"({"name": "ok", "components": [
        {"type": "PolygonCollider", "points": [[0, 0], [0, 2], [1, 1], [2, 2], [2, 0], [0, 0]]},
        {"type": "CapsuleCollider", "size": [2, 1], "direction": "Horizontal"}]})"), "");
}

TEST(PhysicsLoadErrorTest, ASceneFileWithABadPolygonIsNotLoaded) {
    TestWorld world;
    try {
        world.LoadFixtureScene("physics-bad-polygon");
        FAIL() << "loaded";
    } catch (const AuthoredDataError& e) {
        EXPECT_EQ(e.file(), "scenes/physics-bad-polygon.scene.json");
        // The collider is the second component of a nested child, so the path has to be built up
        // through children as well as objects.
        EXPECT_EQ(e.path(), "/objects/0/children/0/components/1/points");
    }
}

}  // namespace
