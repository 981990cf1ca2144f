// The chainsaw trap and its countdown, the saws, the pendulums, the poison
// shower and the blinking spotlight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/reflect/Registry.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameData.h"
#include "game/player/PlayerController.h"
#include "game/player/ZedidDeathController.h"
#include "game/story/factory/ChainsawTriggerPostAction.h"
#include "game/world/ChainsawController.h"
#include "game/world/ChainsawRotation.h"
#include "game/world/PendulumMotion.h"
#include "game/world/PoisonShowerController.h"
#include "game/world/SevenSegmentController.h"
#include "game/world/SpotLightTrigger.h"
#include "tests/game/world/PropsTestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Builds hazards in code inside a fresh test world, steps game time by hand and checks when and
// how they change state. Make helpers wire an object while it is inactive and then activate it, so
// start-up code finds its fields already set. Timed scenarios hand a condition to StepUntil, which
// counts game seconds, and AtEveryFrameRate repeats them in separate worlds and compares the
// times. The spotlight tests measure phase lengths through Phases instead, and the pendulum test
// samples its angle after every step. Objects are created in the current world, so a HazardWorld
// has to exist before a Make helper is called.
struct HazardWorld : TestWorld {
    explicit HazardWorld(double frameTime = 1.0 / 60.0) : TestWorld(props_test::PropsOptions(frameTime)) {
        world().registry().Add<props_test::CountingScript>("CountingScript");
    }
    game::GameData& data() { return *game::GameData::GetInstance(); }
};

// Runs `scenario` at 20, 60 and 144 frames a second and at 60 with one long
// frame; each returns when its outcome came, and all agree within a frame.
void AtEveryFrameRate(const std::function<double(HazardWorld&, bool hitch)>& scenario) {
    // The coarsest frame comes first because run 0 is the yardstick for the others. Its 1/20 s is
    // also the tolerance below, as an outcome can be seen up to one frame late.
    const struct { double frame; bool hitch; } runs[] = {{1.0 / 20, false}, {1.0 / 60, false}, {1.0 / 144, false}, {1.0 / 60, true}};
    std::vector<double> took;
    for (const auto& run : runs) {
        SCOPED_TRACE(testing::Message() << "frame " << run.frame << (run.hitch ? " with a hitch" : ""));
        HazardWorld w(run.frame);
        took.push_back(scenario(w, run.hitch));
        // A timeout returns -1. Without this check, four timeouts would agree with each other and
        // pass the comparison below.
        EXPECT_GE(took.back(), 0) << "it never came";
    }
    for (std::size_t i = 1; i < took.size(); ++i) EXPECT_NEAR(took[i], took[0], 1.0 / 20 + 1e-6) << "run " << i;
}

// Steps until `done`, returning the game time it took (or -1 after `limit` s).
double StepUntil(HazardWorld& w, bool hitch, const std::function<bool()>& done, double limit = 60) {
    const double start = Time::time();
    // Starting as true when no hitch is wanted turns the long frame off; otherwise it happens
    // exactly once.
    bool hitched = !hitch;
    while (!done()) {
        if (Time::time() - start > limit) return -1;
        // The long frame comes just after 1 s, well before the outcomes awaited at 2, 3 and 10 s.
        // It is over by then, so it shifts the result only if the hazard loses or double counts
        // time during it.
        if (!hitched && Time::time() - start > 1) {
            // The arrow reaches the engine's world, whose Step takes a length, while w.Step() uses
            // the frame time the world was built with.
            w->Step(0.25);
            hitched = true;
        } else {
            w.Step();
        }
    }
    return Time::time() - start;
}

