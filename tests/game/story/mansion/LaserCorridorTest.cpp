// The upper floor's laser corridor: Diroz's visit and the beeping laser.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Key.h"
#include "engine/render/Camera.h"
#include "game/core/GameEventManager.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/player/CameraController.h"
#include "game/story/mansion/RovadRoomLaser.h"
#include "game/story/mansion/ZedidDirozLaser.h"
#include "tests/game/story/mansion/UpperFloorTestWorld.h"

using namespace engine;
using namespace upper_floor_test;

namespace {

// World x positions of her run. In from -18 to -8.5 is 9.5 units, about 3.17 s; out from -8.5 to
// -21 is 12.5 units, about 4.17 s. The checks below derive their times from these values.
constexpr float kDirozStart = -18;
constexpr float kDirozTalk = -8.5f;
constexpr float kDirozExit = -21;

// From the hook: 0.1 s, her run in at 3 units/s, the talk, her run out at
// 3 units/s; the same at any frame rate and after a long frame.
TEST(DirozLaserVisit, SheRunsInAndOutAtHerPaceWithTheCameraOnTheWayIn) {
    struct Case {
        double frame;
        bool hitch;
    };
    for (const Case c : {Case{1.0 / 20, false}, Case{1.0 / 60, false}, Case{1.0 / 144, false}, Case{1.0 / 60, true}}) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame << (c.hitch ? " with a hitch" : ""));
        UpperFloorWorld w({}, c.frame);
        auto& visit = w.On<game::ZedidDirozLaser>("Diroz Laser Visit");
        const double start = Time::timeAsDouble();
        visit.LaserCutscene();
        EXPECT_TRUE(w.Modal());
        EXPECT_FALSE(w.Hero().enabled());
        EXPECT_FALSE(w.Hero().IsRightFace) << "turned towards her";
        EXPECT_TRUE(w.On<game::CameraController>("Main Camera").Disable);
        EXPECT_TRUE(w.Shown("Diroz Visitor"));
        EXPECT_FLOAT_EQ(Camera::Main()->transform().position().x, kDirozStart);
        visit.LaserCutscene();  // a second call on her way is ignored
        // A second of ordinary frames covers the 0.1 s wait and roughly 0.9 s of running, so the
        // long 0.1 s step lands in mid-run. The arrival check below is the same as without it, so
        // no time may be lost or counted twice.
        if (c.hitch) {
            w.StepSeconds(1);
            w->Step(0.1);
        }
        ASSERT_TRUE(w.RunUntil([&] { return w.X("Diroz Visitor") >= kDirozTalk; }, 10));
        // 0.1 + 9.5 / 3 gives about 3.27 s. The slack is two frames plus 0.01 s, which is 0.11 s
        // at 20 frames a second.
        EXPECT_NEAR(Time::timeAsDouble() - start, 0.1 + (kDirozTalk - kDirozStart) / 3, 2 * c.frame + 0.01);
        // The run must end on the point itself. At 20 frames a second each frame covers 0.15
        // units, so 64 whole frames would make 9.6 and carry her 0.1 too far unless the last one
        // is cut short.
        EXPECT_FLOAT_EQ(w.X("Diroz Visitor"), kDirozTalk);
        EXPECT_FLOAT_EQ(Camera::Main()->transform().position().x, kDirozTalk);

        auto& talk = w.On<game::DialogueInteractionController>("Diroz Laser Dialogue Panel");
        // The panel must stay closed for 0.9 s after her arrival and then open within the next 0.5
        // s, which brackets a pause of about a second.
        w.StepSeconds(0.9);
        EXPECT_FALSE(talk.gameObject().activeInHierarchy());
        ASSERT_TRUE(w.RunUntil([&] { return talk.gameObject().activeInHierarchy(); }, 0.5));
        ASSERT_TRUE(w.ReadThrough(talk));
        EXPECT_TRUE(w.Flag(kDirozVisitFlag)) << "her talk closes the visit's zone";
        // Taken once the talk has been read through, so the time measured below is her run alone,
        // without the reading.
        const double out = Time::timeAsDouble();
        float cameraDrift = 0;
        // The condition doubles as a probe on each check. It keeps the largest distance from the
        // talk point, so a camera that moved and came back would still show. It ends when she is
        // hidden, before another camera position is taken.
        ASSERT_TRUE(w.RunUntil(
            [&] {
                if (!w.Shown("Diroz Visitor")) return true;
                cameraDrift = std::max(cameraDrift, std::fabs(Camera::Main()->transform().position().x - kDirozTalk));
                return false;
            },
            10));
        EXPECT_NEAR(Time::timeAsDouble() - out, (kDirozTalk - kDirozExit) / 3, 2 * c.frame + 0.01);
        // Read after she is hidden: the object keeps the place where her run ended.
        EXPECT_FLOAT_EQ(w.X("Diroz Visitor"), kDirozExit);
        EXPECT_EQ(cameraDrift, 0) << "the camera stays while she runs out";
        EXPECT_LT(w.Object("Diroz Visitor").transform().localScale().x, 0) << "mirrored to run back";
        EXPECT_FALSE(w.Modal());
        EXPECT_TRUE(w.Hero().enabled());
        EXPECT_FALSE(w.On<game::CameraController>("Main Camera").Disable);
    }
}

