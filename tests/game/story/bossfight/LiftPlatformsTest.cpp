// The arena's two linked lift platforms: when a ride is refused, and how a
// ride ends the same whatever the frames.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Color.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/RovadControllerBossFight.h"
#include "game/core/GameEventManager.h"
#include "game/player/PlayerController.h"
#include "game/story/bossfight/PlatformPostAction.h"
#include "tests/game/story/bossfight/BossWayInWorld.h"

using namespace boss_way_in_test;

namespace {

// Where the two platforms stand; the distances in the cases below are measured from these.
constexpr float kLeftX = -7.5f;
constexpr float kRightX = 7.5f;

// The lift, the hero and the world in one place. It refers to the world without owning it, so it
// must not outlive it. w has to stay the first member, since the initialisers after it use it.
struct Lifts {
    BossWayInWorld& w;
    game::PlatformPostAction& lifts = w.On<game::PlatformPostAction>("Lift Platforms");
    game::PlayerController& hero = w.On<game::PlayerController>("Zedid");
    float LeftY() { return w.Y("Left Lift Platform"); }
    float RightY() { return w.Y("Right Lift Platform"); }
    // True from the start of a ride until the rest after it ends, not just while the platforms
    // move.
    bool Riding() { return !lifts.canUse; }
};

// Checks each reason for refusal on its own, with pairs of cases just on and just off the two
// distance limits. At exactly Rovad's range or exactly 3 units from a platform the ride is
// refused; at 1.01 and 2.99 it goes.
TEST(LiftPlatforms, ARideIsRefusedNearRovadInTheModalStateWhileRestingOrAwayFromBoth) {
    struct Case {
        const char* what;
        float heroX;
        float rovadFromHero;  // along x; 0 with no Rovad near
        bool modal, canUse;
        bool rides;
    };
    const Case cases[] = {
        {"Rovad exactly at his grab range", kLeftX, 1, false, true, false},
        {"Rovad just beyond it", kLeftX, 1.01f, false, true, true},
        {"the modal state raised", kLeftX, 0, true, true, false},
        {"resting after a ride", kLeftX, 0, false, false, false},
        {"3 units from the left one", kLeftX + 3, 0, false, true, false},
        {"3 units from the right one", kRightX - 3, 0, false, true, false},
        {"just within 3 of the right one", kRightX - 2.99f, 0, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With the fight's set-up saved the scene brings Rovad in, which the distance cases need.
        BossWayInWorld w("Boss Fight", {kFightSetUpFlag});
        // Lets the scene's fade-in finish and lower the modal state, which would otherwise refuse
        // every ride.
        w.StepSeconds(2);
        Lifts l{w};
        auto& rovad = w.On<game::RovadControllerBossFight>("Rovad");
        // Fixed at 1 so that the cases at 1 and 1.01 fall on either side of it.
        rovad.targetKillDistance = 1;
        l.hero.transform().SetPosition({c.heroX, 0, 0});
        // Zero parks him at x = 20, at least 15 units from every hero position used here, so only
        // the case's own reason can refuse the ride.
        rovad.transform().SetPosition({c.rovadFromHero > 0 ? c.heroX + c.rovadFromHero : 20, 0, 0});
        if (c.modal) game::GameEventManager::OnIsOnCanvas();
        l.lifts.canUse = c.canUse;
        // Kept because the modal case starts with the state already raised; a refusal must leave
        // it as it was, not lower it.
        const bool modalBefore = w.data->isOnCanvas;

        l.lifts.DoAction();
        // In the resting case canUse is false from the start and Riding() would read true, so it
        // is masked out here.
        EXPECT_EQ(l.Riding() && c.canUse, c.rides);
        // A refusal must change nothing: the hero stays free and unparented, and both platforms
        // stay down.
        if (!c.rides) {
            EXPECT_EQ(l.lifts.canUse, c.canUse);
            EXPECT_TRUE(l.hero.enabled());
            EXPECT_EQ(w.data->isOnCanvas, modalBefore);
            EXPECT_EQ(l.hero.transform().parent(), nullptr);
            EXPECT_TRUE(l.lifts.isDown);
            EXPECT_FLOAT_EQ(l.LeftY(), 0);
            EXPECT_FLOAT_EQ(l.RightY(), 0);
        } else {
            EXPECT_FALSE(l.hero.enabled());
            EXPECT_TRUE(w.data->isOnCanvas);
        }
    }
}

// The hero's tap reaches an interaction through a solid box only: a
// platform with no more than its zone could never be ridden.
TEST(LiftPlatforms, ATapOnEitherPlatformWithTheHeroBesideItRidesIt) {
    for (const char* platform : {"Left Lift Platform", "Right Lift Platform"}) {
        SCOPED_TRACE(platform);
        BossWayInWorld w("Boss Fight");
        w.StepSeconds(2);
        Lifts l{w};
        const float x = w.X(platform);
        // One unit towards the middle of the arena, x = -6.5 or 6.5, within reach of the tapped
        // platform only.
        l.hero.transform().SetPosition({x > 0 ? x - 1 : x + 1, 0, 0});
        w.StepSeconds(0.2);
        w.Tap(platform);
        w.Step();
        EXPECT_TRUE(l.Riding());
        ASSERT_NE(l.hero.transform().parent(), nullptr);
        EXPECT_EQ(&l.hero.transform().parent()->gameObject(), &w.Object(platform));
    }
}

TEST(LiftPlatforms, WithBothNearTheLeftOneIsRidden) {
    BossWayInWorld w("Boss Fight");
    w.StepSeconds(2);
    Lifts l{w};
    // Puts the right platform at -5.5 and the hero at -6.5, one unit from each, so distance cannot
    // decide and the left one must win.
    w.Object("Right Lift Platform").transform().SetPosition({kLeftX + 2, 0, 0});
    l.hero.transform().SetPosition({kLeftX + 1, 0, 0});
    l.lifts.DoAction();
    ASSERT_NE(l.hero.transform().parent(), nullptr);
    EXPECT_EQ(&l.hero.transform().parent()->gameObject(), &w.Object("Left Lift Platform"));
    // The ride also moves him from -6.5 to the platform's centre.
    EXPECT_FLOAT_EQ(l.hero.transform().position().x, kLeftX);
}

// Up and back down: both platforms end at the exact floor heights, the
// hero stands on the floor he rode to within its bounds, and the lights
// are out for the ride and the rest after it, about 3 s.
TEST(LiftPlatforms, ARideEndsTheSameAtAnyFrameRateAndWithAHitch) {
    struct Case {
        double frame;
        bool hitch;
    };
    const Case cases[] = {{1.0 / 20, false}, {1.0 / 60, false}, {1.0 / 144, false}, {1.0 / 60, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame << (c.hitch ? " with a hitch" : ""));
        BossWayInWorld w("Boss Fight", {}, c.frame);
        w.StepSeconds(2);
        Lifts l{w};
        auto& lamp = w.On<engine::Light2D>("Lamp Light");
        l.hero.transform().SetPosition({kLeftX, 0, 0});
        const double start = engine::Time::timeAsDouble();
        l.lifts.DoAction();
        w.Step();
        EXPECT_EQ(lamp.color, l.lifts.offColor);
        EXPECT_EQ(lamp.transform().parent()->gameObject().GetComponent<engine::SpriteRenderer>()->color,
                  l.lifts.offColor);
        if (c.hitch) {
            w.StepSeconds(0.4);
            // About 0.4 s into the one-second ride, a single frame of 0.1 s.
            w->Step(0.1);
        }
        // The ride disables the hero at once and enables him at its end, so this marks the
        // landing.
        ASSERT_TRUE(w.RunUntil([&] { return l.hero.enabled(); }, 3));
        // Two frames and a millisecond of tolerance: about 0.034 s in the hitch case, less than
        // the long frame itself, so the hitch must not delay the landing.
        EXPECT_NEAR(engine::Time::timeAsDouble() - start, 1, 2 * c.frame + 0.001);
        // Exact equality on purpose: heights left by adding up frame steps would drift and differ
        // with the frame rate.
        EXPECT_EQ(l.LeftY(), 3.0f);
        EXPECT_EQ(l.RightY(), 3.0f);
        EXPECT_EQ(l.hero.transform().position().y, 3.0f);
        EXPECT_EQ(l.hero.transform().parent(), nullptr);
        EXPECT_FALSE(l.lifts.isDown);
        // Index 0 is the right bound and 1 the left. The upper floor's are checked by the right
        // one here, the lower floor's by the left one after the way down.
        EXPECT_EQ(l.hero.PlayarBoundaries[0].get(), &w.Object("Upper Floor End Right").transform());
        EXPECT_FALSE(w.data->isOnCanvas);

        l.lifts.DoAction();  // still resting: refused
        EXPECT_TRUE(l.hero.enabled());
        ASSERT_TRUE(w.RunUntil([&] { return l.lifts.canUse; }, 3));
        // Measured from the start of the ride: 1 s of travel and then 2 s of rest.
        EXPECT_NEAR(engine::Time::timeAsDouble() - start, 3, 2 * c.frame + 0.001);
        w.Step();
        EXPECT_EQ(lamp.color, l.lifts.onColor);

        // The same call now goes down, as isDown is false. The hero is disabled within the call,
        // so the wait cannot end on his state from before the ride.
        l.lifts.DoAction();
        ASSERT_TRUE(w.RunUntil([&] { return l.hero.enabled(); }, 3));
        EXPECT_EQ(l.LeftY(), 0.0f);
        EXPECT_EQ(l.RightY(), 0.0f);
        EXPECT_EQ(l.hero.transform().position().y, 0.0f);
        EXPECT_TRUE(l.lifts.isDown);
        EXPECT_EQ(l.hero.PlayarBoundaries[1].get(), &w.Object("Lower Floor End Left").transform());
    }
}

}  // namespace
