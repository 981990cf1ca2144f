// Diroz's two crossbow cutscenes in the arena: what they do to the fight,
// their timings on the fixed clock, and the developer's key.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Key.h"
#include "engine/render/Camera.h"
#include "game/combat/BossFightReseter.h"
#include "tests/game/story/bossfight/CrossbowAndPunchTestWorld.h"

using namespace crossbow_test;
using engine::Vector3;

namespace {

// The marks of the shipped object.
constexpr float kShotCameraX = -6;
// Also the x at which Rovad is placed to be shot, and the value by which Record recognises the hit
// camera.
constexpr float kHitCameraX = 4;
constexpr float kShotZoom = 3.5f;
constexpr float kHitZoom = 3;

// Compares each axis on its own, z included, so a camera or hero at the wrong depth fails too.
bool Near(const Vector3& a, const Vector3& b) {
    return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f && std::abs(a.z - b.z) < 1e-4f;
}

float Zoom(CrossbowWorld& w) { return w.camera->gameObject().GetComponent<engine::Camera>()->orthographicSize; }

// When each step of a cutscene was first seen, seconds after its start.
struct Timeline {
    // Empty means the step was not seen in the recorded span, so test a field before dereferencing
    // it.
    std::optional<double> dirozShown, rovadAtDummy, hitCamera, done;
};

Timeline Record(CrossbowWorld& w, double seconds, bool hitch) {
    Timeline t;
    const double start = engine::Time::timeAsDouble();
    bool hitched = false;
    while (engine::Time::timeAsDouble() - start < seconds) {
        // Past 3 s the long frame falls inside her shot: at speed 2 the shot runs from 2 s to 5.5
        // s.
        if (hitch && !hitched && engine::Time::timeAsDouble() - start > 3) {
            w->Step(0.1);
            hitched = true;
        } else {
            w.Step();
        }
        const double now = engine::Time::timeAsDouble() - start;
        if (!t.dirozShown && w.Shown("Diroz With The Crossbow")) t.dirozShown = now;
        // Compares addresses: Rovad must aim at the dummy's own transform, not merely at the same
        // spot.
        if (!t.rovadAtDummy && w.rovad->target.get() == &w.Object("Dummy Target").transform()) t.rovadAtDummy = now;
        if (!t.hitCamera && std::abs(w.CameraAt().x - kHitCameraX) < 1e-4f) t.hitCamera = now;
        if (!t.done && w.crossbow->isDone) t.done = now;
    }
    return t;
}

TEST(DirozCrossbow, TheShotFreezesTheFightThenHandsRovadBackOnTheLowerFloorFacingTheHero) {
    CrossbowWorld w;
    // Both start away from where the cutscene must put them, the hero off the origin and Rovad on
    // height 3, so the position checks below cannot pass by chance.
    w.hero->transform().SetPosition({-3, 0, 2});
    w.rovad->transform().SetPosition({5, 3, 0});
    w.crossbow->CrossbowShooting();
    // The freeze, at once.
    EXPECT_TRUE(w.Modal());
    EXPECT_TRUE(w.camera->Disable);
    EXPECT_TRUE(w.decision->hold);
    EXPECT_FALSE(w.decision->next);
    EXPECT_FALSE(w.crossbow->isDone);

    // Each wait ends just past a mark. The running total is 1.05 s here, then 2.05, 9.05 and 17.05
    // s, for marks at 1, 2, 9 and 17 s.
    w.StepSeconds(1.05);
    EXPECT_TRUE(w.Shown("Diroz With The Crossbow"));
    EXPECT_TRUE(Near(w.CameraAt(), {kShotCameraX, 2, -10}));
    EXPECT_FLOAT_EQ(Zoom(w), kShotZoom);
    EXPECT_TRUE(Near(w.hero->transform().position(), {0, 0, 0}));
    // His third look: the second head gives way to the third, with its blood.
    EXPECT_FALSE(w.Shown("Rovad Head Stage 2"));
    EXPECT_TRUE(w.Shown("Rovad Head Stage 3"));
    EXPECT_TRUE(w.Shown("Rovad Blood Stage 3"));

    w.StepSeconds(1);
    // Shot where the hit camera looks, at the height he stood at when the arena began.
    EXPECT_TRUE(Near(w.rovad->transform().position(), {kHitCameraX, 0, 0}));
    EXPECT_EQ(w.rovad->target.get(), &w.Object("Dummy Target").transform());
    EXPECT_EQ(w.DirozState(), "Diroz_Crossbow_Shoot");

    w.StepSeconds(7);
    EXPECT_TRUE(Near(w.CameraAt(), {kHitCameraX, 2, -10}));
    EXPECT_FLOAT_EQ(Zoom(w), kHitZoom);
    EXPECT_EQ(w.RovadState(), "Rovad_Crossbow_Hit");
    EXPECT_TRUE(w.Modal()) << "the modal state stays raised to the last step";

    // The hit view lasts 8 s after the 9 s mark, so the cutscene is over at 17 s.
    w.StepSeconds(8);
    EXPECT_TRUE(w.crossbow->isDone);
    EXPECT_FALSE(w.Modal());
    EXPECT_FALSE(w.camera->Disable);
    EXPECT_EQ(w.rovad->target.get(), &w.hero->transform());
    // Compared with the scene's own lower floor mark, because Rovad began this test at height 3.
    EXPECT_FLOAT_EQ(w.rovad->transform().position().y, w.decision->downLevel->position().y);
    EXPECT_TRUE(w.rovad->enabled());
    EXPECT_TRUE(w.decision->enabled());
}

// Only the shot scales with her speed; the 2 s before it and the 8 s after it are fixed. At speed
// 2 the hit camera comes at 2 + 3.5 = 5.5 s and the end at 13.5 s.
TEST(DirozCrossbow, HerShotLastsSevenSecondsOverHerSpeedAtAnyFrameRate) {
    struct Case {
        float speed;
        double frame;
        bool hitch;
    };
    const Case cases[] = {
        {1, 1.0 / 60, false}, {2, 1.0 / 20, false}, {2, 1.0 / 60, false}, {2, 1.0 / 144, false}, {2, 1.0 / 60, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", frame " << c.frame << (c.hitch ? ", a hitch" : ""));
        CrossbowWorld w({.frameTime = c.frame});
        // Set before the cutscene starts, so the whole shot runs at the case's speed.
        w.crossbow->dirozShootingSpeed = c.speed;
        w.crossbow->CrossbowShooting();
        // Records one second past the expected end, so a late finish shows as a wrong time rather
        // than a missing one.
        const Timeline t = Record(w, 2 + 7 / c.speed + 9, c.hitch);
        // One frame of lateness plus a millisecond for rounding: 0.051 s at 20 frames a second.
        // The hitch case allows its 0.1 s frame instead.
        const double slack = (c.hitch ? 0.1 : c.frame) + 1e-3;
        ASSERT_TRUE(t.dirozShown && t.rovadAtDummy && t.hitCamera && t.done);
        EXPECT_NEAR(*t.dirozShown, 1, slack);
        EXPECT_NEAR(*t.rovadAtDummy, 2, slack);
        EXPECT_NEAR(*t.hitCamera, 2 + 7 / c.speed, slack);
        EXPECT_NEAR(*t.done, 2 + 7 / c.speed + 8, slack);
    }
}

// The watchdog resumes a stalled fight every few seconds; a cutscene must
// not be resumed under it.
TEST(DirozCrossbow, DiroraIsSentAwayForGoodWhenShownAndTheWatchdogNeverUnfreezesEitherCutscene) {
    // Crosses both cutscenes with Dirora shown and away, four worlds in all, since each cutscene
    // must handle her itself.
    for (const bool last : {false, true}) {
        for (const bool diroraShown : {false, true}) {
            SCOPED_TRACE(testing::Message() << (last ? "last" : "first") << " shot, Dirora "
                                            << (diroraShown ? "shown" : "away"));
            CrossbowWorld w;
            // Half a second gives the watchdog many chances to act within a single cutscene.
            w.rovad->GetComponent<game::BossFightReseter>()->resetTime = 0.5f;
            w.decision->canSpawnDirora = true;
            if (diroraShown) w.decision->SpawnDirora();
            // Read after the spawn, so the later comparison covers only what the cutscene does to
            // the counter.
            const int counter = w.decision->diroraSpawnCounter;
            last ? w.crossbow->CrossbowLastMoment() : w.crossbow->CrossbowShooting();
            // Sending her away also bars a new spawn, while a Dirora who was not there keeps her
            // chance to come.
            EXPECT_EQ(w.decision->canSpawnDirora, !diroraShown);
            EXPECT_EQ(w.decision->diroraSpawnCounter, counter);
            bool unfrozen = false;
            ASSERT_TRUE(w.RunUntil(
                [&] {
                    // Latches any lapse of the hold, even a brief one. It is read before isDone,
                    // so the hold must still be up when the end is first seen.
                    unfrozen = unfrozen || !w.decision->hold;
                    return w.crossbow->isDone;
                },
                30));
            EXPECT_FALSE(unfrozen);
            EXPECT_FALSE(w.Shown("Dirora"));
            EXPECT_EQ(w.decision->canSpawnDirora, !diroraShown);
        }
    }
}

// Unlike the first shot, which hands the fight back, this one ends with Rovad's controller and the
// decisions disabled.
TEST(DirozCrossbow, AfterTheLastShotRovadStandsDazedWithHisBodyAndDecisionsOffForGood) {
    CrossbowWorld w;
    w.crossbow->CrossbowLastMoment();
    w.StepSeconds(2.05);
    EXPECT_EQ(w.DirozState(), "Diroz_Crossbow_Shoot_Final");
    EXPECT_TRUE(Near(w.hero->transform().position(), {0, 0, 0}));
    w.StepSeconds(7);
    EXPECT_EQ(w.RovadState(), "Rovad_Crossbow_Hit_Final");
    // Held only 1 s, then the fade and its second.
    ASSERT_TRUE(w.RunUntil([&] { return w.crossbow->isDone; }, 2.1));
    EXPECT_FALSE(w.Modal());
    EXPECT_FALSE(w.camera->Disable);
    EXPECT_FALSE(w.decision->enabled());
    EXPECT_FALSE(w.rovad->enabled());
    EXPECT_EQ(w.RovadState(), "Rovad_Last moment_Idle");
    EXPECT_EQ(w.rovad->target.get(), &w.hero->transform());
    // The fight's timers no longer move him.
    const Vector3 at = w.rovad->transform().position();
    // Long enough for a timer left running to show itself by moving him or changing his state.
    w.StepSeconds(30);
    EXPECT_TRUE(Near(w.rovad->transform().position(), at));
    EXPECT_EQ(w.RovadState(), "Rovad_Last moment_Idle");
}

TEST(DirozCrossbow, TheRKeyStartsTheShotOnlyInADeveloperRunAndNeverOverOneRunning) {
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "developer run" : "player run");
        CrossbowWorld w({.developer = developer});
        w.HoldKey(engine::Key::R);
        w.Step();
        w.ReleaseKey(engine::Key::R);
        w.Step();
        EXPECT_EQ(w.Modal(), developer);
        EXPECT_EQ(w.decision->hold, developer);
        // A player run ends here: the key did nothing, so no cutscene can be waited for.
        if (!developer) continue;
        w.StepSeconds(5);
        w.HoldKey(engine::Key::R);
        w.Step();
        w.ReleaseKey(engine::Key::R);
        // The first shot ends when it would have: 17 s after its start.
        ASSERT_TRUE(w.RunUntil([&] { return w.crossbow->isDone; }, 13));
        EXPECT_FALSE(w.Modal());
        EXPECT_FALSE(w.rovad->isOnEvent) << "the hold the key's shot put on Rovad is lifted";
    }
}