// The zone in the corridor starts her visit until her talk has been had.
TEST(DirozLaserVisit, TheCorridorZoneStartsItOnlyBeforeHerTalk) {
    for (bool talked : {false, true}) {
        SCOPED_TRACE(talked ? "talked" : "not yet");
        // Both branches name the list type because a bare braced list can't be an operand of the
        // conditional operator.
        UpperFloorWorld w(talked ? std::initializer_list<int>{kDirozVisitFlag} : std::initializer_list<int>{});
        // LaserCutscene is not called here: placing the hero is enough to start the visit, and
        // with the flag already set it must start nothing.
        w.PutHeroAt(-6);
        EXPECT_EQ(w.On<game::ZedidDirozLaser>("Diroz Laser Visit").playing(), !talked);
        EXPECT_EQ(w.Shown("Diroz Visitor"), !talked);
    }
}

// The laser beeps once each interval while armed, and is gone once switched off.
TEST(RoomLaser, BeepsEachIntervalUntilTheSwitchTurnsItOffForGood) {
    UpperFloorWorld w;
    auto& beep = w.On<AudioSource>("Laser Beep");
    auto& laser = w.On<game::RovadRoomLaser>("Laser");
    ASSERT_TRUE(w.RunUntil([&] { return beep.isPlaying(); }, laser.laserBeepInterval + 0.2));
    // Without the stop, isPlaying could still be true from the first beep and the second wait
    // would end at once. The first beep only sets the starting point, and the gap from there to
    // the next one is measured.
    beep.Stop();
    const double first = Time::timeAsDouble();
    ASSERT_TRUE(w.RunUntil([&] { return beep.isPlaying(); }, laser.laserBeepInterval + 0.2));
    EXPECT_NEAR(Time::timeAsDouble() - first, laser.laserBeepInterval, 2.0 / 60 + 1e-3);

    w.PutHeroAt(-10.5);
    w.Tap("Laser Switch");
    EXPECT_FALSE(w.Shown("Laser"));
    EXPECT_TRUE(w.Flag(kLaserOffFlag));

    // A second world that begins with the flag set stands for a later visit: the laser must be
    // gone without the switch being tapped.
    UpperFloorWorld again({kLaserOffFlag});
    EXPECT_FALSE(again.Shown("Laser"));
}

// Walking into it: the hero's colliders each enter, one death: the blast,
// a second, its sound, six more, the game-over screen.
TEST(RoomLaser, WalkingIntoItKillsOnceAfterSevenSeconds) {
    UpperFloorWorld w;
    int modalRaises = 0;
    // Subscribed before the walk, so the count covers the whole death and a second raise would
    // leave it at 2.
    game::GameEventManager::IsOnCanvasEvent().Subscribe([&modalRaises] { ++modalRaises; });
    auto& laser = w.On<game::RovadRoomLaser>("Laser");
    auto& beep = w.On<AudioSource>("Laser Beep");
    w.PutHeroAt(-11.5);
    // The hero walks in under a held key instead of being placed there. The key is let go once the
    // laser has fired.
    w.HoldKey(Key::A);
    ASSERT_TRUE(w.RunUntil([&] { return laser.hasFired(); }, 3));
    w.ReleaseKey(Key::A);
    const double hit = Time::timeAsDouble();
    EXPECT_TRUE(w.Shown("Laser Explosion"));
    EXPECT_TRUE(beep.mute);
    EXPECT_FALSE(beep.isPlaying());
    EXPECT_FALSE(w.Hero().enabled());
    EXPECT_TRUE(w.Modal());

    auto& blast = w.On<AudioSource>("Laser");
    ASSERT_TRUE(w.RunUntil([&] { return blast.isPlaying(); }, 2));
    EXPECT_NEAR(Time::timeAsDouble() - hit, 1, 2.0 / 60);
    ASSERT_TRUE(w.RunUntil([&] { return w.Shown("Game Over Panel"); }, 8));
    // Both times are measured from the hit, so one second to the sound and six more make 7. Each
    // has two frames of slack at 60 frames a second.
    EXPECT_NEAR(Time::timeAsDouble() - hit, 7, 2.0 / 60);
    // Two more seconds give a late second death or a returning beep time to show before the last
    // two checks.
    w.StepSeconds(2);
    EXPECT_EQ(modalRaises, 1) << "one death, however many colliders entered";
    EXPECT_FALSE(beep.isPlaying()) << "the beeping stays off";
}

}  // namespace
