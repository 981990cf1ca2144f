#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/OnceWarnings.h"

namespace engine {
class AudioSource;
class Collider;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// A zone that creates the chasing Rovad when the hero reaches it, plays its
// own sound, and goes away after that sound; its going starts the chase
// music.
class RovadSpawner : public engine::Component {
public:
    // Where he appears.
    engine::Ref<engine::Transform> spawnLocation;
    // The chasing Rovad's template.
    engine::AssetRef<engine::Prefab> rovadTemplate;
    // The chase music, played when the zone's object is destroyed.
    engine::Ref<engine::AudioSource> chaseSFX;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<RovadSpawner>& t);

private:
    // He was created; the zone is on its way out and creates no second one.
    bool spawned_ = false;
    OnceWarnings warnings_;
};

}  // namespace game
