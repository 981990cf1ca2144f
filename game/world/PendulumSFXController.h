#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class BoxCollider;
class Collider;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PendulumMotion;

// The whoosh zone of a pendulum: each pass of the pendulum through it plays
// the pendulum's whoosh, heard only while the hero is inside.
class PendulumSFXController : public engine::Component {
public:
    // The pendulum whose sound source plays the whoosh.
    engine::Ref<PendulumMotion> pendulum;
    // A box of the zone, enabled only while the hero is inside.
    engine::Ref<engine::BoxCollider> col;
    // The pendulum's sound source, taken when created.
    engine::Ref<engine::AudioSource> sfx;

    void OnCreated() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<PendulumSFXController>& t);
};

}  // namespace game