// Each missing link costs only its own step; the timing and the release at the end must not depend
// on any of them.
TEST(DirozCrossbow, MissingCamerasDummyAndDirozAreLoggedAndTheShotStillEndsWithTheModalStateDown) {
    CrossbowWorld w;
    w.crossbow->dirozShootingCamera = nullptr;
    w.crossbow->rovadHitCamera = nullptr;
    w.crossbow->dummyTarget = nullptr;
    w.crossbow->dirozAnim = nullptr;
    // Taken before the start, to show that without either camera mark the view stays put, even
    // past the 9 s change.
    const Vector3 camera = w.CameraAt();
    w.crossbow->CrossbowShooting();
    w.StepSeconds(10);
    EXPECT_TRUE(Near(w.CameraAt(), camera));
    // With no dummy to aim at, Rovad keeps the hero as his target.
    EXPECT_EQ(w.rovad->target.get(), &w.hero->transform());
    // 10 s plus 8 s covers the usual 17 s end, so skipped steps may not lengthen the cutscene.
    ASSERT_TRUE(w.RunUntil([&] { return w.crossbow->isDone; }, 8));
    EXPECT_FALSE(w.Modal());
    EXPECT_TRUE(w.SawLog("no dirozShootingCamera"));
    EXPECT_TRUE(w.SawLog("no rovadHitCamera"));
    EXPECT_TRUE(w.SawLog("no dummyTarget"));
    EXPECT_TRUE(w.SawLog("no dirozAnim"));
}

}  // namespace
