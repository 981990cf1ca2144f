#pragma once

#include "engine/core/Component.h"
#include "game/core/OnceWarnings.h"

namespace engine {
class Collider;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PlayerController;

// A pendulum swung by its own physics, without damping, about its object's
// z axis. Touching the hero kills him, once per scene load.
class PendulumMotion : public engine::Component {
public:
    // Start angle, degrees.
    float angle = 0;
    // The pendulum constant is gravity / length (per second squared).
    float length = 1;
    float gravity = 9.81f;
    // Degrees (run time).
    float currentAngle = 0;
    // Radians per second (run time).
    float angularVelocity = 0;
    // The pendulum has killed the hero (run time; never cleared).
    bool isKillingPlayer = false;

    void KillPlayer(PlayerController& hero);

    void OnCreated() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<PendulumMotion>& t);

private:
    void Swing();
    OnceWarnings warnings_;
};

}  // namespace game
