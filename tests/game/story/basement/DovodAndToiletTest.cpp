// The basement's toilet, Dovod's walk ahead and the set-up of Ridu's chase.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/player/CameraController.h"
#include "game/story/basement/WCUsePostAction.h"
#include "game/story/basement/ZedidDovodRiduController.h"
#include "tests/game/story/basement/TortureRoomAndLeverWorld.h"

using namespace engine;
using namespace basement_test;

namespace {

int Flushes(BasementWorld& w) {
    int n = 0;
    for (const AudioEvent& e : w.world().Module<AudioModule>()->nullDevice()->log())
        if (e.kind == AudioEventKind::Play && e.object == "Toilet Use") ++n;
    return n;
}

// A fade, the flush a second in, the remark four seconds later with the
// flag; a tap in the middle starts nothing more. Loaded used, it is gone.
TEST(Toilet, FadeFlushAndRemarkOnceThenGoneOnTheNextLoad) {
    {
        BasementWorld w("0-Basement");
        w.Step(2);
        auto& toilet = w.On<game::WCUsePostAction>("Toilet Use");
        toilet.DoAction();
        w.StepSeconds(0.5);
        toilet.DoAction();
        EXPECT_EQ(Flushes(w), 0);
        w.StepSeconds(0.55);
        EXPECT_EQ(Flushes(w), 1);
        w.StepSeconds(3.9);
        EXPECT_FALSE(w.Shown("Toilet Dialogue Panel"));
        EXPECT_FALSE(w.Flag(kToiletFlag));
        w.StepSeconds(0.2);
        EXPECT_TRUE(w.Shown("Toilet Dialogue Panel"));
        EXPECT_TRUE(w.Flag(kToiletFlag));
        w.StepSeconds(6);
        EXPECT_EQ(Flushes(w), 1) << "the tap during the use was ignored";
    }
    BasementWorld w("0-Basement", {kToiletFlag});
    w.Step(2);
    EXPECT_FALSE(w.Shown("Toilet"));
    EXPECT_FALSE(w.Shown("Toilet Use"));
}

// Dovod walks right at his pace with the camera, stops exactly on his
// mark and talks a second later, at any frame rate and through a hitch;
// a mark at or behind him ends the walk at once.
TEST(DovodWalk, EndsOnTheMarkAtTheSameTimeAtAnyFrameRate) {
    struct Case {
        double frame;
        bool hitch;
        float stop;
    };
    constexpr float kStart = 8;
    const Case cases[] = {
        {1.0 / 20, false, 15}, {1.0 / 60, false, 15}, {1.0 / 144, false, 15}, {1.0 / 60, true, 15}, {1.0 / 60, false, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame << (c.hitch ? " with a hitch" : "") << ", stop "
                                        << c.stop);
        BasementWorld w("0-Basement", {}, c.frame);
        w.Step(2);
        auto& script = w.On<game::ZedidDovodRiduController>("Dovod And Ridu");
        w.Object("Dovod Stop").transform().SetPosition({c.stop, -3.3f, 0});
        // The hook's caller holds the follow camera; the walk carries it along.
        w.On<game::CameraController>("Main Camera").Disable = true;
        Camera* camera = Camera::Main();
        const float cameraFrom = camera->transform().position().x;
        const double started = Time::timeAsDouble();
        script.WalkDovodToPosition(&w.Object("Dovod Stop").transform());
        const bool walks = c.stop > kStart;
        EXPECT_EQ(w.On<Animator>("Dovod").GetBool("Walk"), walks);
        if (c.hitch) {
            w.StepSeconds(2);
            w->Step(0.1);
        }
        ASSERT_TRUE(w.RunUntil([&] { return w.Shown("Dovod Basement Dialogue Panel"); }, 10));
        const double expected = (walks ? (c.stop - kStart) / script.dovodSpeed : 0.0) + 1;
        EXPECT_NEAR(Time::timeAsDouble() - started, expected, 2 * c.frame + 1e-3);
        EXPECT_FLOAT_EQ(w.X("Dovod"), c.stop);
        EXPECT_FALSE(w.On<Animator>("Dovod").GetBool("Walk"));
        if (walks) {
            EXPECT_NEAR(camera->transform().position().x - cameraFrom, c.stop - kStart, 0.2);
        }
    }
}

// What a load sets up, by the chase's two flags: the conditions check
// before the chase, the chase itself (a frame later, modal) once begun,
// nothing once escaped.
TEST(RiduChaseSetUp, FollowsTheChaseFlags) {
    struct Row {
        const char* name;
        std::vector<int> flags;
        bool conditions;
        bool chase;
    };
    const Row rows[] = {
        {"before the chase", {}, true, false},
        {"chase begun", {kChaseFlag}, false, true},
        {"escaped", {kChaseFlag, kChaseEscapedFlag}, false, false},
        {"escaped only", {kChaseEscapedFlag}, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BasementWorld w("0-Basement");
        for (int f : row.flags) w.data->steps[static_cast<std::size_t>(f)] = true;
        w.LoadScene("0-Basement");
        EXPECT_FALSE(w.Shown("Ridu Start Chase")) << "not inside the creation";
        w.Step(3);
        EXPECT_EQ(w.Shown("Ridu Chase Conditions"), row.conditions);
        EXPECT_EQ(w.Shown("Ridu Start Chase"), row.chase);
        EXPECT_EQ(w.data->isOnCanvas, row.chase);
    }
}

}  // namespace