// Pairs the moving saw with the script it triggers, since the kill can only be read from the
// script's outcome.
struct Saw {
    game::ChainsawController* saw;
    // The trap's story script, bare: its kill is seen as its outcome.
    game::ChainsawTriggerPostAction* trap;
    bool killed() const { return trap->outcome() == game::ChainsawTriggerPostAction::Outcome::Killed; }
};
// Lays a 5 unit track along x, to be covered in `time` seconds: 10 gives a speed of 5 / 10 = 0.5,
// and 0 is the edge case of a saw that has no travel time.
Saw MakeSaw(float time) {
    GameObject* from = GameObject::Create("From");
    GameObject* to = GameObject::Create("To");
    to->transform().SetPosition({5, 0, 0});
    GameObject* object = GameObject::Create("Chainsaw");
    object->AddComponent<AudioSource>()->playOnEnable = false;
    auto* trap = GameObject::Create("Trap")->AddComponent<game::ChainsawTriggerPostAction>();
    // Inactive before the controller is added, so it wakes with both ends, the time and the trap
    // in place.
    object->SetActive(false);
    auto* saw = object->AddComponent<game::ChainsawController>();
    saw->from = &from->transform();
    saw->to = &to->transform();
    saw->time = time;
    saw->postAction = trap;
    object->SetActive(true);
    return {saw, trap};
}

TEST(ChainsawController, SlidesAtHalfAUnitASecondAndKillsOnceAtTheEndAtEveryFrameRate) {
    AtEveryFrameRate([](HazardWorld& w, bool hitch) {
        Saw s = MakeSaw(10);
        EXPECT_FLOAT_EQ(s.saw->speed, 0.5f);
        const double took = StepUntil(w, hitch, [&] { return s.killed(); });
        // Runs on past the end to show that the outcome stays Killed and the saw remains switched
        // off.
        w.StepSeconds(1);
        EXPECT_TRUE(s.killed());
        EXPECT_FALSE(s.saw->enabled());
        // At least 5, not exactly 5: the last frame may carry the saw a little beyond the end.
        EXPECT_GE(s.saw->transform().position().x, 5.0f);
        return took;
    });
}

TEST(ChainsawController, TerminateStopsItShortOfTheEndAndNoTimeIsTheEndAtOnce) {
    HazardWorld w;
    Saw s = MakeSaw(10);
    w.StepSeconds(2);
    s.saw->Terminate();
    w.Step();
    EXPECT_FALSE(s.saw->enabled());
    const float stopped = s.saw->transform().position().x;
    // Two seconds at 0.5 units a second is 1 unit; the extra 0.1 allows for a few frames of travel
    // around the stop.
    EXPECT_LT(stopped, 1.1f);
    w.StepSeconds(2);
    EXPECT_FALSE(s.killed());

    // Dividing 5 units by a time of 0 would give an infinite speed, hence the finite check. The
    // saw is at the end after one step, and the kill is looked for one step later.
    Saw quick = MakeSaw(0);
    w.Step();
    EXPECT_FLOAT_EQ(quick.saw->transform().position().x, 5.0f);
    EXPECT_TRUE(std::isfinite(quick.saw->speed));
    w.Step();
    EXPECT_TRUE(quick.killed());
}

