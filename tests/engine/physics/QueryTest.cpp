/*
 * Runs point, circle and ray queries against a small fixed layout and checks who is found, in what
 * order and with what hit details. The fixture builds the objects and steps the world before each
 * test. The first test is a table of queries reduced to object names, so single results, lists and
 * misses compare alike; the second looks at the numbers in a hit and at how queries react to
 * disabling and moving a collider.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using namespace physics_test;
using testing_support::TestWorld;

namespace {

// Keeps the order of the results, which the cases below check as well as the contents.
std::vector<std::string> Names(const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs) out.push_back(c->gameObject().name);
    return out;
}

std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> out;
    for (const RaycastHit2D& h : hits) out.push_back(h.collider->gameObject().name);
    return out;
}

// A miss becomes an empty list, so a case expecting nothing is written as {}.
std::vector<std::string> Name(Collider* c) { return c ? std::vector<std::string>{c->gameObject().name} : std::vector<std::string>{}; }
std::vector<std::string> Name(const RaycastHit2D& h) { return h ? Name(h.collider) : std::vector<std::string>{}; }

class QueryTest : public ::testing::Test {
protected:
    // Along the x axis Zone covers -2 to 2, Solid -1 to 1, Hidden -0.5 to 0.5 and Far 4.5 to 5.5.
    // The expected results below follow from these spans.
    void SetUp() override {
        // In frame order: the trigger zone comes before the solid tap box it surrounds.
        MakeBox("Zone", {0, 0}, {4, 4}, true);
        MakeBox("Solid", {0, 0}, {2, 2}, false);
        MakeBox("Hidden", {0, 0}, {1, 1}, false)->layer = 2;  // "Ignore Raycast"
        GameObject* far = GameObject::Create("Far");
        far->layer = 4;
        far->transform().SetPosition({5, 0, 0});
        far->AddComponent<CircleCollider>()->radius = 0.5f;
        // The scale stretches the unit box to x from -1.5 to 1.5 while y stays within -10.5 to
        // -9.5, so the probe at x 1.2 hits and the one at y -10.8 misses.
        GameObject* scaled = MakeBox("Scaled", {0, -10}, {1, 1}, false);
        scaled->transform().SetLocalScale({3, 1, 1});
        world.Step(2);
    }
    TestWorld world;
};

TEST_F(QueryTest, QueriesFollowMasksHitTriggersAndStartsInsideAndOrderTies) {
    // A mask holds one bit per layer number, so bit 4 selects Far alone.
    const LayerMask everything = LayerMask::Everything(), farOnly{1u << 4};
    struct Case {
        const char* name;
        std::function<std::vector<std::string>()> query;
        std::vector<std::string> expected;
    };
    // From x -10 the ray meets Zone after 8 units, Solid after 9 and Far after 14.5; a length of 5
    // ends at x -5, before any of them. Started at the origin, it has both Solid and Zone at
    // distance 0, and the tie goes to the solid one. The circle at x 3.5 spans 2.3 to 4.7, clear
    // of Zone but into Far; the one at y 3 reaches down to 1.5, into Zone but not Solid.
    const Case cases[] = {
        {"a point in a tap box and its zone finds the solid box first",
         [] { return Name(Physics2D::OverlapPoint({0, 0})); }, {"Solid"}},
        {"all of them: solid before trigger, then frame order; Ignore Raycast left out by default",
         [] { return Names(Physics2D::OverlapPointAll({0, 0})); }, {"Solid", "Zone"}},
        {"every layer", [&] { return Names(Physics2D::OverlapPointAll({0, 0}, everything)); }, {"Solid", "Hidden", "Zone"}},
        {"only the zone", [] { return Name(Physics2D::OverlapPoint({1.5f, 0})); }, {"Zone"}},
        {"nothing", [] { return Name(Physics2D::OverlapPoint({3, 3})); }, {}},
        {"the zero-length ray is the point query", [] { return Name(Physics2D::Raycast({0.5f, 0.5f}, {0, 0}, 0)); }, {"Solid"}},
        {"a ray starting inside hits where it starts", [] { return Names(Physics2D::RaycastAll({0, 0}, {1, 0})); },
         {"Solid", "Zone", "Far"}},
        {"a ray from outside, by distance", [] { return Names(Physics2D::RaycastAll({-10, 0}, {1, 0})); },
         {"Zone", "Solid", "Far"}},
        {"a ray against one layer", [&] { return Name(Physics2D::Raycast({-10, 0}, {1, 0}, 100, farOnly)); }, {"Far"}},
        {"a ray too short", [] { return Name(Physics2D::Raycast({-10, 0}, {1, 0}, 5)); }, {}},
        {"a circle touching only the far one", [] { return Names(Physics2D::OverlapCircleAll({3.5f, 0}, 1.2f)); }, {"Far"}},
        {"a circle reaching the zone's edge", [] { return Name(Physics2D::OverlapCircle({0, 3}, 1.5f)); }, {"Zone"}},
        {"a box scaled three times wide", [] { return Name(Physics2D::OverlapPoint({1.2f, -10})); }, {"Scaled"}},
        {"but not taller", [] { return Name(Physics2D::OverlapPoint({0, -10.8f})); }, {}},
    };
    // Queries are stored as functions and run only here, one after another, so each failure is
    // reported with its own case name.
    for (const Case& c : cases) EXPECT_EQ(c.query(), c.expected) << c.name;
}

TEST_F(QueryTest, HitsReportPointNormalAndDistanceAndFollowEnabling) {
    // The direction has length 2 on purpose: distance must still come out in world units, 14.5
    // from x -10 to Far's edge at 4.5, and fraction is that distance over the maximum of 100.
    RaycastHit2D hit = Physics2D::Raycast({-10, 0}, {2, 0}, 100, LayerMask{1u << 4});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 14.5f, 1e-3);
    EXPECT_NEAR(hit.fraction, 0.145f, 1e-4);
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-3);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4);
    // Starting inside Solid there is no surface to report, so the hit is the start point itself at
    // distance 0, with a normal facing back against the ray.
    RaycastHit2D inside = Physics2D::Raycast({0.2f, 0}, {0, 1});
    EXPECT_EQ(inside.distance, 0);
    EXPECT_EQ(inside.point, Vector2(0.2f, 0));
    EXPECT_EQ(inside.normal, Vector2(0, -1));

    // A collider switched off is gone from queries at once; back on, it is there at once.
    Collider* solid = Physics2D::OverlapPoint({0, 0});
    solid->SetEnabled(false);
    EXPECT_EQ(Name(Physics2D::OverlapPoint({0, 0})), std::vector<std::string>{"Zone"});
    solid->SetEnabled(true);
    // Compares the pointer, not just the name: switching off and on must bring back the same
    // collider, without a step in between.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), solid);
    // Moved by its transform: found where the next step puts it.
    solid->transform().SetPosition({20, 0, 0});
    world.Step(2);
    EXPECT_EQ(Physics2D::OverlapPoint({20, 0}), solid);
}

}  // namespace
