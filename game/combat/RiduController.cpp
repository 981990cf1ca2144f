/*
 * Moves and animates the crawler in two halves: commands such as Chase set animator parameters and
 * the target, while the routine begun by StartChase steps him along x. He steps only while
 * riduStatus is a walking one, so a chase needs both the running routine and a graph that has
 * entered a walk. Reaching a hero hands over to StoryCatch or PatrolCatch, unless a story script
 * owns the catch, and the crawl then ends. Face applies stored scales, so TakeScales must run
 * before he is turned.
 */
#include "game/combat/RiduController.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/task/Routine.h"
#include "game/combat/RiduPatrolController.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/player/PlayerController.h"
#include "game/player/ZedidDeathController.h"

namespace game {
namespace {


constexpr const char* kFade = "_fade";

}  // namespace

// ---- Hooks ----

void RiduController::OnCreated() {
    // The scales are taken here as well as on enable: a neighbour that turns
    // him in its own creation step (his patrol brain) may come first.
    TakeScales();
}

void RiduController::OnEnable() {
    if (engine::Material* material = riduMaterial.get(); material && material->GetFloat(kFade) != 1)
        material->SetFloat(kFade, 1);
    animator = gameObject().GetComponent<engine::Animator>();
    SetBool("isCrouching", isCrouching);
    if (startChaseOnEnable) StartChase();
    TakeScales();
}

void RiduController::OnDisable() {
    StopRoutine(chase_);
    chase_ = {};
}

void RiduController::OnFrame() {
    if (alwaysFaceTarget && target) FaceTarget();
}

// The absolute x makes the result the same whichever way he faces now: a scale x of -2 gives 2 for
// right and -2 for left.
void RiduController::TakeScales() {
    const engine::Vector3 s = transform().localScale();
    scaleRight = {std::fabs(s.x), s.y, s.z};
    scaleLeft = {-std::fabs(s.x), s.y, s.z};
}

// ---- Animation parameters ----

engine::Animator* RiduController::Graph() {
    if (!animator) animator = gameObject().GetComponent<engine::Animator>();
    if (!animator) warnings_.Warn("animator", "RiduController on ", gameObject().name, ": no animator on his object");
    return animator.get();
}

void RiduController::SetBool(const char* name, bool value) {
    if (engine::Animator* a = Graph()) a->SetBool(name, value);
}

void RiduController::SetTrigger(const char* name) {
    if (engine::Animator* a = Graph()) a->SetTrigger(name);
}

// ---- Operations ----

void RiduController::StartChase() {
    StopRoutine(chase_);
    chase_ = StartRoutine(SpawnAndChase());
}

void RiduController::Idle() {
    SetTrigger("idle");
    SetBool("crouch_walk", false);
}

// Chase may have set either walking bool, so both are cleared before the trigger asks for the
// crouched idle.
void RiduController::StopFollowing() {
    SetBool("crouch_walk", false);
    SetBool("crouch_walk_aggressive", false);
    SetTrigger("crouch_idle");
}

void RiduController::StopFollowingGhostMode() { SetBool("ghost_walk", false); }

void RiduController::Disappear() { SetTrigger("crouch_disappear"); }

void RiduController::Appear() {
    // The move comes before the trigger, so that the appearing animation plays at the new place.
    // With no appearPosition he appears where he stands.
    if (engine::Transform* at = appearPosition.get()) transform().SetPosition(at->position());
    else warnings_.Warn("appear", "RiduController on ", gameObject().name, ": no appearPosition to appear at");
    SetTrigger("crouch_appear");
}

void RiduController::Crouch_Idle() { SetTrigger("crouch_idle"); }

void RiduController::GhostMode() { SetTrigger("ghost"); }

void RiduController::ChaseAsGhost(engine::Transform* newTarget) {
    SetBool("ghost_walk", true);
    target = newTarget;
}

void RiduController::Chase(engine::Transform* newTarget) { Chase(newTarget, false); }

void RiduController::ChaseAggressive(engine::Transform* newTarget) { Chase(newTarget, true); }

// Prepares the graph and the target but doesn't start the crawl routine; StartChase does that. A
// null target is allowed: he then crawls on in the direction he faces and catches nobody.
void RiduController::Chase(engine::Transform* newTarget, bool isAggressive) {
    SetTrigger("crouch_idle");
    SetBool(isAggressive ? "crouch_walk_aggressive" : "crouch_walk", true);
    target = newTarget;
}

void RiduController::StopChase() {
    StopRoutine(chase_);
    chase_ = {};
    SetTrigger("crouch_idle");
    SetBool("crouch_walk", false);
}

void RiduController::Scream() { SetTrigger("scream"); }

void RiduController::Jen() { SetTrigger("jen"); }

void RiduController::SetTarget(engine::Transform* newTarget, bool faceTarget) {
    target = newTarget;
    if (faceTarget) FaceTarget();
}

// ---- Facing ----

void RiduController::Face(bool right) {
    // The whole stored scale is applied, so a y or z changed since TakeScales goes back to its
    // stored value.
    transform().SetLocalScale(right ? scaleRight : scaleLeft);
    riduFace = right ? RiduFace::right : RiduFace::left;
}

void RiduController::FaceTarget() {
    engine::Transform* t = target.get();
    if (!t) return;
    Face(transform().position().x <= t->position().x);
}

int RiduController::GetFaceDirection() const { return riduFace == RiduFace::left ? -1 : 1; }

// Turns by the stored facing, not by the target. The turn lasts only until the next FaceTarget,
// which the crawl calls each frame in a walking status and OnFrame calls under alwaysFaceTarget,
// so he has to be standing for it to hold.
void RiduController::FlipFace() { Face(riduFace == RiduFace::left); }

void RiduController::Die() { StartRoutine(FadeOut()); }

// ---- The crawl ----

bool RiduController::Moving() const {
    return riduStatus == RiduStatus::crouch_walk || riduStatus == RiduStatus::crouch_walk_angry ||
           riduStatus == RiduStatus::ghost_walk;
}

// One pass per frame: face, step, then measure from the new position. At speed 1 and a frame of
// 0.02 s he moves 0.02 units; with a reach of 0.5 and a target at x 10, he catches it from 9.5 on.
// The loop stands still while it awaits a catch, so he doesn't crawl on over the hero.
engine::Routine RiduController::SpawnAndChase() {
    for (;;) {
        if (Moving()) {
            FaceTarget();
            engine::Vector3 p = transform().position();
            const float step = crouchWalkSpeed * engine::Time::deltaTime();
            p.x += riduFace == RiduFace::right ? step : -step;
            transform().SetPosition(p);
            engine::Transform* t = target.get();
            if (t && !catchOwnedByStory && std::fabs(p.x - t->position().x) <= killDistanceCrouch) {
                PlayerController* hero = t->gameObject().GetComponent<PlayerController>();
                if (!canPatrol) {
                    // A target that is no hero (a marker) ends the crawl there.
                    if (hero) co_await StoryCatch(*hero);
                    break;
                }
                // For a patrolling Ridu a target without a PlayerController, such as a patrol end,
                // ends nothing: the crawl must outlive each arrival so that the brain can send him
                // back.
                if (hero) {
                    co_await PatrolCatch(*hero);
                    break;
                }
            }
        }
        co_await engine::NextFrame();
    }
    // The routine ends by itself here, so the handle is dropped rather than left naming a finished
    // routine.
    chase_ = {};
}

ZedidDeathController* RiduController::DeathControllerOf(PlayerController& hero) {
    auto* death = hero.gameObject().GetComponent<ZedidDeathController>();
    if (!death)
        warnings_.Warn("death", "RiduController on ", gameObject().name, ": the hero ", hero.gameObject().name,
                       " has no death controller");
    return death;
}

engine::Routine RiduController::StoryCatch(PlayerController& hero) {
    if (ZedidDeathController* death = DeathControllerOf(hero)) death->Die();
    co_await engine::WaitSeconds(0.5);
    StopFollowing();
    StopFollowingGhostMode();
    Crouch_Idle();
}

engine::Routine RiduController::PatrolCatch(PlayerController& hero) {
    RiduPatrolController* patrol = gameObject().GetComponent<RiduPatrolController>();
    // The patrol stops first, so that it can't give him another target or begin a look-back during
    // the catch.
    if (patrol) patrol->StopPatrol();
    // The retry goes back to the last saved respawn point.
    GameData* data = GameData::GetInstance();
    hero.deathRetry.respawnPoint = data->RespawnPoint;
    hero.deathRetry.facingRight = data->FaceRight;
    if (ZedidDeathController* death = DeathControllerOf(hero)) death->Die("Zedid_Cut_Hand", 3, 0);
    hero.SetEnabled(false);
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    co_await engine::WaitSeconds(0.5);
    // The walk animation ends 0.5 s after the death call; the sounds get 1 s more and stop at 1.5
    // s.
    StopFollowing();
    co_await engine::WaitSeconds(1);
    // Looked up again: the brain may have gone meanwhile.
    if (RiduPatrolController* brain = gameObject().GetComponent<RiduPatrolController>()) brain->StopSFX();
}

// ---- Death ----

engine::Routine RiduController::FadeOut() {
    // The parent, where there is one, carries the capsule and is what gets switched off in the
    // end. The capsule goes off at once, so its collisions end before the 1 s left for the
    // animation.
    engine::Transform* parent = transform().parent();
    if (parent)
        if (auto* capsule = parent->gameObject().GetComponent<engine::CapsuleCollider>()) capsule->SetEnabled(false);
    SetTrigger("die");
    co_await engine::WaitSeconds(1);
    if (engine::Transform* p = transform().parent()) p->gameObject().SetActive(false);
    else gameObject().SetActive(false);
}

// ---- Description ----

void RiduController::Describe(engine::TypeBuilder<RiduController>& t) {
    using R = RiduController;
    t.Base<engine::Component>();
    t.Field("riduStatus", &R::riduStatus);
    t.Field("riduFace", &R::riduFace);
    t.Field("crouchWalkSpeed", &R::crouchWalkSpeed);
    t.Field("killDistanceStand", &R::killDistanceStand);
    t.Field("killDistanceCrouch", &R::killDistanceCrouch);
    t.Field("appearPosition", &R::appearPosition);
    t.Field("riduMaterial", &R::riduMaterial);
    t.Field("canPatrol", &R::canPatrol);
    t.Field("isCrouching", &R::isCrouching);
    t.Field("killEffect", &R::killEffect);
    t.Field("scaleRight", &R::scaleRight);
    t.Field("scaleLeft", &R::scaleLeft);
    t.Field("startChaseOnEnable", &R::startChaseOnEnable);
    t.Field("alwaysFaceTarget", &R::alwaysFaceTarget);
    t.Field("canMove", &R::canMove);
    t.Field("animator", &R::animator);
    t.Field("target", &R::target);

    t.Method("StartChase", &R::StartChase);
    t.Method("Idle", &R::Idle);
    t.Method("StopFollowing", &R::StopFollowing);
    t.Method("StopFollowingGhostMode", &R::StopFollowingGhostMode);
    t.Method("Disappear", &R::Disappear);
    t.Method("Appear", &R::Appear);
    t.Method("Crouch_Idle", &R::Crouch_Idle);
    t.Method("GhostMode", &R::GhostMode);
    t.Method("ChaseAsGhost", &R::ChaseAsGhost);
    // The cast picks the overload with one parameter; the bare name Chase would be ambiguous.
    t.Method("Chase", static_cast<void (R::*)(engine::Transform*)>(&R::Chase));
    t.Method("ChaseAggressive", &R::ChaseAggressive);
    t.Method("StopChase", &R::StopChase);
    t.Method("Scream", &R::Scream);
    t.Method("Jen", &R::Jen);
    t.Method("FaceTarget", &R::FaceTarget);
    t.Method("FlipFace", &R::FlipFace);
    t.Method("Die", &R::Die);
}

}  // namespace game
