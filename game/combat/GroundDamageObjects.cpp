/*
 * Blows up one explosive and works out what that does to the boss. TakeDamage first has Explode
 * set `isExploding` and show the effect, and only then looks at the boss, so the explosion plays
 * even when he is absent or out of reach. The damage comes off `healthPoint` on the gun passed in,
 * which is also told of a stun. TakeDamageTimed shares only ShowEffect: it leaves `isExploding`
 * and the collider alone.
 */
#include "game/combat/GroundDamageObjects.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/task/Routine.h"
#include "game/combat/AimController.h"
#include "game/combat/BossFightFSMController.h"
#include "game/combat/RovadControllerBossFight.h"
#include "game/player/CameraController.h"
#include "game/services/CameraShake.h"

namespace game {

void GroundDamageObjects::ShowEffect() {
    if (engine::GameObject* effect = vfx.get()) effect->SetActive(true);
    else warnings_.Warn("vfx", gameObject().name, ": no explosion effect (vfx)");
    // The first child is hidden as the effect appears, so child order matters: an effect placed
    // first would be switched off right after being shown.
    if (engine::Transform* look = transform().GetChild(0)) look->gameObject().SetActive(false);
    CameraController* follow = engine::FindFirst<CameraController>();
    CameraShake* shake = follow ? follow->gameObject().GetComponent<CameraShake>() : nullptr;
    if (!shake) {
        warnings_.Warn("shake", gameObject().name, ": no shake on the follow camera");
        return;
    }
    shake->shakeDuration = shakeDuration;
    shake->shakeAmount = shakeAmount;
    shake->DoCameraShakeEffect();
}

void GroundDamageObjects::Explode() {
    if (auto* box = gameObject().GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    isExploding = true;
    ShowEffect();
}

void GroundDamageObjects::TakeDamage(AimController* gun) {
    if (isExploding) return;
    Explode();
    if (!rovad) rovad = engine::FindFirst<RovadControllerBossFight>();
    RovadControllerBossFight* r = rovad.get();
    if (!r || !gun) return;
    using Status = RovadControllerBossFight::Status;
    // Height plays no part: Rovad at x 5 and the explosive at 3.5 are 1.5 apart, within the
    // default 2, and a distance of exactly 2 still counts.
    const float dx = std::fabs(r->transform().position().x - transform().position().x);
    if (r->ceiling || dx > distanceToRovad || r->rovadStatus == Status::stun_idle || r->isDead) return;
    // Taken off before the stage check below, so a hit that ends in a stage change still costs him
    // health.
    gun->healthPoint -= damage;
    if (!bossFightFSM) bossFightFSM = engine::FindFirst<BossFightFSMController>();
    BossFightFSMController* machine = bossFightFSM.get();
    // A due stage change is carried out by the decision timer, not by a stun.
    if (machine && machine->CanChangeStage()) return;
    r->Stun();
    gun->RovadStunned();
}

void GroundDamageObjects::TakeDamageTimed() { StartRoutine(TimedRoutine()); }

engine::Routine GroundDamageObjects::TimedRoutine() {
    ShowEffect();
    co_await engine::WaitSeconds(1);
    gameObject().SetActive(false);
}

void GroundDamageObjects::Describe(engine::TypeBuilder<GroundDamageObjects>& t) {
    using G = GroundDamageObjects;
    t.Base<engine::Component>();
    t.Field("distanceToRovad", &G::distanceToRovad);
    t.Field("vfx", &G::vfx);
    t.Field("rovad", &G::rovad);
    t.Field("bossFightFSM", &G::bossFightFSM);
    t.Field("shakeDuration", &G::shakeDuration);
    t.Field("shakeAmount", &G::shakeAmount);
    t.Field("damage", &G::damage);
    t.Field("isExploding", &G::isExploding);
    t.Method("TakeDamageTimed", &G::TakeDamageTimed);
}

}  // namespace game
