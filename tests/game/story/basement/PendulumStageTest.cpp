// The pendulum stage on the shipped room: the crossings, the finale, the
// resume from a saved trap and the room once it is done.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/CameraController.h"
#include "game/story/basement/PendulumTrapController.h"
#include "tests/game/story/basement/PendulumAndRiduTestWorld.h"

using namespace engine;
using namespace pendulum_test;

namespace {

constexpr float kLeftLionX = -24.4f;
constexpr float kRightLionX = 28.4f;
const Color kGreen{0, 1, 0, 1};

game::PendulumTrapController& Stage(BasementWorld& w) { return w.On<game::PendulumTrapController>("Pendulum Stage"); }

bool TrapShown(BasementWorld& w, int trap) { return w.Shown("Pendulum Trap " + std::to_string(trap + 1)); }

// How many traps' markers are green, checked row by row: every row must agree.
int GreenMarkers(BasementWorld& w) {
    int green = -1;
    for (int row = 1; row <= 4; ++row) {
        int n = 0;
        for (int m = 1; m <= 4; ++m) {
            auto& marker = w.Object("Marker " + std::to_string(row) + "." + std::to_string(m));
            const bool lit = marker.GetComponent<SpriteRenderer>()->color == kGreen;
            EXPECT_EQ(lit, marker.GetComponentInChildren<Light2D>(true)->color == kGreen) << marker.name;
            n += lit ? 1 : 0;
        }
        if (green == -1) green = n;
        EXPECT_EQ(n, green) << "row " << row;
    }
    return green;
}

// The hero walks into a lion's zone; the crossing's change follows.
void TouchLion(BasementWorld& w, float x) {
    w.PutHeroAt(x);
    w.Step(2);
}

game::CameraController& Follow() { return *FindFirst<game::CameraController>(); }

TEST(PendulumStage, FirstCrossingStartsTheStageSavesAtTrapZeroAndPansToTheRoomsEnd) {
    BasementWorld w("Pendulum Room", {});
    w.Step(2);
    ASSERT_FALSE(w.Flag(kStageFlag));
    TouchLion(w, kLeftLionX);

    auto& stage = Stage(w);
    EXPECT_TRUE(w.Flag(kStageFlag));
    EXPECT_TRUE(stage.gameObject().GetComponent<AudioSource>()->isPlaying());
    EXPECT_FALSE(w.Shown("Door To The Basement"));
    EXPECT_FALSE(w.Shown("Door To The Corridor"));
    EXPECT_FALSE(w.Shown("Elevator Call"));
    EXPECT_TRUE(w.Shown("Stage Movement Block"));
    EXPECT_TRUE(stage.zedid2ndCollider && stage.zedid2ndCollider->enabled());
    EXPECT_TRUE(w.data->isOnCanvas);
    EXPECT_FALSE(w.Hero().enabled());

    w.StepSeconds(2.05);
    EXPECT_TRUE(TrapShown(w, 0));
    EXPECT_EQ(stage.trapCounter, 0);
    EXPECT_EQ(w.data->pendulumStage.trapCounter, 0);
    EXPECT_TRUE(w.data->pendulumStage.isRightFace);
    EXPECT_EQ(w.data->RespawnPoint, 2);
    EXPECT_TRUE(Follow().Disable);
    EXPECT_EQ(GreenMarkers(w), 0);

    float furthest = Follow().transform().position().x;
    ASSERT_TRUE(w.RunUntil(
        [&] {
            furthest = std::max(furthest, Follow().transform().position().x);
            return !Follow().Disable;
        },
        21));
    EXPECT_LE(furthest, game::PendulumTrapController::kPanEndX);
    EXPECT_NEAR(furthest, game::PendulumTrapController::kPanEndX, 0.05f);
    EXPECT_TRUE(w.data->isOnCanvas);
    w.StepSeconds(2.05);
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_TRUE(w.Hero().enabled());
    const game::GameDataBinary saved = w.Saved();
    EXPECT_EQ(saved.pendulumStage.trapCounter, 0);
    EXPECT_EQ(saved.RespawnPoint, 2);
    EXPECT_TRUE(saved.FaceRight);
}

// The first crossing's pan lands on x 27 twenty seconds after the trap is
// shown, whatever the frames.
TEST(PendulumStage, ThePanTakesTwentySecondsAtAnyFrameRate) {
    struct Case {
        double frame;
        bool hitch;
    };
    for (const Case& c : {Case{1.0 / 20, false}, Case{1.0 / 60, false}, Case{1.0 / 144, false}, Case{1.0 / 60, true}}) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame << (c.hitch ? " with a hitch" : ""));
        BasementWorld w("Pendulum Room", {.frameTime = c.frame});
        w.Step(2);
        TouchLion(w, kLeftLionX);
        ASSERT_TRUE(w.RunUntil([&] { return TrapShown(w, 0); }, 3));
        const double shown = Time::timeAsDouble();
        float furthest = Follow().transform().position().x;
        if (c.hitch) {
            w.StepSeconds(5);
            w->Step(0.1);
        }
        // The pan's last frame puts the camera on its end and the follow
        // takes it back in that frame: seen from outside, it comes within a
        // frame's pan of the end and never past it.
        ASSERT_TRUE(w.RunUntil(
            [&] {
                furthest = std::max(furthest, Follow().transform().position().x);
                return !Follow().Disable;
            },
            22));
        EXPECT_NEAR(Time::timeAsDouble() - shown, game::PendulumTrapController::kPanSeconds, c.frame + 1e-3);
        EXPECT_LE(furthest, game::PendulumTrapController::kPanEndX);
        EXPECT_NEAR(furthest, game::PendulumTrapController::kPanEndX, 2.5 * c.frame + 0.01);
    }
}

