/*
 * Builds small scenes of boxes, capsules and polygons, steps the world and checks which contact
 * callbacks arrive. The recorders on the objects write lines such as "A.TriggerEnter:B" into one
 * shared log, Heard(), and the tests count or compare those lines. Contacts are found during fixed
 * steps, so each change to a scene has to be followed by stepping before the log is read. The log
 * is cleared between phases, so that a count covers only what happened since. Calls through world.
 * advance by frames of the test's own length, while world->Step takes a length in seconds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider.h"
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using namespace physics_test;
using testing_support::TestWorld;

namespace {

// Counts the fixed steps it sees.
class FixedStepCounter : public Component {
public:
    // Gives the stay tests a count of fixed steps to compare with, since a frame may hold none,
    // one or several of them.
    int steps = 0;
    void OnFixedStep() override { ++steps; }
};

class ContactRulesTest : public ::testing::Test {
protected:
    // The log outlives a single test, so lines left by an earlier one would spoil the counts.
    void SetUp() override { Heard().clear(); }
    TestWorld world;
};

const char* Name(Kind k) { return k == Kind::Static ? "static" : k == Kind::Kinematic ? "kinematic" : "dynamic"; }

TEST_F(ContactRulesTest, WhichCallbacksFireForEachPairOfBodyTypesAndTriggers) {
    enum class Expect { None, Trigger, Collision };
    struct Case {
        Kind a;
        bool aTrigger;
        Kind b;
        bool bTrigger;
        Expect expect;
    };
    // The rule behind the table: two static bodies never report, one trigger flag on either side
    // is enough to make the pair a trigger, and two solid shapes collide if at least one of them
    // is not static.
    const Case cases[] = {
        {Kind::Static, false, Kind::Static, false, Expect::None},
        {Kind::Static, true, Kind::Static, true, Expect::None},
        {Kind::Static, true, Kind::Kinematic, false, Expect::Trigger},
        {Kind::Static, false, Kind::Kinematic, false, Expect::Collision},
        {Kind::Static, true, Kind::Dynamic, false, Expect::Trigger},
        {Kind::Static, false, Kind::Dynamic, false, Expect::Collision},
        {Kind::Kinematic, true, Kind::Kinematic, false, Expect::Trigger},
        {Kind::Kinematic, false, Kind::Kinematic, false, Expect::Collision},
        {Kind::Kinematic, false, Kind::Dynamic, true, Expect::Trigger},
        {Kind::Kinematic, false, Kind::Dynamic, false, Expect::Collision},
        {Kind::Dynamic, true, Kind::Dynamic, true, Expect::Trigger},
        {Kind::Dynamic, false, Kind::Dynamic, false, Expect::Collision},
    };
    float x = 0;
    for (const Case& c : cases) {
        std::string label = std::string(Name(c.a)) + (c.aTrigger ? " trigger" : " solid") + " / " + Name(c.b) +
                            (c.bTrigger ? " trigger" : " solid");
        SCOPED_TRACE(label);
        Heard().clear();
        x += 100;  // each case far from the others
        GameObject* a = MakeBox("A", {x, 0}, {1, 1}, c.aTrigger, c.a);
        // Half a unit apart with boxes one unit wide, the two overlap from the start, and a solid
        // pair has a clear direction in which to push apart.
        GameObject* b = MakeBox("B", {x + 0.5f, 0}, {1, 1}, c.bTrigger, c.b);
        world.Step(2);  // at least one fixed step
        std::vector<std::string> entered;
        // Stays may already have been logged by now, so only the enter lines are compared.
        for (const auto& l : Heard())
            if (l.find("Enter") != std::string::npos) entered.push_back(l);
        switch (c.expect) {
            case Expect::None: EXPECT_TRUE(entered.empty()); break;
            case Expect::Trigger:
                // The comparison also fixes the order: A, which was created first, hears before B.
                EXPECT_EQ(entered, (std::vector<std::string>{"A.TriggerEnter:B", "B.TriggerEnter:A"}));
                break;
            case Expect::Collision:
                EXPECT_EQ(entered, (std::vector<std::string>{"A.CollisionEnter:B", "B.CollisionEnter:A"}));
                break;
        }
        // Solid contacts push only dynamic bodies.
        if (c.expect == Expect::Collision) {
            // Each side has to have moved exactly when it is dynamic. Exact comparison works
            // because these positions are whole or half numbers that a float holds precisely, so
            // even a tiny push on a static or kinematic body would show.
            EXPECT_EQ(a->transform().position().x != x, c.a == Kind::Dynamic);
            EXPECT_EQ(b->transform().position().x != x + 0.5f, c.b == Kind::Dynamic);
        }
        // Moving one away ends the contact with an exit on both sides.
        Heard().clear();
        // 50 units is far from A and also from the place of the next case, 100 units on.
        b->transform().SetPosition({x + 50, 0, 0});
        world.Step(2);
        if (c.expect != Expect::None) {
            const char* hook = c.expect == Expect::Trigger ? "TriggerExit" : "CollisionExit";
            EXPECT_EQ(Count(std::string("A.") + hook + ":B"), 1);
            EXPECT_EQ(Count(std::string("B.") + hook + ":A"), 1);
        }
        Destroy(a);
        Destroy(b);
        // Destroyed objects stay until the end of the frame, so one more frame clears them before
        // the next case begins.
        world.Step();
    }
}

TEST_F(ContactRulesTest, StayFiresOncePerFixedStepAlsoOverALongFrame) {
    MakeBox("Zone", {0, 0}, {4, 4}, true);
    GameObject* hero = MakeBox("Hero", {0, 0}, {1, 1}, true, Kind::Kinematic);
    auto* counter = hero->AddComponent<FixedStepCounter>();
    // Waits for the enter first, so that the counts below start in the middle of a lasting contact
    // and hold stays only.
    ASSERT_TRUE(world.RunUntil([] { return Count("Hero.TriggerEnter:Zone") == 1; }, 1));
    Heard().clear();
    counter->steps = 0;
    // At 0.02 s per fixed step, 0.1 s makes five. A stay sent once per frame would be counted once
    // here.
    world->Step(0.1);  // five fixed steps in one frame
    EXPECT_EQ(counter->steps, 5);
    EXPECT_EQ(Count("Hero.TriggerStay:Zone"), 5);
    EXPECT_EQ(Count("Zone.TriggerStay:Hero"), 5);
    Heard().clear();
    counter->steps = 0;
    world.StepSeconds(1);
    // Compared with the counter and not with a fixed number, since how many steps fall into the
    // second depends on how the frames line up.
    EXPECT_EQ(Count("Hero.TriggerStay:Zone"), counter->steps);
    // Two lines per step, one for each side; an extra enter or exit would make the log longer.
    EXPECT_EQ(Heard().size(), 2u * static_cast<std::size_t>(counter->steps));  // stays only
}

// Each case breaks off a contact without moving anything. The hero has to get its exit in each of
// them, and the contact has to come back if its cause is undone.
TEST_F(ContactRulesTest, LeavingWhileOverlappingGivesExitsOnDisableDeactivationAndDestruction) {
    enum class End { DisableCollider, DeactivateObject, DestroyObject, DisableBody };
    struct Case {
        const char* name;
        End end;
        // An inactive or destroyed object gets no callbacks, so the zone hears its own exit only
        // when just a component was switched off.
        bool zoneHears;  // the zone's own object is still active
    };
    const Case cases[] = {
        {"disable the zone's collider", End::DisableCollider, true},
        {"deactivate the zone", End::DeactivateObject, false},
        {"destroy the zone", End::DestroyObject, false},
        {"disable the hero's body", End::DisableBody, true},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Heard().clear();
        x += 100;
        GameObject* zone = MakeBox("Zone", {x, 0}, {4, 4}, true);
        GameObject* hero = MakeBox("Hero", {x, 0}, {1, 1}, false, Kind::Kinematic);
        world.Step(2);
        ASSERT_EQ(Count("Hero.TriggerEnter:Zone"), 1);
        Heard().clear();
        // The first three ways act on the zone and the last on the hero, so the exit has to come
        // whichever side drops out.
        switch (c.end) {
            case End::DisableCollider: zone->GetComponent<BoxCollider>()->SetEnabled(false); break;
            case End::DeactivateObject: zone->SetActive(false); break;
            case End::DestroyObject: Destroy(zone); break;
            case End::DisableBody: hero->GetComponent<Body2D>()->SetEnabled(false); break;
        }
        world.Step(3);
        EXPECT_EQ(Count("Hero.TriggerExit:Zone"), 1);
        EXPECT_EQ(Count("Zone.TriggerExit:Hero"), c.zoneHears ? 1 : 0);
        // Nothing more of the pair after its exit (a destroyed zone still
        // stays until the end of the frame it was destroyed in).
        auto exitAt = std::find(Heard().begin(), Heard().end(), "Hero.TriggerExit:Zone");
        // Searches from the exit line onward, because stays logged before the exit are legitimate.
        EXPECT_EQ(std::find(exitAt, Heard().end(), "Hero.TriggerStay:Zone"), Heard().end());
        // Switched back on while still overlapping: a fresh enter.
        Heard().clear();
        if (c.end == End::DisableCollider) zone->GetComponent<BoxCollider>()->SetEnabled(true);
        if (c.end == End::DeactivateObject) zone->SetActive(true);
        if (c.end == End::DisableBody) hero->GetComponent<Body2D>()->SetEnabled(true);
        world.Step(3);
        // A destroyed zone cannot be switched back on, so that case expects no second enter.
        EXPECT_EQ(Count("Hero.TriggerEnter:Zone"), c.end == End::DestroyObject ? 0 : 1);
        Destroy(hero);
        // In the destruction case the zone is already gone and must not be touched again.
        if (c.end != End::DestroyObject) Destroy(zone);
        world.Step();
    }
}

TEST_F(ContactRulesTest, AKinematicHeroWalkingThroughAZoneGetsOneEnterAndOneExit) {
    // Has to come before the scene is loaded, so that the recorders named in the scene file can be
    // created.
    world->registry().Add<ContactRecorder>("ContactRecorder");
    world.LoadFixtureScene("physics-walk");
    GameObject* hero = GameObject::Find("Hero");
    ASSERT_NE(hero, nullptr);
    // Walk by the transform, as the hero controller does, 3 units per second.
    while (hero->transform().position().x < 6) {
        // Scaling by the frame time keeps the pace at 3 units per second whatever the frame length
        // is.
        hero->transform().Translate({3 * static_cast<float>(world.frameTime()), 0, 0});
        world.Step();
    }
    world.Step(2);
    for (const char* line : {"Hero.TriggerEnter:Zone", "Zone.TriggerEnter:Hero", "Hero.TriggerExit:Zone", "Zone.TriggerExit:Hero"})
        EXPECT_EQ(Count(line), 1) << line;
    // A loose lower bound: the exact number of stays depends on the zone's width and on the step
    // length.
    EXPECT_GT(Count("Hero.TriggerStay:Zone"), 10);
}

// Kinematic pairs are found along x from one step's order to the next: two
// walkers that pass each other inside a zone, one of them turning round there
// (its shape rebuilt), and a ledge above them that overlaps them along x only.
TEST_F(ContactRulesTest, KinematicWalkersPassingEachOtherInAZoneMeetOnceAndTurningKeepsTheirContacts) {
    // The zone covers x from -2 to 2. The ledge covers x from -10 to 10 but lies at y 4.5 to 5.5,
    // clear of the walkers, so a search that compared x alone would report it.
    MakeBox("Zone", {0, 0}, {4, 2}, true);
    MakeBox("Ledge", {0, 5}, {20, 1}, true);
    GameObject* left = MakeBox("Left", {-6, 0}, {1, 1}, true, Kind::Kinematic);
    GameObject* right = MakeBox("Right", {6, 0}, {1, 1}, true, Kind::Kinematic);
    bool turned = false;
    while (left->transform().position().x < 6) {
        const float step = 3 * static_cast<float>(world.frameTime());
        left->transform().Translate({step, 0, 0});
        right->transform().Translate({-step, 0, 0});
        // Past x = 1 the walkers have already parted, with centres more than 2 units apart, but
        // Left is still in the zone. Mirroring it there rebuilds its shape during a live contact,
        // which must give neither an exit nor a second enter.
        if (!turned && left->transform().position().x > 1) {
            left->transform().SetLocalScale({-1, 1, 1});
            turned = true;
        }
        world.Step();
    }
    world.Step(2);
    // The pair strings serve as printf formats with the hook filled in: six directed pairs times
    // two hooks make twelve lines, each expected exactly once.
    for (const char* pair : {"Left.%s:Right", "Right.%s:Left", "Left.%s:Zone", "Zone.%s:Left", "Right.%s:Zone", "Zone.%s:Right"})
        for (const char* hook : {"TriggerEnter", "TriggerExit"}) {
            char line[64];
            std::snprintf(line, sizeof line, pair, hook);
            EXPECT_EQ(Count(line), 1) << line;
        }
    // The whole log is searched, so a brief false contact with the ledge at any moment fails the
    // test.
    for (const std::string& line : Heard()) EXPECT_EQ(line.find("Ledge"), std::string::npos) << line;
}

TEST_F(ContactRulesTest, AFallingBodyLandsOnStaticGroundAndGetsCollisionEnter) {
    MakeBox("Ground", {0, 0}, {10, 1}, false);
    // The ground's top is at 0.5 and the box's underside starts at 2.5, so it falls 2 units before
    // it lands.
    GameObject* box = MakeBox("Box", {0, 3}, {1, 1}, false, Kind::Dynamic);
    box->GetComponent<Body2D>()->gravityScale = 1;
    ASSERT_TRUE(world.RunUntil([] { return Count("Box.CollisionEnter:Ground") == 1; }, 3));
    // The recorder keeps the details of its latest collision, which the log lines do not carry.
    const Collision& hit = box->GetComponent<ContactRecorder>()->last;
    EXPECT_EQ(hit.body, nullptr);  // the ground is static
    // Positive although the box falls, because the velocity is that of the other body relative to
    // this one: 0 - (-v) = v. It has to be taken before the impact stops the box.
    EXPECT_GT(hit.relativeVelocity.y, 5);  // about sqrt(2 g 2): it was falling at the moment of contact
    ASSERT_GT(hit.contactCount(), 0);
    EXPECT_NEAR(hit.contacts[0].normal.y, 1, 1e-4);  // from the ground toward the box
    // The contact lies on the ground's upper face, half a unit above its centre.
    EXPECT_NEAR(hit.contacts[0].point.y, 0.5f, 0.05f);
    EXPECT_EQ(Count("Ground.CollisionEnter:Box"), 1);
    world.StepSeconds(1);
    // Half the ground's height plus half the box's gives a resting centre at 1.
    EXPECT_NEAR(box->transform().position().y, 1, 0.02);  // resting on top
    EXPECT_NEAR(box->GetComponent<Body2D>()->velocity.y, 0, 0.05);
    // A resting box must not flicker in and out of contact while the solver settles it.
    EXPECT_EQ(Count("Box.CollisionExit:Ground"), 0);
}

// The push goes one way only: the crate has to give way while the pusher moves on as if nothing
// were there.
TEST_F(ContactRulesTest, AKinematicBodyMovingByVelocityPushesADynamicOneAndKeepsItsOwnPace) {
    GameObject* pusher = MakeBox("Pusher", {-3, 0}, {1, 1}, false, Kind::Kinematic);
    pusher->GetComponent<Body2D>()->velocity = {2, 0};
    GameObject* crate = MakeBox("Crate", {0, 0}, {1, 1}, false, Kind::Dynamic);
    for (int frame = 0; frame < 6; ++frame) world->Step(1.0 / 3.0);  // long frames: 100 fixed steps, 2 s
    // From -3 at 2 units per second for 2 seconds, the pusher ends at 1 despite the crate in its
    // path.
    EXPECT_NEAR(pusher->transform().position().x, 1, 1e-3);
    EXPECT_EQ(pusher->GetComponent<Body2D>()->velocity, Vector2(2, 0));
    // The pusher's front face ends at 1.5, so a crate just touching it is centred at 2; the bound
    // leaves room for a slight overlap.
    EXPECT_GT(crate->transform().position().x, 1.9f);  // pushed ahead of it
    EXPECT_EQ(Count("Crate.CollisionEnter:Pusher"), 1);
}

// Shapes made of several parts have to count as one collider: a body passing from part to part
// gets one enter and one exit, not one for each part.
TEST_F(ContactRulesTest, CapsulesAndLargeConcavePolygonsReportAsOneCollider) {
    GameObject* capsule = GameObject::Create("Capsule");
    auto* cap = capsule->AddComponent<CapsuleCollider>();
    cap->size = {1, 3};
    cap->isTrigger = true;
    capsule->AddComponent<ContactRecorder>();
    // A comb: concave, 12 points, so several convex pieces.
    GameObject* comb = GameObject::Create("Comb");
    comb->transform().SetPosition({0, -10, 0});
    auto* poly = comb->AddComponent<PolygonCollider>();
    // A bar from y 0 to 1 with three teeth up to 2, at x -3 to -2, -1 to 1 and 2 to 3. Placed at y
    // -10, the bar fills -10 to -9 and the teeth reach up to -8.
    poly->points = {{-3, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {-1, 2}, {-1, 1}, {-2, 1}, {-2, 2}, {-3, 2}};
    poly->isTrigger = true;
    comb->AddComponent<ContactRecorder>();
    // Walker passes through the capsule at y 0. Crawler runs along the comb's bar at y -9.5,
    // crossing its whole width below the teeth.
    for (auto [name, y] : {std::pair{"Walker", 0.0f}, std::pair{"Crawler", -9.5f}}) {
        GameObject* walker = MakeBox(name, {-6, y}, {0.5f, 0.5f}, false, Kind::Kinematic);
        walker->GetComponent<Body2D>()->velocity = {6, 0};
    }
    // At 6 units per second both travel 13.2 units, from x -6 to 7.2, which is beyond the far side
    // of either shape.
    world.StepSeconds(2.2);
    EXPECT_EQ(Count("Walker.TriggerEnter:Capsule"), 1);
    EXPECT_EQ(Count("Walker.TriggerExit:Capsule"), 1);
    EXPECT_EQ(Count("Crawler.TriggerEnter:Comb"), 1);
    EXPECT_EQ(Count("Crawler.TriggerExit:Comb"), 1);
    // The comb's teeth have gaps: a point between them is outside it.
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, -8.5f}), nullptr);
    // Local point (0, 1.5) lies in the middle tooth, and the query returns the polygon collider
    // itself rather than one of its pieces.
    EXPECT_EQ(Physics2D::OverlapPoint({0, -8.5f}), poly);
}

TEST_F(ContactRulesTest, ACollidersContactsReachItsBodysObjectAndCanvasCollidersMeetOnlyEachOther) {
    // A collider on a child moves with the body on its parent; both objects hear.
    GameObject* hero = GameObject::Create("Hero");
    hero->AddComponent<Body2D>()->isKinematic = true;
    hero->AddComponent<ContactRecorder>();
    // Feet gets no body of its own, so the parent's body is the one its collider attaches to.
    GameObject* feet = MakeBox("Feet", {0, 0}, {1, 1}, true);
    feet->transform().SetParent(&hero->transform());
    MakeBox("Zone", {5, 0}, {1, 1}, true);
    world.Step(2);
    // Only the parent is moved; the child's collider has to follow it to reach the zone at x 5.
    hero->transform().SetPosition({5, 0, 0});
    world.Step(2);
    EXPECT_EQ(Count("Feet.TriggerEnter:Zone"), 1);
    EXPECT_EQ(Count("Hero.TriggerEnter:Zone"), 1);
    EXPECT_EQ(feet->GetComponent<Collider>()->attachedBody(), hero->GetComponent<Body2D>());

    // Clears the hero away before the canvas rule changes, so that it takes no part in the second
    // half.
    Destroy(hero);
    world.Step();

    // Objects named "ui..." stand under a canvas here.
    world->Module<PhysicsWorld>()->SetCanvasSpaceTest(
        [](const GameObject& o) { return o.name.rfind("ui", 0) == 0; });
    Heard().clear();
    // The three boxes share one centre. By the pair rules WorldThing would trigger with the slot
    // and collide with the icon, so its silence comes from the canvas separation alone.
    MakeBox("uiSlot", {100, 100}, {50, 50}, true);
    MakeBox("uiIcon", {100, 100}, {20, 20}, false, Kind::Kinematic);
    MakeBox("WorldThing", {100, 100}, {20, 20}, false, Kind::Kinematic);
    world.Step(2);
    // Compares the entire log, so any line that names WorldThing fails it.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"uiSlot.TriggerEnter:uiIcon", "uiIcon.TriggerEnter:uiSlot"}));
    ASSERT_NE(Physics2D::OverlapPoint({100, 100}), nullptr);
    // The point lies inside the two canvas colliders as well, yet the query has to return the
    // world one.
    EXPECT_EQ(Physics2D::OverlapPoint({100, 100})->gameObject().name, "WorldThing");
}

}  // namespace
