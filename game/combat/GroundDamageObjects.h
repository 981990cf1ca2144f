#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/OnceWarnings.h"

namespace engine {
class GameObject;
class Routine;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class AimController;
class BossFightFSMController;
class CameraShake;
class RovadControllerBossFight;

// A floor explosive of the boss arena. Shot, it blows up once; when Rovad
// stands close on the ground and is not down already, it hurts him and,
// unless his health has reached the stage's threshold (the decision timer
// then carries the stage change out), stuns him.
class GroundDamageObjects : public engine::Component {
public:
    // How close Rovad must stand, in x, to be hurt.
    float distanceToRovad = 2;
    // The explosion, shown when it blows up.
    engine::Ref<engine::GameObject> vfx;
    // Found on first use.
    engine::Ref<RovadControllerBossFight> rovad;
    engine::Ref<BossFightFSMController> bossFightFSM;
    // The follow camera's shake when it blows up: seconds and world units.
    float shakeDuration = 0.5f;
    float shakeAmount = 0.2f;
    // Taken from Rovad's health.
    float damage = 10;
    bool isExploding = false;

    // The gun's shot: blows up (once) and hurts Rovad when he stands close.
    void TakeDamage(AimController* gun);
    // Blows up, then removes itself a second later; nothing calls it.
    void TakeDamageTimed();

    static void Describe(engine::TypeBuilder<GroundDamageObjects>& t);

private:
    void Explode();
    void ShowEffect();
    engine::Routine TimedRoutine();

    OnceWarnings warnings_;
};

}  // namespace game