// Every later crossing turns the saved side, lights one more marker per row
// with a beep and saves; after the fourth the finale opens the room.
TEST(PendulumStage, LaterCrossingsThenTheFinaleThenARoomThatStaysDone) {
    BasementWorld w("Pendulum Room", {});
    w.Step(2);
    TouchLion(w, kLeftLionX);
    ASSERT_TRUE(w.RunUntil([&] { return w.Hero().enabled(); }, 30));
    auto& stage = Stage(w);
    auto& beep = w.On<AudioSource>("Marker Beep");
    const float lions[] = {kRightLionX, kLeftLionX, kRightLionX};
    for (int crossing = 1; crossing <= 3; ++crossing) {
        SCOPED_TRACE(testing::Message() << "crossing " << crossing);
        TouchLion(w, lions[crossing - 1]);
        EXPECT_TRUE(beep.isPlaying());
        EXPECT_EQ(GreenMarkers(w), crossing);
        w.StepSeconds(2.05);
        EXPECT_FALSE(TrapShown(w, crossing - 1));
        EXPECT_TRUE(TrapShown(w, crossing));
        EXPECT_EQ(w.data->pendulumStage.trapCounter, crossing);
        const bool right = crossing % 2 == 0;
        EXPECT_EQ(w.data->pendulumStage.isRightFace, right);
        EXPECT_EQ(w.data->FaceRight, right);
        EXPECT_EQ(w.data->RespawnPoint, right ? 2 : 3);
        ASSERT_TRUE(w.RunUntil([&] { return w.Hero().enabled(); }, 3));
        EXPECT_EQ(w.Saved().pendulumStage.trapCounter, crossing);
    }
    const auto& lights = w.Object("Room Lights").GetComponentsInChildren<Light2D>(true);
    EXPECT_EQ(lights.front()->color, stage.envLightsColors[3]);

    TouchLion(w, kLeftLionX);
    EXPECT_EQ(GreenMarkers(w), 4);
    w.StepSeconds(2.05);
    EXPECT_TRUE(w.Flag(kStageDoneFlag));
    EXPECT_FALSE(TrapShown(w, 3));
    EXPECT_TRUE(w.Shown("Stage Done Sign"));
    w.StepSeconds(2.1);
    EXPECT_EQ(Follow().transform().position(), Vector3(0, -1.09f, -10));
    EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, 4.88f);
    w.StepSeconds(7.05);
    EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, 2.6f);
    EXPECT_FLOAT_EQ(Follow().transform().position().x, w.Object("Left Side Mark").transform().position().x);
    EXPECT_TRUE(w.data->isOnCanvas);
    // 10.5 s of shots from the finale's start, 4 s after the touch.
    w.StepSeconds(3.2);
    EXPECT_TRUE(w.data->isOnCanvas);
    w.StepSeconds(0.15);
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_FALSE(Follow().Disable);
    EXPECT_TRUE(w.Hero().enabled());
    EXPECT_TRUE(w.Shown("Door To The Basement"));
    EXPECT_TRUE(w.Shown("Door To The Corridor"));
    EXPECT_TRUE(w.Shown("Elevator Call"));
    EXPECT_FALSE(w.Shown("Stage Movement Block"));
    EXPECT_FALSE(stage.zedid2ndCollider->enabled());
    EXPECT_EQ(w.On<Animator>("Knights Bars").CurrentState().name, "Raised");
    EXPECT_EQ(w.On<Animator>("Left Frame").CurrentState().name, "Lowered");
    // Past the last trap nothing moves on: neither a lion nor the list.
    stage.NextTrap();
    EXPECT_EQ(stage.trapCounter, 4);
    EXPECT_FALSE(stage.busy());

    w.LoadScene("Pendulum Room");
    w.Step(2);
    EXPECT_FALSE(w.Shown("Pendulum Stage"));
    EXPECT_FALSE(w.On<CircleCollider>("Left Lion").enabled());
    EXPECT_FALSE(w.On<CircleCollider>("Right Lion").enabled());
    EXPECT_FALSE(w.On<Animator>("Left Frame").enabled());
    EXPECT_FLOAT_EQ(w.Object("Left Frame").transform().localPosition().y, 1.4f);
    EXPECT_FLOAT_EQ(w.Object("Right Frame").transform().localPosition().y, 1.4f);
    EXPECT_TRUE(w.On<Animator>("Knights Bars").GetBool("Uped"));
    EXPECT_TRUE(w.Shown("Door To The Corridor"));
    EXPECT_TRUE(w.Shown("Stage Done Sign"));
}

