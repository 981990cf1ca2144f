/*
 * Places effect prefabs in the scene by index, under one parent object that OnCreated makes at the
 * origin with no rotation. DefaultPoofEffect reduces a target to its position and passes it on
 * with index 0, so both ways in share one range check and one missing-template warning.
 */
#include "game/combat/PostShotEffectsManager.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

void PostShotEffectsManager::OnCreated() {
    engine::GameObject* parent = engine::GameObject::Create("Generated-Effects-Parent");
    parent->transform().SetPosition({});
    parent->transform().SetRotation(engine::Quaternion::identity());
    effectsParent = parent;
}

void PostShotEffectsManager::InstantiateEffectAtPosition(int effectIndex, engine::Vector3 position) {
    const bool inList = effectIndex >= 0 && static_cast<std::size_t>(effectIndex) < effects.size();
    const engine::Prefab* effect = inList ? effects[static_cast<std::size_t>(effectIndex)].get() : nullptr;
    if (!effect) {
        // Each index in the list has its own warning slot, and those outside it share the slot
        // past the end. With 3 templates, 1 uses slot 1, while -1 and 7 both use slot 3, so a
        // repeated event logs once.
        const std::size_t slot = inList ? static_cast<std::size_t>(effectIndex) : effects.size();
        if (warned_.size() <= slot) warned_.resize(slot + 1, false);
        if (!warned_[slot])
            engine::Log::Warning(gameObject().name, ": no hit effect ", effectIndex, " (", effects.size(),
                                 " templates); nothing created");
        warned_[slot] = true;
        return;
    }
    engine::GameObject* parent = effectsParent.get();
    // With its parent object gone the effect is still created, just without a parent.
    engine::Instantiate(*effect, position, engine::Quaternion::identity(), parent ? &parent->transform() : nullptr);
}

void PostShotEffectsManager::DefaultPoofEffect(engine::Transform* target) {
    if (!target) return;
    InstantiateEffectAtPosition(0, target->position());
}

void PostShotEffectsManager::Describe(engine::TypeBuilder<PostShotEffectsManager>& t) {
    t.Base<engine::Component>();
    using P = PostShotEffectsManager;
    t.Field("effects", &P::effects);
    t.Field("effectsParent", &P::effectsParent);
    t.Method("DefaultPoofEffect", &P::DefaultPoofEffect);
}

}  // namespace game