// Keeps the segments in one flat list, so digit d, counted from the left, owns indices 7d to 7d +
// 6; the seconds ones start at 21.
struct Clock {
    game::SevenSegmentController* clock;
    AudioSource* voice;
    std::vector<SpriteRenderer*> segments;  // minutes tens .. seconds ones, seven each
};
// Gives the three colours an alpha of 0.5, which lets the tests tell a lit segment, written with
// alpha 1, from the configured colour. Pass enabled = false to drive the digits by hand without
// the countdown writing over them.
Clock MakeClock(HazardWorld& w, float time, bool enabled = true) {
    GameObject* object = GameObject::Create("Clock");
    object->SetActive(false);
    object->AddComponent<AudioSource>()->playOnEnable = false;
    auto* voice = GameObject::Create("Voice")->AddComponent<AudioSource>();
    voice->playOnEnable = false;
    auto* clock = object->AddComponent<game::SevenSegmentController>();
    clock->time = time;
    clock->ok = Color(0, 1, 0, 0.5f);
    clock->warning = Color(1, 1, 0, 0.5f);
    clock->bad = Color(1, 0, 0, 0.5f);
    clock->sfxScream = voice;
    for (int i = 0; i < 3; ++i) clock->clips.emplace_back(w->assets().Load<AudioClip>("audio/music-loop"));
    clock->clockGlow = GameObject::Create("Glow")->AddComponent<Light2D>();
    Clock c{clock, voice, {}};
    // This order fixes the flat index of a segment, on which the tests' 21 + i depends.
    for (auto* digit : {&clock->minutesL, &clock->minutesR, &clock->secondsL, &clock->secondsR})
        for (int i = 0; i < 7; ++i) {
            auto* r = GameObject::Create("Segment")->AddComponent<SpriteRenderer>();
            digit->emplace_back(r);
            c.segments.push_back(r);
        }
    // Set before activation, so a clock meant to be disabled is already so when its object wakes.
    clock->SetEnabled(enabled);
    object->SetActive(true);
    return c;
}
// Strictly above 0.5, so a segment left at the configured alpha counts as dark.
bool Lit(const SpriteRenderer* r) { return r->color.a > 0.5f; }

// Each digit's lit segments, as the seven-segment table has them.
TEST(SevenSegmentController, TheSegmentTable) {
    HazardWorld w;
    Clock c = MakeClock(w, 120, false);
    const std::vector<std::vector<int>> lit = {{0, 1, 2, 3, 4, 5}, {1, 2}, {0, 1, 6, 4, 3}, {0, 1, 2, 3, 6}, {1, 2, 5, 6},
                                               {0, 2, 3, 5, 6}, {0, 2, 3, 4, 5, 6}, {0, 1, 2}, {0, 1, 2, 3, 4, 5, 6},
                                               {0, 1, 2, 3, 5, 6}};
    // Runs one past both ends of the range, where the display has to go blank. All values are
    // written to the same digit in turn, so a segment left over from the previous one shows up:
    // going from 8 to 9, segment 4 must go dark.
    for (int digit = -1; digit <= 10; ++digit) {
        SCOPED_TRACE(digit);
        c.clock->SetSegmentValue(c.clock->secondsR, digit);
        for (int i = 0; i < 7; ++i) {
            // The range test comes first and short-circuits, which keeps -1 and 10 from indexing
            // the table.
            const bool expected = digit >= 0 && digit <= 9 &&
                                  std::find(lit[digit].begin(), lit[digit].end(), i) != lit[digit].end();
            EXPECT_EQ(Lit(c.segments[21 + i]), expected) << "segment " << i;
        }
    }
}

