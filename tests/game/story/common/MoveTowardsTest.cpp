// Move-towards at a speed: lands exactly on the target, at the same time whatever the frame rate.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/task/Routine.h"
#include "game/story/common/MoveTowards.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using game::Axis;
using testing_support::TestWorld;

namespace {

class Script : public Component {
public:
    // Runs `move` to its end and notes the game time it ended at.
    Routine Run(Routine move, double* endedAt) {
        co_await std::move(move);
        *endedAt = Time::timeAsDouble();
    }
};

// One kind of ramp: how to start it on a fresh object and read where it is.
struct Ramp {
    const char* name;
    std::function<Routine(GameObject&)> start;  // from 0 towards 3 (or (3, 0, -4)), 2 per second
    std::function<float(GameObject&)> value;    // the ramped value, 3 on arrival
};

std::vector<Ramp> Ramps() {
    return {
        {"position",
         [](GameObject& o) { return game::MoveTowards(&o.transform(), Vector3{3, 0, -4}, 2 * 5.0f / 3); },
         [](GameObject& o) { return o.transform().position() == Vector3{3, 0, -4} ? 3.0f : 0.0f; }},
        {"one axis",
         [](GameObject& o) { return game::MoveAxisTowards(&o.transform(), Axis::Y, 3, 2); },
         [](GameObject& o) { return o.transform().position().y; }},
        {"camera size",
         [](GameObject& o) {
             o.GetComponent<Camera>()->orthographicSize = 0;
             return game::ZoomTowards(o.GetComponent<Camera>(), 3, 2);
         },
         [](GameObject& o) { return o.GetComponent<Camera>()->orthographicSize; }},
        {"volume",
         [](GameObject& o) {
             o.GetComponent<AudioSource>()->volume = 0;
             return game::VolumeTowards(o.GetComponent<AudioSource>(), 3, 2);
         },
         [](GameObject& o) { return o.GetComponent<AudioSource>()->volume; }},
    };
}

TEST(MoveTowards, EveryRampLandsExactlyOnItsTargetAfterDistanceOverSpeedAtAnyFrameRate) {
    // The position ramp covers 5 units (3, 0, -4) at 10/3 per second: 1.5 s, as the others.
    struct Rate {
        const char* name;
        double frame;
        bool hitch;  // one frame of half a second (clamped to a third) on the way
    };
    const Rate rates[] = {{"1/20 s", 1.0 / 20, false}, {"1/60 s", 1.0 / 60, false},
                          {"1/144 s", 1.0 / 144, false}, {"1/60 s with a hitch", 1.0 / 60, true}};
    for (const Ramp& ramp : Ramps()) {
        for (const Rate& rate : rates) {
            SCOPED_TRACE(std::string(ramp.name) + " at " + rate.name);
            TestWorld::Options options;
            options.frameTime = rate.frame;
            TestWorld w(options);
            GameObject* o = GameObject::Create("Prop");
            o->AddComponent<Camera>();
            o->AddComponent<AudioSource>();
            auto* script = o->AddComponent<Script>();
            double endedAt = -1;
            const double start = Time::timeAsDouble();
            script->StartRoutine(script->Run(ramp.start(*o), &endedAt));
            if (rate.hitch) {
                w.Step(10);
                w->Step(0.5);
            }
            w.RunUntil([&] { return endedAt >= 0; }, 3);
            EXPECT_EQ(ramp.value(*o), 3.0f);
            // One step a frame of speed × the frame's scaled time: on the target
            // within a frame of 1.5 s of game time.
            EXPECT_NEAR(endedAt - start, 1.5, rate.frame + 1e-6);
        }
    }
}

// A target on either side is reached the same way; a frame long enough to
// pass it lands on it; a value already there ends the ramp in its first frame.
TEST(MoveTowards, ArrivesFromEitherSideThroughALongFrameAndEndsAtOnceWhenThere) {
    struct Case {
        const char* name;
        float from;
        double firstFrame;  // seconds
        int framesToEnd;
    };
    const Case cases[] = {
        {"from below", 0, 1.0 / 60, 90},
        {"from above", 6, 1.0 / 60, 90},
        {"a 0.3 s frame past the target", 2.5, 0.3, 1},
        {"already there", 3, 1.0 / 60, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld w;
        GameObject* o = GameObject::Create("Camera");
        auto* camera = o->AddComponent<Camera>();
        camera->orthographicSize = c.from;
        auto* script = o->AddComponent<Script>();
        double endedAt = -1;
        w.Step();
        script->StartRoutine(script->Run(game::ZoomTowards(camera, 3, 2), &endedAt));
        int frames = 1;
        if (endedAt < 0) {
            w->Step(c.firstFrame);
            while (endedAt < 0 && frames < 200) {
                ++frames;
                w.Step();
            }
        }
        EXPECT_EQ(camera->orthographicSize, 3.0f);
        EXPECT_NEAR(frames, c.framesToEnd, 1);
    }
}

TEST(MoveTowards, TheOtherAxesStayWhereTheyAreWhileOneAxisMoves) {
    TestWorld w;
    GameObject* o = GameObject::Create("Lift");
    auto* script = o->AddComponent<Script>();
    double endedAt = -1;
    script->StartRoutine(script->Run(game::MoveAxisTowards(&o->transform(), Axis::X, -2, 4), &endedAt));
    w.Step();
    o->transform().SetPosition({o->transform().position().x, 7, 1});  // something else moves it up meanwhile
    w.RunUntil([&] { return endedAt >= 0; }, 2);
    EXPECT_EQ(o->transform().position(), (Vector3{-2, 7, 1}));
}

TEST(MoveTowards, ASpeedThatNeverArrivesIsRefusedAndAGoneObjectEndsTheRamp) {
    TestWorld w;
    GameObject* o = GameObject::Create("Prop");
    auto* script = GameObject::Create("Script")->AddComponent<Script>();
    double refusedAt = -1;
    script->StartRoutine(script->Run(game::MoveTowards(&o->transform(), Vector3{1, 0, 0}, 0), &refusedAt));
    EXPECT_GE(refusedAt, 0);
    EXPECT_EQ(o->transform().position(), (Vector3{0, 0, 0}));
    EXPECT_EQ(w.CountLog("Prop: a move at speed 0 would never arrive"), 1);

    double endedAt = -1;
    script->StartRoutine(script->Run(game::MoveTowards(&o->transform(), Vector3{100, 0, 0}, 1), &endedAt));
    w.Step(5);
    Destroy(o);
    w.Step(2);
    EXPECT_GE(endedAt, 0);
}

}  // namespace
