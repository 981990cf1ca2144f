#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/task/RoutineHandle.h"
#include "game/core/OnceWarnings.h"

namespace engine {
class Animator;
class Material;
class Routine;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PlayerController;
class ZedidDeathController;

// The body of the crawling ghost Ridu: faces a target by mirroring his
// scale, sets the parameters of his animation graph, crawls toward the
// target and kills the hero once close enough, and fades out when he dies.
// It decides nothing: his patrol brain, story scripts and the boss fight
// tell it what to do. His status is written only by the state hook on his
// graph (RiduAnimatorBehaviourController), so a command such as Chase moves
// him only once the graph has entered a walking state.
class RiduController : public engine::Component {
public:
    // What the graph is playing, by the name of the state entered.
    enum class RiduStatus {
        idle = 0,
        crouch_ide = 1,
        crouch_walk = 2,
        crouch_walk_angry = 3,
        crouch_disappear = 4,
        crouch_appear = 5,
        scream = 6,
        jen = 7,
        ghost_idle = 8,
        ghost_walk = 9,
    };
    enum class RiduFace { right = 0, left = 1 };

    // ---- Authored tuning and state, in the authored order ----

    RiduStatus riduStatus = RiduStatus::idle;
    RiduFace riduFace = RiduFace::right;
    // Crawl speed, world units per second; his patrol brain raises it once he notices the hero.
    float crouchWalkSpeed = 1;
    // Kept for authored data; no operation reads it.
    float killDistanceStand = 0;
    // Horizontal distance, world units, at or below which the crawl catches his target.
    float killDistanceCrouch = 0.5f;
    // Where Appear puts him.
    engine::Ref<engine::Transform> appearPosition;
    // His dissolving material; its "_fade" is put back to 1 when he is enabled.
    engine::AssetRef<engine::Material> riduMaterial;
    // Driven by his patrol brain: the catch ends the hero's life the patrol way.
    bool canPatrol = false;
    // Copied to the animator bool "isCrouching" when enabled.
    bool isCrouching = false;
    // Kept for authored data; no operation reads it.
    engine::Ref<engine::Animator> killEffect;
    // His local scales facing right and left, taken from his authored scale.
    engine::Vector3 scaleRight{1, 1, 1};
    engine::Vector3 scaleLeft{-1, 1, 1};
    bool startChaseOnEnable = true;
    // Faces the target every frame.
    bool alwaysFaceTarget = false;
    // Kept for authored data; no operation reads it.
    bool canMove = true;
    // His animation graph, on his own object.
    engine::Ref<engine::Animator> animator;
    // Whom he crawls toward and catches; may be empty.
    engine::Ref<engine::Transform> target;
    // Set by a story script that owns the catch of its chase: the crawl
    // then only moves him, and the script alone ends the hero's life, so a
    // catch is one death and one game over. Not authored.
    bool catchOwnedByStory = false;

    // ---- Operations (authored scene events call most of them) ----

    // Starts the crawl routine; one that is running is stopped first, so
    // he never crawls at twice his speed.
    void StartChase();
    void Idle();
    void StopFollowing();
    void StopFollowingGhostMode();
    void Disappear();
    void Appear();
    void Crouch_Idle();
    void GhostMode();
    void ChaseAsGhost(engine::Transform* newTarget);
    void Chase(engine::Transform* newTarget);
    void ChaseAggressive(engine::Transform* newTarget);
    void Chase(engine::Transform* newTarget, bool isAggressive);
    // Stops the crawl routine; the aggressive bool keeps its value.
    void StopChase();
    void Scream();
    void Jen();
    void SetTarget(engine::Transform* newTarget, bool faceTarget);
    // Faces right when he stands at or left of the target's x, else left.
    void FaceTarget();
    // -1 facing left, 1 facing right.
    int GetFaceDirection() const;
    void FlipFace();
    // Starts the fade-out.
    void Die();

    // ---- Routines ----

    // The crawl: each frame in a walking status he faces the target, crawls
    // along x in his facing direction, and catches the target in reach.
    engine::Routine SpawnAndChase();
    // Death: the parent's capsule off, trigger "die", 1 s, then gone.
    engine::Routine FadeOut();

    // ---- Hooks ----

    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<RiduController>& t);

private:
    // The catch of a story chase or of Dirora: the hero dies plainly.
    engine::Routine StoryCatch(PlayerController& hero);
    // The catch of a patrolling Ridu: the death record, the cut-hand death.
    engine::Routine PatrolCatch(PlayerController& hero);
    // The hero's death controller; null (warned once) without one.
    ZedidDeathController* DeathControllerOf(PlayerController& hero);
    void TakeScales();
    void Face(bool right);
    bool Moving() const;
    // The graph, fetched when missing; null (warned once) without one.
    engine::Animator* Graph();
    void SetBool(const char* name, bool value);
    void SetTrigger(const char* name);

    engine::RoutineHandle chase_;
    OnceWarnings warnings_;
};

}  // namespace game
