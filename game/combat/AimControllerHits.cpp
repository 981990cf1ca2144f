// What a shot of the boss-fight gun does to what it hits: the arena's
// hazards, Dirora, and Rovad (his health, the stun count, his hurt
// reactions and the sounds of his guard).
#include "engine/anim/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/AerialDamageObjects.h"
#include "game/combat/AimController.h"
#include "game/combat/BossFightConfigurations.h"
#include "game/combat/BossFightFSMController.h"
#include "game/combat/GroundDamageObjects.h"
#include "game/combat/RovadBossFightDecision.h"
#include "game/combat/RovadControllerBossFight.h"

namespace game {

using Status = RovadControllerBossFight::Status;

// Resolves the fight's state machine lazily and searches at most once. The flag is set even when
// the search finds nothing, so later calls return null at once instead of searching again on every
// shot.
BossFightFSMController* AimController::Machine() {
    if (!bossFightFSM && !soughtMachine_) bossFightFSM = engine::FindFirst<BossFightFSMController>();
    soughtMachine_ = true;
    return bossFightFSM.get();
}

// Without a state machine no change is ever due, so a hit then goes on to the hurt reactions.
bool AimController::StageChangeDue() {
    BossFightFSMController* machine = Machine();
    return machine && machine->CanChangeStage();
}

void AimController::Hit(engine::Vector3 from, engine::Vector3 direction) {
    // Called for its side effect: the first shot fills bossFightFSM, even if the ray then misses.
    Machine();
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(from, direction, gunRange, whatIsShootable);
    if (!hit) return;
    engine::GameObject& hitObject = hit.collider->gameObject();
    // The component is sought on the root, so a collider on any child leads to the same Rovad,
    // while hitObject still tells which part was struck.
    RovadControllerBossFight* body = hit.collider->transform().root().gameObject().GetComponent<RovadControllerBossFight>();
    if (!body) {
        if (auto* explosive = hitObject.GetComponent<GroundDamageObjects>()) {
            explosive->TakeDamage(this);
        } else if (auto* hanging = hitObject.GetComponent<AerialDamageObjects>()) {
            hanging->Fall(this);
        } else if (hitObject.name == "Dirora") {
            RovadBossFightDecision* d = rovad ? rovad->Decisions() : engine::FindFirst<RovadBossFightDecision>();
            if (d) d->RemoveDirora();
            else warnings_.Warn("dirora", gameObject().name, ": Dirora was shot, but there is no decision component");
        }
        return;
    }
    HitRovad(*body, hitObject, {hit.point.x, hit.point.y, 0});
}

void AimController::HitRovad(RovadControllerBossFight& body, engine::GameObject& hitObject, engine::Vector3 point) {
    if (engine::AudioSource* source = hitSFX.get()) source->Play();
    // An existing link wins over the body just hit; the body is adopted only when nothing is
    // linked.
    if (!rovad) rovad = &body;
    RovadControllerBossFight& r = *rovad;
    RovadBossFightDecision* d = r.Decisions();
    // Immunity ends the hit after its sound: no blood, no damage, and the stun count stays as it
    // was.
    if (d && d->isImmune) return;

    if (const engine::Prefab* blood = bloodParticle.get()) engine::Instantiate(*blood, point, engine::Quaternion::identity());
    else warnings_.Warn("blood", gameObject().name, ": no blood effect (bloodParticle)");

    // Shots at a stunned Rovad return before the counter, so they never build towards the next
    // stun.
    if (r.rovadStatus == Status::stun_idle) {
        Damage(canCritical ? criticalDamage : damageOnStun);
        return;
    }
    // The count rises before the compare: with numberOfBulletsToStun at 5, four hits pass on and
    // the fifth stuns, dealing the stun's damage in place of its own. Ceiling hits count too, as
    // do ground hits that the canWalk and isOnEvent check below leaves without damage.
    if (++hitCounter >= numberOfBulletsToStun) {
        StunRovad(r);
        return;
    }
    if (r.ceiling) {
        Damage(onCeilingDamage);
        return;
    }
    if (!r.canWalk() || r.isOnEvent) return;
    const bool isHead = hitObject.name == "Head";
    Damage(isHead ? onGroundDamageHead : onGroundDamageBody);
    // The decision timer or a stun carries a due stage change out.
    if (StageChangeDue()) return;
    BossFightConfigurations* config = d ? d->Config() : nullptr;
    // The check also changes the stored chance, so it must run just once per hit. When it fails,
    // the damage stands but he shows no reaction.
    if (!config || !config->CheckBulletHit(isHead)) return;
    if (!isHead) {
        HurtOnTheGround(r, false);
        return;
    }
    // An unguarded head hit hurts him and then redraws his walk: always "Walk" in stage 0,
    // otherwise "Walk_Guard" about half the time. If he is already guarding, the hit only plays a
    // guard clip and the walk stays unchanged.
    if (r.walkParameter != "Walk_Guard") {
        HurtOnTheGround(r, true);
        const bool firstStage = !d || d->stageIndex == 0;
        r.walkParameter = engine::Random::value() < 0.5f || firstStage ? "Walk" : "Walk_Guard";
        return;
    }
    if (rovadHitOnGuard.empty()) {
        warnings_.Warn("guard", gameObject().name, ": no guard clips (rovadHitOnGuard)");
        return;
    }
    // The index outlives the call, so it is checked against the current list before use; a
    // negative one would turn into a huge subscript in the cast.
    if (rovadHitOnGroundIndex < 0 || rovadHitOnGroundIndex >= static_cast<int>(rovadHitOnGuard.size()))
        rovadHitOnGroundIndex = 0;
    if (engine::AudioSource* source = sfxSource.get())
        source->PlayOneShot(rovadHitOnGuard[static_cast<std::size_t>(rovadHitOnGroundIndex)]);
    // Steps through the clips in turn, with three of them 0, 1, 2, 0, and moves on even when there
    // is no source to play them.
    rovadHitOnGroundIndex = (rovadHitOnGroundIndex + 1) % static_cast<int>(rovadHitOnGuard.size());
}

// Decisions are frozen before he is stopped and hurt, so the reaction starts with them already
// held.
void AimController::HurtOnTheGround(RovadControllerBossFight& body, bool isHead) {
    if (RovadBossFightDecision* d = body.Decisions()) d->FreezeDecisions();
    body.StopMove();
    body.TakeDamage(isHead);
}

// HitRovad has already returned for a stunned Rovad; the check keeps any other call from charging
// the damage twice. On the ceiling the stun goes through his decision component, on the ground
// straight to him.
void AimController::StunRovad(RovadControllerBossFight& body) {
    if (body.rovadStatus == Status::stun_idle) return;
    Damage(damageBeforeStun);
    hitCounter = 0;
    if (body.ceiling) {
        if (RovadBossFightDecision* d = body.Decisions()) d->StunCeiling();
    } else {
        body.Stun();
    }
}

}  // namespace game
