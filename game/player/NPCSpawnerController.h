#pragma once

#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// On the hero: once its step flag is set, every scene start of his makes
// the companion follow him. The follower is made from her template two
// units to his right and turned into a pure follower: her played-companion
// controller, her collider and her speech bubble are switched off, her
// follow component on.
class NPCSpawnerController : public engine::Component {
public:
    // Distance to the hero's right at which the follower is made, world units.
    static constexpr float kSpawnOffsetX = 2;

    // The step flag that makes the follower appear.
    int NPCStepIndex = 0;
    // The follower's template (her prefab).
    engine::AssetRef<engine::Prefab> NPCTemplate;
    // The follower made at this scene start; empty until then, or when the
    // flag was clear.
    engine::Ref<engine::GameObject> NPC;
    // The flag was set at scene start (the elevator reads it).
    bool canSpawn = false;
    // The tag the follower is given.
    std::string tagName = "Untagged";

    void OnCreated() override;
    // After the scene start has placed the hero.
    void OnStart() override;

    static void Describe(engine::TypeBuilder<NPCSpawnerController>& t);
};

}  // namespace game
