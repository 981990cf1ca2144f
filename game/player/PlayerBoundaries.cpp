/*
 * Keeps the hero inside the level in two ways: Hit predicts whether the next step comes too near
 * an end, and UpdateBlocks puts a zone at each end and tells it which direction to bar. Both read
 * the hero's PlayarBoundaries and pass over empty entries. UpdateBlocks records its zones in
 * movementBlocksMap, so it can be called again after the ends change.
 */
#include "game/player/PlayerBoundaries.h"

#include <cmath>

#include "engine/assets/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/player/BlockMovementController.h"
#include "game/player/PlayerController.h"

namespace game {

bool PlayerBoundaries::Hit(PlayerController& hero, float threshold, float step) {
    const engine::Vector3 at = hero.transform().position();
    const float signedStep = hero.IsRightFace ? step : -step;
    for (const auto& end : hero.PlayarBoundaries) {
        const engine::Transform* boundary = end.get();
        if (!boundary) continue;
        const engine::Vector3 b = boundary->position();
        // With the hero at x 10 facing right, a step of 0.1 and an end at 10.55, the distance is
        // |10.1 - 10.55| = 0.45, under a threshold of 0.5, so the step is refused.
        if (std::fabs(at.x + signedStep - b.x) < threshold && b.y == at.y) return true;
    }
    return false;
}

void PlayerBoundaries::UpdateBlocks(PlayerController& hero) {
    if (!hero.movementBlocksHolder) {
        engine::GameObject* holder = engine::GameObject::Create(PlayerController::kBlockHolderName);
        holder->transform().SetPosition(engine::Vector3::zero());
        hero.movementBlocksHolder = holder;
    }
    float offset = kBlockMargin;
    if (auto* trigger = hero.gameObject().GetComponent<engine::BoxCollider>(); trigger && trigger->isTrigger)
        offset = trigger->size.x * 0.5f * std::fabs(hero.transform().localScale().x) + kBlockMargin;

    if (hero.PlayarBoundaries.size() < 2)
        engine::Log::Warning(hero.gameObject().name, ": ", hero.PlayarBoundaries.size(),
                             " level ends authored (a right and a left end expected)");
    for (std::size_t i = 0; i < hero.PlayarBoundaries.size(); ++i) {
        engine::Transform* boundary = hero.PlayarBoundaries[i].get();
        if (!boundary) {
            engine::Log::Warning(hero.gameObject().name, ": level end ", i, " is missing; no movement block for it");
            continue;
        }
        const std::string& name = boundary->gameObject().name;
        // The name is the key, so ends that share a name get one zone between them.
        if (hero.movementBlocksMap.contains(name)) continue;
        if (!hero.movementBlockForBoundaries) {
            engine::Log::Warning(hero.gameObject().name, ": no movement-block template; level end \"", name,
                                 "\" gets no block");
            continue;
        }
        const bool rightEnd = i % 2 == 0;
        engine::Vector3 at = boundary->position();
        // A trigger 2 wide at scale 0.15 gives an offset of 0.6. With threshold 0.5, a right end
        // at 20 puts the zone at 20.1, which is 0.6 past the stopping point of 19.5; a left end
        // mirrors this.
        at.x += rightEnd ? offset - hero.playerBoundaryThresholdX : hero.playerBoundaryThresholdX - offset;
        engine::GameObject* block = engine::Instantiate(*hero.movementBlockForBoundaries, at,
                                                        engine::Quaternion::identity(),
                                                        &hero.movementBlocksHolder->transform());
        // A failed copy is not entered in the map, so a later call tries that end again.
        if (!block) continue;
        block->name = name;
        if (auto* zone = block->GetComponent<BlockMovementController>()) {
            zone->blockRightMove = rightEnd;
            zone->blockLeftMove = !rightEnd;
        } else {
            engine::Log::Warning("movement-block template has no BlockMovementController");
        }
        hero.movementBlocksMap[name] = at;
    }
}

}  // namespace game
