#pragma once

#include <vector>

namespace engine {
class Component;
}

namespace game {

// What the boss fight reads of the gun the hero fights Rovad with. The gun
// itself is a component of its own; it derives from this as well, and the
// fight finds it among the scene's components by this interface.
class BossFightGun {
public:
    virtual ~BossFightGun() = default;

    // The gun is out and aiming (its `startAiming`).
    virtual bool IsAiming() const = 0;
    // The laser rests on Rovad (its `isOnRovad`).
    virtual bool IsOnRovad() const = 0;
    // Rovad's health as the gun counts it (its `healthPoint`).
    virtual float HealthPoint() const = 0;
    // The health at or below which each stage of the fight ends, falling
    // (its `changeStageByHealthPoint`).
    virtual const std::vector<float>& ChangeStageByHealthPoint() const = 0;
    // How long a stun from the gun lasts, seconds (its `stunCoolDown`).
    virtual float StunCoolDown() const = 0;
    // Opens (true) or closes (false) the aiming; true while aiming closes it
    // and gives the screen back, false closes it leaving the screen alone.
    virtual void InitiateAiming(bool on) = 0;
    // Ends the wait between two shots.
    virtual void StopFireRateWait() = 0;

    // The gun on `component`, when it is one.
    static BossFightGun* Of(engine::Component* component);
    // The first gun of the scene; null without one.
    static BossFightGun* FindInScene();
};

}  // namespace game
