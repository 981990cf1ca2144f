// 2D physics at the fixed step: 50 kinematic bodies walking back and forth
// through 150 static trigger zones (200 colliders), 1,000 fixed steps per
// iteration, with every enter, stay and exit dispatched to a component.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSetup.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSetup.h"

using namespace engine;

namespace {

// Turns its body round at the ends of its walk and counts its contacts.
class Walker : public Component {
public:
    // Must be set before the first step, because OnFixedStep uses it without a null check.
    Body2D* body = nullptr;
    long contacts = 0;
    void OnFixedStep() override {
        float x = transform().position().x;
        // Turns only a body that is still heading outwards. At x = 31.05 a velocity of 3 becomes
        // -3; if the next step still finds x above 31, the sign test fails and the body keeps
        // walking back instead of flipping on the spot.
        if ((x > 31 && body->velocity.x > 0) || (x < -1 && body->velocity.x < 0)) body->velocity.x = -body->velocity.x;
    }
    void OnTriggerEnter(Collider&) override { ++contacts; }
    void OnTriggerStay(Collider&) override { ++contacts; }
    void OnTriggerExit(Collider&) override { ++contacts; }
};

void BM_PhysicsStep(benchmark::State& state) {
    Log::SetLevel(LogLevel::Warning);
    World world;
    RegisterInputTypes(world.registry());
    RegisterPhysicsTypes(world.registry());
    InstallInput(world, {});
    InstallPhysics(world);
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 15; ++column) {
            // Zones stand 2 units apart and are 1.2 wide, which leaves gaps of 0.8. A walker 0.5
            // wide fits in a gap, so it really exits one zone before it enters the next.
            GameObject* zone = world.CreateGameObject("Zone");
            zone->transform().SetPosition({2.0f * static_cast<float>(column), 2.0f * static_cast<float>(row), 0});
            auto* box = zone->AddComponent<BoxCollider>();
            box->isTrigger = true;
            box->size = {1.2f, 1.2f};
        }
    std::vector<Walker*> walkers;
    for (int i = 0; i < 50; ++i) {
        GameObject* o = world.CreateGameObject("Walker");
        // `i % 10` puts five walkers on each zone row, 6 units apart, and the largest x, 29.4,
        // lies inside the turning limits.
        o->transform().SetPosition({0.6f * static_cast<float>(i), 2.0f * static_cast<float>(i % 10), 0});
        auto* body = o->AddComponent<Body2D>();
        body->isKinematic = true;
        body->velocity = {i % 2 ? 3.0f : -3.0f, 0};
        o->AddComponent<BoxCollider>()->size = {0.5f, 0.5f};
        auto* walker = o->AddComponent<Walker>();
        walker->body = body;
        walkers.push_back(walker);
    }
    const double step = world.time().fixedDeltaTime;  // one fixed step per frame
    world.Step(step);
    for (auto _ : state)
        for (int i = 0; i < 1000; ++i) world.Step(step);
    long contacts = 0;
    for (Walker* w : walkers) contacts += w->contacts;
    // Rate plus invert turns the step count into seconds per fixed step.
    state.counters["per_fixed_step"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The extra 1 is the step run before the loop, whose contacts are in the sum too: 10
    // iterations divide by 10,001.
    state.counters["contacts_per_step"] = static_cast<double>(contacts) / (static_cast<double>(state.iterations()) * 1000 + 1);
    Log::SetLevel(LogLevel::Info);
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMillisecond);

}  // namespace
