#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Light2D;
class PolygonCollider;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PostInteractionEventBase;

// A shower of poison that is off for `delay` seconds, then on for
// `duration`, over and over; it is on exactly while its polygon collider is
// enabled, and catching the hero in it runs its story script and ends the
// shower. Step flag stepIndex set at creation switches it off for good.
class PoisonShowerController : public engine::Component {
public:
    // The flag that switches the shower off for good.
    int stepIndex = 0;
    // That flag, read when created.
    bool isActivated = false;
    // Seconds off, then seconds on.
    float delay = 1;
    float duration = 1;
    // Lit exactly while the shower is on.
    engine::Ref<engine::Light2D> spotlight;
    // Runs when the shower catches the hero (optional).
    engine::Ref<PostInteractionEventBase> postAction;
    // The hero is inside the shower's zone (run time).
    bool inTrigger = false;
    // The off and on counters, seconds (run time).
    float timer = 0;
    float timer2 = 0;

    // The hero is inside while the shower is on.
    bool CheckForDeath();
    // One frame of the off-on cycle.
    void CountDown();

    void OnCreated() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<PoisonShowerController>& t);

private:
    engine::PolygonCollider* Shower() const;
};

}  // namespace game
