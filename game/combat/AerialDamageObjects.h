#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/OnceWarnings.h"

namespace engine {
class Body2D;
class Collider;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class AimController;
class RovadControllerBossFight;

// A hanging object of the boss arena. Shot, it falls; landing on Rovad on
// the ground it stuns him, and it is gone once it reaches the floor.
class AerialDamageObjects : public engine::Component {
public:
    // Its lower end, and a point at floor height: it is gone once the first is down to the second.
    engine::Ref<engine::Transform> objectEnd;
    engine::Ref<engine::Transform> ground;
    // Units per second, downward.
    float speedToFall = 5;
    bool startedToFall = false;
    // Its own body, taken when created.
    engine::Ref<engine::Body2D> rb2d;
    engine::Ref<RovadControllerBossFight> rovad;
    // The gun that shot it.
    engine::Ref<AimController> aim;

    void Fall(AimController* gun);

    void OnCreated() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<AerialDamageObjects>& t);

private:
    OnceWarnings warnings_;
};

}  // namespace game