// A death inside the stage reloads at the saved trap: the hero at the end
// the crossing starts from, the lion ahead of him armed, the passed markers
// green at once and the saved trap shown again a second later.
TEST(PendulumStage, ResumeFromEachSavedTrap) {
    struct Case {
        int saved;
        bool right;
        float x;
        bool leftLion;
    };
    const Case cases[] = {
        {0, true, -23.95f, false},
        {1, false, 27.75f, true},
        {2, true, -23.95f, false},
        {3, false, 27.75f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "saved trap " << c.saved);
        BasementWorld w("Pendulum Room", {.flags = {kStageFlag}, .savedTrap = c.saved});
        EXPECT_EQ(w.Hero().IsRightFace, c.right);
        EXPECT_FLOAT_EQ(w.HeroX(), c.x);
        EXPECT_EQ(w.On<CircleCollider>("Left Lion").enabled(), c.leftLion);
        EXPECT_EQ(w.On<CircleCollider>("Right Lion").enabled(), !c.leftLion);
        EXPECT_FALSE(w.Shown("Door To The Basement"));
        EXPECT_FALSE(w.Shown("Elevator Call"));
        EXPECT_EQ(GreenMarkers(w), std::max(0, c.saved - 1));
        w.Step();
        EXPECT_FALSE(TrapShown(w, c.saved));
        w.StepSeconds(1.05);
        // The replayed crossing: its marker, then its trap; the hero stays where he was put.
        EXPECT_EQ(GreenMarkers(w), c.saved);
        EXPECT_TRUE(w.data->isOnCanvas);
        w.StepSeconds(2.05);
        EXPECT_TRUE(TrapShown(w, c.saved));
        EXPECT_EQ(Stage(w).trapCounter, c.saved);
        ASSERT_TRUE(w.RunUntil([&] { return w.Hero().enabled(); }, 3));
        EXPECT_FLOAT_EQ(w.HeroX(), c.x);
        EXPECT_EQ(w.On<CircleCollider>("Left Lion").enabled(), c.leftLion);
    }
}

