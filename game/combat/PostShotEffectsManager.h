#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// Creates hit effects for authored events (a target's script, an animation
// event) under one parent object of its own.
class PostShotEffectsManager : public engine::Component {
public:
    // The effect templates, by index.
    std::vector<engine::AssetRef<engine::Prefab>> effects;
    // "Generated-Effects-Parent", made when the component is created.
    engine::Ref<engine::GameObject> effectsParent;

    // Creates effect `effectIndex` at `position` with no rotation.
    void InstantiateEffectAtPosition(int effectIndex, engine::Vector3 position);
    // Creates effect 0 at the target's position.
    void DefaultPoofEffect(engine::Transform* target);

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<PostShotEffectsManager>& t);

private:
    std::vector<bool> warned_;  // per index: a missing template was logged
};

}  // namespace game