TEST(SevenSegmentController, ShowsTruncatedMinutesAndSecondsInTheColourOfTheTimeLeftAndCuesEachVoiceOnce) {
    // Times are picked so that one frame of about 0.017 s does not change the second shown: 59.99
    // becomes 59.97 and still reads 00:59. A clip of -1 means silence. 60.5 reads 01:00 and is
    // already in warning, and 30.9 reads 00:30 and is already in bad.
    const struct Row {
        float left;
        int ml, mr, sl, sr;
        const char* colour;
        int clip;
    } rows[] = {
        {95, 0, 1, 3, 5, "ok", -1},
        {45.5f, 0, 0, 4, 5, "warning", 1},
        {30.9f, 0, 0, 3, 0, "bad", 2},
        {59.99f, 0, 0, 5, 9, "warning", -1},
        {60.5f, 0, 1, 0, 0, "warning", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.left);
        HazardWorld w;
        Clock c = MakeClock(w, 120);
        // Overwrites the running countdown after activation, which places the clock at the row's
        // time without stepping through the seconds before it.
        c.clock->timer = r.left;
        w.Step();
        EXPECT_EQ(c.clock->ml, r.ml);
        EXPECT_EQ(c.clock->mr, r.mr);
        EXPECT_EQ(c.clock->sl, r.sl);
        EXPECT_EQ(c.clock->sr, r.sr);
        const Color want = std::string(r.colour) == "ok" ? Color(0, 1, 0, 1)
                           : std::string(r.colour) == "warning" ? Color(1, 1, 0, 1) : Color(1, 0, 0, 1);
        // Segment 2 is lit in the last digit of all the rows, 5, 5, 0, 9 and 0, so its colour can
        // be read whatever the row.
        EXPECT_EQ(c.segments[21 + 2]->color, want) << "lit in the colour of the time left, alpha 1";
        EXPECT_EQ(c.clock->clockGlow->color, want);
        if (r.clip < 0) {
            EXPECT_FALSE(c.voice->isPlaying());
            continue;
        }
        EXPECT_TRUE(c.voice->isPlaying());
        EXPECT_EQ(c.voice->clip.get(), c.clock->clips[static_cast<std::size_t>(r.clip)].get());
        // The clock is still within the cue's own second after this: 45.5 falls to about 45.18. A
        // cue restarted on every frame would keep the voice's position near 0.
        w.StepSeconds(0.3);
        EXPECT_GT(c.voice->time(), 0.25f) << "started once, not again on every frame of its second";
    }
}

TEST(SevenSegmentController, TerminateKeepsTheColourOfTheTimeLeftAndRunningOutShowsBad) {
    HazardWorld w;
    Clock c = MakeClock(w, 120);
    // 100 s is in the ok range, so a stop that switched to the bad colour would be seen.
    c.clock->timer = 100;
    w.Step();
    c.clock->Terminate();
    // The sum is 0 only when all four digits are, as none of them is negative here.
    EXPECT_EQ(c.clock->ml + c.clock->mr + c.clock->sl + c.clock->sr, 0);
    EXPECT_EQ(c.segments[0]->color, Color(0, 1, 0, 1)) << "00:00 in ok";
    w.Step();
    EXPECT_FALSE(c.clock->enabled());

    HazardWorld w2;
    Clock out = MakeClock(w2, 2);
    // One second longer than the countdown, to show that the timer stops at 0 instead of going
    // negative.
    w2.StepSeconds(3);
    EXPECT_FLOAT_EQ(out.clock->timer, 0);
    EXPECT_EQ(out.segments[0]->color, Color(1, 0, 0, 1)) << "00:00 in bad";
    EXPECT_TRUE(out.clock->enabled()) << "it holds 00:00";
}

TEST(SevenSegmentController, ReachesZeroInItsTimeAtEveryFrameRate) {
    AtEveryFrameRate([](HazardWorld& w, bool hitch) {
        Clock c = MakeClock(w, 3);
        return StepUntil(w, hitch, [&] { return c.clock->timer <= 0; });
    });
}

// The lengths of the lit and dark phases, in order, from creation.
std::vector<double> Phases(HazardWorld& w, game::SpotLightTrigger& light, int count) {
    std::vector<double> phases;
    bool state = light.IsOn;
    double since = Time::time();
    while (static_cast<int>(phases.size()) < count) {
        w.Step();
        if (light.IsOn != state) {
            phases.push_back(Time::time() - since);
            since = Time::time();
            state = light.IsOn;
        }
    }
    return phases;
}
// The plain times, 0.5 lit and 0.25 dark, match none of the pattern times used here, so a measured
// phase shows which source it came from. HavePattern is on even when the list is empty, which
// exercises the fallback to the plain times.
game::SpotLightTrigger* MakeLight(bool on, std::vector<game::LightingPattern> patterns) {
    GameObject* object = GameObject::Create("Spot");
    object->SetActive(false);
    auto* light = object->AddComponent<game::SpotLightTrigger>();
    light->IsOn = on;
    light->HavePattern = true;
    light->Patterns = std::move(patterns);
    light->LightOnTime = 0.5f;
    light->LightOffTime = 0.25f;
    object->SetActive(true);
    return light;
}

