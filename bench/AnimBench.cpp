// 100 animators, each with 8 states (a clip with a curve and an event, and
// a hook) and 12 transitions, whose parameters the game changes every frame.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationSetup.h"
#include "engine/anim/Animator.h"
#include "engine/anim/StateHook.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

namespace {

// Counts what the animators do. Each animated object carries one, and BM_Animators sums them after
// the timed loop.
class BenchReceiver : public Component {
public:
    long steps = 0;    // animation events received
    long entered = 0;  // states entered
    void Step() { ++steps; }
    static void Describe(TypeBuilder<BenchReceiver>& t) {
        t.Base<Component>();
        // The clip events in BenchController name their method "Step", so the two strings must
        // stay the same.
        t.Method("Step", &BenchReceiver::Step);
    }
};

class BenchHook : public StateHook {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
        // Looked up on the first entry only, so later entries cost little more than the increment.
        // The animator's object must have a BenchReceiver; BM_Animators adds one to each.
        if (!receiver) receiver = animator.gameObject().GetComponent<BenchReceiver>();
        ++receiver->entered;
    }
    static void Describe(TypeBuilder<BenchHook>& t) { t.Base<StateHook>(); }
    BenchReceiver* receiver = nullptr;  // found on first use
};

// Builds the controller as JSON, the form AnimatorController::Read takes. The explicit json::array
// calls matter: nlohmann turns a brace list of pairs that start with a string into an object.
nlohmann::json BenchController() {
    using nlohmann::json;
    json states = json::array();
    for (int s = 0; s < 8; ++s) {
        // Lengths run from 0.5 for S0 to 1.2 for S7, so the event at 0.25 and the last key at 0.5
        // fit in even the shortest clip.
        json clip = {{"length", 0.5 + 0.1 * s},
                     {"events", json::array({{{"time", 0.25}, {"method", "Step"}}})},
                     {"curves", json::array({{{"property", "localPosition.x"}, {"keys", json::array({{0, 0}, {0.5, s}})}}})}};
        std::string name = "S";
        name += static_cast<char>('0' + s);
        states.push_back({{"name", name}, {"loop", s % 2 == 0}, {"clip", clip},
                          {"hooks", json::array({{{"type", "BenchHook"}}})}});
    }
    // Leaves out whatever isn't given: cond("Hit", nullptr) becomes just {"param": "Hit"}, as a
    // trigger has no value to compare. A false value isn't null, so cond("Walk", false) keeps it.
    auto cond = [](const char* p, json value, const char* op = nullptr) {
        json c = {{"param", p}};
        if (op) c["op"] = op;
        if (!value.is_null()) c["value"] = value;
        return c;
    };
    auto t = [](const char* from, const char* to, json conds, double duration = 0, double exitTime = -1) {
        json j = {{"from", from}, {"to", to}, {"duration", duration}};
        if (!conds.empty()) j["conditions"] = conds;
        // The default of -1 stands for no exit time and writes no key.
        if (exitTime >= 0) j["exitTime"] = exitTime;
        return j;
    };
    // Two routes leave S0: S1 and S2 on Walk and Run, and S3 to S7 on Speed, Stage and Hit, which
    // leads back to S0. The steps from S4 to S5 and from S7 to S0 have an exit time and no
    // condition.
    json transitions = json::array({
        t("S0", "S1", {cond("Walk", true)}, 0.1),
        t("S1", "S0", {cond("Walk", false)}, 0.1),
        t("S1", "S2", {cond("Run", true)}),
        t("S2", "S1", {cond("Run", false)}),
        t("S0", "S3", {cond("Speed", 0.5, ">")}),
        t("S3", "S0", {cond("Speed", 0.5, "<")}, 0.05),
        t("S3", "S4", {cond("Stage", 2, "==")}),
        t("S4", "S5", json::array(), 0, 1.0),
        t("S5", "S6", {cond("Stage", 3, ">")}),
        t("S6", "S7", {cond("Hit", nullptr)}),
        t("S7", "S0", json::array(), 0.1, 1.0),
        t("*", "S0", {cond("Stage", 0, "==")}),
    });
    // Declares every parameter that the conditions above test and that BM_Animators sets; a new
    // one has to be added in all three places.
    json parameters = json::array({{{"name", "Walk"}, {"type", "bool"}},
                                   {{"name", "Run"}, {"type", "bool"}},
                                   {{"name", "Speed"}, {"type", "float"}},
                                   {{"name", "Stage"}, {"type", "int"}},
                                   {{"name", "Hit"}, {"type", "trigger"}}});
    return {{"parameters", parameters}, {"states", states}, {"transitions", transitions}};
}

void BM_Animators(benchmark::State& state) {
    Log::SetLevel(LogLevel::Error);
    {
        World world;
        RegisterAnimationTypes(world.registry());
        // The states' hooks refer to this type by the string "BenchHook". It is registered before
        // the controller is read, as Read gets the registry through `ctx`.
        world.registry().Add<BenchHook>("BenchHook");
        world.registry().Add<BenchReceiver>("BenchReceiver");
        InstallAnimation(world);
        LoadContext ctx;
        ctx.file = "bench";
        ctx.registry = &world.registry();
        ctx.assets = &world.assets();
        // One controller serves all 100 animators.
        auto* controller = static_cast<AnimatorController*>(
            world.assets().Adopt("bench/animators", AnimatorController::Read(BenchController(), ctx)));
        std::vector<Animator*> animators;
        std::vector<BenchReceiver*> receivers;
        for (int i = 0; i < 100; ++i) {
            std::string name = "a";
            name += std::to_string(i);
            GameObject* o = world.CreateGameObject(name);
            receivers.push_back(o->AddComponent<BenchReceiver>());
            Animator* a = o->AddComponent<Animator>();
            a->SetController(controller);
            animators.push_back(a);
        }
        long frame = 0;
        for (auto _ : state) {
            for (int i = 0; i < 100; ++i) {
                Animator& a = *animators[static_cast<std::size_t>(i)];
                // Shifts each animator by one frame against the one before, so they don't all
                // change state together. In frame 30, animator 4 has k = 34: Walk false, Run true,
                // Speed 0.68, Stage 2, and Hit fires.
                const long k = frame + i;
                a.SetBool("Walk", k % 40 < 20);
                a.SetBool("Run", k % 30 < 10);
                a.SetFloat("Speed", static_cast<float>(k % 50) / 50.0f);
                // Holds each stage from 0 to 4 for 13 frames, which covers the values the
                // conditions test: 0, 2 and above 3.
                a.SetInteger("Stage", static_cast<int>((k / 13) % 5));
                // Fires for 5 or 6 of the 100 animators in any frame.
                if (k % 17 == 0) a.SetTrigger("Hit");
            }
            // A fixed step keeps the animation the same however long an iteration really takes.
            world.Step(1.0 / 60.0);
            ++frame;
        }
        // Shows the machines really move: state entries and events per frame, all animators together.
        long entered = 0, steps = 0;
        for (BenchReceiver* r : receivers) {
            entered += r->entered;
            steps += r->steps;
        }
        state.counters["enters/frame"] = benchmark::Counter(static_cast<double>(entered) / static_cast<double>(frame));
        state.counters["events/frame"] = benchmark::Counter(static_cast<double>(steps) / static_cast<double>(frame));
    }
    // Restored only after the inner block has destroyed the world, so its teardown is kept quiet
    // too.
    Log::SetLevel(LogLevel::Info);
}
BENCHMARK(BM_Animators)->Unit(benchmark::kMicrosecond);

}  // namespace
