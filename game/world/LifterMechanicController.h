#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PlayerController;

// A spot where the hero climbs up or down: standing still in its zone shows
// the indicator, and a tap (LiftPlayer) plays the climb and gives the hero
// the level ends of where he arrives. Taps within 2 s of one are ignored.
class LifterMechanicController : public engine::Component {
public:
    // Seconds after a climb before the next tap counts.
    static constexpr float kCoolDownSeconds = 2;

    engine::Ref<engine::GameObject> indicator;
    // The hero's level ends after the climb.
    engine::Ref<engine::Transform> leftBoundary;
    engine::Ref<engine::Transform> rightBoundary;
    // The hero stands in the zone (run time).
    bool isInTrigger = false;
    // No climb in the last 2 s (run time).
    bool canClick = true;
    // Climb down ("Lifter Down") instead of up ("Lifter").
    bool liftDown = false;
    // The hero, taken from his entering collider.
    engine::Ref<PlayerController> player;

    // The tap: the climb, when allowed.
    void LiftPlayer();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<LifterMechanicController>& t);

private:
    bool HeroStandsIdle() const;
    engine::Routine AllowClickAfter(float seconds);
};

}  // namespace game