TEST(PendulumStage, ASavedTrapOutsideTheTrapsResumesAtTheFirst) {
    for (int bad : {-2, 4, 99}) {
        SCOPED_TRACE(bad);
        BasementWorld w("Pendulum Room", {.flags = {kStageFlag}, .savedTrap = bad});
        EXPECT_TRUE(w.SawLog("saved pendulum trap"));
        EXPECT_FLOAT_EQ(w.HeroX(), -23.95f);
        w.StepSeconds(3.2);
        EXPECT_TRUE(TrapShown(w, 0));
        EXPECT_EQ(Stage(w).trapCounter, 0);
    }
}

// Space skips a crossing only in a developer's run, and never while one runs.
TEST(PendulumStage, SpaceSkipsOnlyForDevelopersAndACrossingRunsOnceAtATime) {
    {
        BasementWorld w("Pendulum Room", {});
        w.Step(2);
        w.HoldKey(Key::Space);
        w.Step(2);
        w.ReleaseKey(Key::Space);
        EXPECT_FALSE(w.Flag(kStageFlag));
        EXPECT_EQ(Stage(w).trapCounter, -1);
    }
    BasementWorld w("Pendulum Room", {.developer = true});
    w.Step(2);
    w.HoldKey(Key::Space);
    w.Step();
    w.ReleaseKey(Key::Space);
    EXPECT_TRUE(w.Flag(kStageFlag));
    auto& stage = Stage(w);
    EXPECT_TRUE(stage.busy());
    stage.NextTrap();
    TouchLion(w, kLeftLionX);
    w.StepSeconds(2.05);
    EXPECT_EQ(stage.trapCounter, 0);
    EXPECT_EQ(GreenMarkers(w), 0);
}

TEST(PendulumStage, AMovementBlockShownBeforeTheStageStaysShownAfterIt) {
    BasementWorld w("Pendulum Room", {});
    w.Object("Stage Movement Block").SetActive(true);
    w.Step(2);
    auto& stage = Stage(w);
    TouchLion(w, kLeftLionX);
    EXPECT_TRUE(stage.previouslyBlocked);
    ASSERT_TRUE(w.RunUntil([&] { return w.Hero().enabled(); }, 30));
    for (float x : {kRightLionX, kLeftLionX, kRightLionX, kLeftLionX}) {
        TouchLion(w, x);
        ASSERT_TRUE(w.RunUntil([&] { return !stage.busy(); }, 20));
    }
    EXPECT_TRUE(w.Flag(kStageDoneFlag));
    EXPECT_TRUE(w.Shown("Stage Movement Block"));
}

// A marker row or a colour list shorter than the traps: the missing entries
// are passed over with a log line, the rest of the stage goes on.
TEST(PendulumStage, ShortMarkerRowsAndColoursAreSkippedAndLogged) {
    BasementWorld w("Pendulum Room", {});
    w.Step(2);
    auto& stage = Stage(w);
    stage.SawSteps2.resize(1);
    stage.envLightsColors.resize(1);
    for (int crossing = 0; crossing < 3; ++crossing) {
        stage.NextTrap();
        ASSERT_TRUE(w.RunUntil([&] { return !stage.busy(); }, 30));
    }
    EXPECT_EQ(stage.trapCounter, 2);
    EXPECT_TRUE(w.SawLog("marker row 2 has no marker 1"));
    EXPECT_TRUE(w.SawLog("no room light colour for trap 1"));
    EXPECT_EQ(w.On<SpriteRenderer>("Marker 1.2").color, kGreen);
    EXPECT_NE(w.On<SpriteRenderer>("Marker 2.2").color, kGreen);
    EXPECT_EQ(w.On<SpriteRenderer>("Marker 4.2").color, kGreen);
}

}  // namespace