TEST(SpotLightTrigger, PatternsAdvanceWhenTheLightLeavesItsInitialState) {
    // Entries are {lit, dark} seconds. Starting lit: 1 from entry 0, then going dark moves to
    // entry 1 for 4 dark and 3 lit, then back to entry 0 for 2 dark and 1 lit. Five phases are
    // needed to see the index wrap.
    const std::vector<game::LightingPattern> two = {{1, 2}, {3, 4}};
    const struct {
        bool startsLit;
        std::vector<double> phases;
    } rows[] = {
        {true, {1, 4, 3, 2, 1}},   // OnTime 0, then Offtime and OnTime of 1, then of 0
        {false, {2, 3, 4, 1, 2}},  // Offtime 0, then OnTime and Offtime of 1, then of 0
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.startsLit ? "starts lit" : "starts dark");
        HazardWorld w;
        game::SpotLightTrigger* light = MakeLight(r.startsLit, two);
        const std::vector<double> got = Phases(w, *light, 5);
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], r.phases[i], 1.0 / 60 + 1e-6) << "phase " << i;
    }
    HazardWorld w;
    game::SpotLightTrigger* plain = MakeLight(true, {});
    const std::vector<double> got = Phases(w, *plain, 2);
    EXPECT_NEAR(got[0], 0.5, 1.0 / 60 + 1e-6) << "a pattern with no entries uses the plain times";
    EXPECT_NEAR(got[1], 0.25, 1.0 / 60 + 1e-6);
}

// The fuse switches it off and on; on again from dark waits the dark time,
// and two LightOn calls leave one blink, not two.
TEST(SpotLightTrigger, LightOnRestartsOneBlinkFromTheCurrentState) {
    HazardWorld w;
    game::SpotLightTrigger* light = MakeLight(true, {});
    w.StepSeconds(0.1);
    light->LightOff();
    EXPECT_FALSE(light->IsOn);
    // Longer than several blinks, so a blink that survived LightOff would have shown itself.
    w.StepSeconds(2);
    EXPECT_FALSE(light->IsOn) << "off stays off";
    light->LightOn();
    w.StepSeconds(0.1);
    // Called 0.1 s into the dark wait. If the first blink still ran, the light would come on 0.15
    // s from here instead of the full 0.25.
    light->LightOn();
    const std::vector<double> got = Phases(w, *light, 3);
    EXPECT_NEAR(got[0], 0.25, 1.0 / 60 + 1e-6);
    EXPECT_NEAR(got[1], 0.5, 1.0 / 60 + 1e-6);
    EXPECT_NEAR(got[2], 0.25, 1.0 / 60 + 1e-6);
}

// `script` is written only when withScript is true, so it may be null otherwise. The shower is off
// for 2 s and on for 1 s.
game::PoisonShowerController* MakeShower(HazardWorld& w, int step, bool withScript, props_test::CountingScript** script) {
    (void)w;
    GameObject* object = GameObject::Create("Shower");
    object->SetActive(false);
    auto* polygon = object->AddComponent<PolygonCollider>();
    polygon->isTrigger = true;
    polygon->points = {{-1, 0}, {1, 0}, {1, 3}, {-1, 3}};
    auto* shower = object->AddComponent<game::PoisonShowerController>();
    shower->stepIndex = step;
    shower->delay = 2;
    shower->duration = 1;
    shower->spotlight = GameObject::Create("Shower Light")->AddComponent<Light2D>();
    if (withScript) {
        *script = GameObject::Create("Poisoned")->AddComponent<props_test::CountingScript>();
        shower->postAction = *script;
    }
    object->SetActive(true);
    return shower;
}

