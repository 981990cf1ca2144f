/*
 * The work is split over two callbacks: creation copies the step flag into canSpawn, and start
 * makes the follower from it. A flag set after creation therefore has no effect until this
 * component is created again. The follower's parts are configured one by one, and a part its
 * template lacks is passed over.
 */
#include "game/player/NPCSpawnerController.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/player/NPCFollowController.h"
#include "game/player/PlayAsNPCController.h"
#include "game/player/UI2WorldTextController.h"

namespace game {

void NPCSpawnerController::OnCreated() {
    const std::vector<bool>& steps = GameData::GetInstance()->steps;
    const bool inRange = NPCStepIndex >= 0 && static_cast<std::size_t>(NPCStepIndex) < steps.size();
    if (!inRange)
        engine::Log::Warning(gameObject().name, ": follower step index ", NPCStepIndex,
                             " is outside the step flags; no follower");
    // The short circuit keeps the vector from being indexed out of range: with 10 flags, index 10
    // or -1 gives false.
    canSpawn = inRange && steps[static_cast<std::size_t>(NPCStepIndex)];
}

void NPCSpawnerController::OnStart() {
    if (!canSpawn) return;
    const engine::Prefab* prefab = NPCTemplate.get();
    if (!prefab) {
        engine::Log::Warning(gameObject().name, ": no follower template; no follower");
        return;
    }
    // A hero at x 5 gets the follower at x 7, with the same y and z.
    const engine::Vector3 at = transform().position() + engine::Vector3{kSpawnOffsetX, 0, 0};
    engine::GameObject* follower = engine::Instantiate(*prefab, at, engine::Quaternion::identity());
    if (!follower) return;
    auto* follow = follower->GetComponent<NPCFollowController>();
    if (!follow) engine::Log::Warning(gameObject().name, ": the follower template has no NPCFollowController");
    // Replaces whatever target the follower may have found for itself.
    if (follow) follow->player = &transform();
    // Also what makes her count as a follower: FindInScene passes over objects whose played
    // controller is enabled.
    if (auto* played = follower->GetComponent<PlayAsNPCController>()) played->SetEnabled(false);
    if (auto* collider = follower->GetComponent<engine::BoxCollider>()) collider->SetEnabled(false);
    if (auto* bubble = follower->GetComponent<UI2WorldTextController>()) bubble->SetEnabled(false);
    follower->tag = tagName;
    // Switched on after the target is set and the played controller is off, so following starts
    // with both in place.
    if (follow) follow->SetEnabled(true);
    if (auto* animator = follower->GetComponent<engine::Animator>()) animator->SetBool("Idle", true);
    // Reached only when a follower was made; after the earlier returns canSpawn can be true while
    // NPC is empty, so readers must test both.
    NPC = follower;
}

void NPCSpawnerController::Describe(engine::TypeBuilder<NPCSpawnerController>& t) {
    t.Base<engine::Component>();
    using S = NPCSpawnerController;
    t.Field("NPCStepIndex", &S::NPCStepIndex);
    t.Field("NPCTemplate", &S::NPCTemplate);
    t.Field("NPC", &S::NPC);
    t.Field("canSpawn", &S::canSpawn);
    t.Field("tagName", &S::tagName);
}

}  // namespace game