TEST(PoisonShowerController, IsOffForItsDelayThenOnForItsDurationAtEveryFrameRate) {
    AtEveryFrameRate([](HazardWorld& w, bool hitch) {
        game::PoisonShowerController* shower = MakeShower(w, 150, false, nullptr);
        auto* polygon = shower->GetComponent<PolygonCollider>();
        // As StepUntil looks before stepping, a collider left on at creation would give 0 here,
        // not 2.
        const double on = StepUntil(w, hitch, [&] { return polygon->enabled(); });
        EXPECT_NEAR(on, 2, 2.0 / 20 + 1e-3);
        // The light is checked one frame after the collider comes on. That frame is not part of
        // `off`, which may therefore read slightly under 1 s; the two-frame tolerance covers it.
        w.Step();
        EXPECT_TRUE(shower->spotlight->enabled()) << "lit while on";
        // No hitch in this wait: the long frame has already been spent during the delay.
        const double off = StepUntil(w, false, [&] { return !polygon->enabled(); });
        EXPECT_NEAR(off, 1, 2.0 / 20 + 1e-3);
        return on + off;
    });
}

TEST(PoisonShowerController, ItsFlagKeepsItOffAndACatchRunsTheScriptIfAnyAndEndsTheShower) {
    {
        HazardWorld w;
        // Set before the shower exists, so its start-up already sees the step as done.
        w.data().steps[150] = true;
        game::PoisonShowerController* shower = MakeShower(w, 150, false, nullptr);
        w.StepSeconds(5);
        EXPECT_FALSE(shower->enabled());
        EXPECT_FALSE(shower->GetComponent<PolygonCollider>()->enabled()) << "never on";
    }
    for (bool withScript : {true, false}) {
        SCOPED_TRACE(withScript ? "with a script" : "without one");
        HazardWorld w;
        props_test::CountingScript* script = nullptr;
        game::PoisonShowerController* shower = MakeShower(w, 150, withScript, &script);
        shower->inTrigger = true;  // the hero stands inside before it switches on
        // Past the 2 s delay but before the shower would end by itself at 3 s, so an inactive
        // object here means the catch ended it.
        w.StepSeconds(2.2);
        EXPECT_FALSE(shower->gameObject().activeSelf());
        if (script) {
            // Exactly one: the hero stays inside, and further frames must not run the script
            // again.
            EXPECT_EQ(script->actions, 1);
        }
    }
}

TEST(PendulumMotion, KeepsItsHeightForThirtySecondsAtEveryFrameRate) {
    for (double frame : {1.0 / 20, 1.0 / 60, 1.0 / 144}) {
        SCOPED_TRACE(frame);
        HazardWorld w(frame);
        GameObject* object = GameObject::Create("Pendulum");
        object->SetActive(false);
        auto* pendulum = object->AddComponent<game::PendulumMotion>();
        pendulum->angle = 30;
        pendulum->length = 2.5f;
        pendulum->gravity = 9.81f;
        object->SetActive(true);
        // The first pair covers the whole run and would reveal a swing that gains height; the
        // second covers the end and would reveal one that dies away.
        float highest = -1000, lowest = 1000, lastHigh = 0, lastLow = 0;
        for (double t = 0; t < 30; t += frame) {
            w.Step();
            highest = std::max(highest, pendulum->currentAngle);
            lowest = std::min(lowest, pendulum->currentAngle);
            // With length 2.5 and gravity 9.81 a full swing takes about 3.2 s, so the last 5 s
            // hold at least one peak on either side.
            if (t > 25) {
                lastHigh = std::max(lastHigh, pendulum->currentAngle);
                lastLow = std::min(lastLow, pendulum->currentAngle);
            }
        }
        EXPECT_NEAR(highest, 30, 2);
        EXPECT_NEAR(lowest, -30, 2);
        EXPECT_NEAR(lastHigh, 30, 2) << "no height lost by the end";
        EXPECT_NEAR(lastLow, -30, 2);
    }
}

}  // namespace
