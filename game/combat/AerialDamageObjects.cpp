/*
 * Drops a hanging object at constant speed and takes it out of play by deactivating it. Fall
 * starts the motion and keeps the gun; from then on OnFrame compares heights, while OnTriggerEnter
 * handles contact with the boss or the floor. The kept gun supplies the stun time and receives the
 * damage call.
 */
#include "game/combat/AerialDamageObjects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/AimController.h"
#include "game/combat/RovadControllerBossFight.h"

namespace game {

void AerialDamageObjects::OnCreated() { rb2d = gameObject().GetComponent<engine::Body2D>(); }

void AerialDamageObjects::Fall(AimController* gun) {
    if (engine::Body2D* body = rb2d.get()) body->velocity = {0, -speedToFall};
    else warnings_.Warn("body", gameObject().name, ": a hanging object without a body cannot fall");
    aim = gun;
    startedToFall = true;
}

void AerialDamageObjects::OnFrame() {
    if (!startedToFall) return;
    engine::Transform* floor = ground.get();
    engine::Transform* end = objectEnd.get();
    if (!floor || !end) {
        warnings_.Warn("ends", gameObject().name, ": no ground or objectEnd; the falling object is never removed by height");
        return;
    }
    // With the floor at y 0, a lower end at 0.1 keeps falling and one at -0.05 is removed.
    if (floor->position().y >= end->position().y) gameObject().SetActive(false);
}

void AerialDamageObjects::OnTriggerEnter(engine::Collider& other) {
    if (auto* body = other.transform().root().gameObject().GetComponent<RovadControllerBossFight>()) {
        AimController* gun = aim.get();
        // On the ceiling, or before Fall has given a gun, contact changes nothing and the object
        // stays active.
        if (body->ceiling || !gun) return;
        rovad = body;
        // Copied before Stun so that the stun starts with the gun's current duration.
        body->stunCoolDown = gun->stunCoolDown;
        body->Stun();
        gun->RovadStunned();
        gameObject().SetActive(false);
        return;
    }
    if (other.gameObject().name == "GroundFloor") gameObject().SetActive(false);
}

void AerialDamageObjects::Describe(engine::TypeBuilder<AerialDamageObjects>& t) {
    using A = AerialDamageObjects;
    t.Base<engine::Component>();
    t.Field("objectEnd", &A::objectEnd);
    t.Field("ground", &A::ground);
    t.Field("speedToFall", &A::speedToFall);
    t.Field("startedToFall", &A::startedToFall);
    t.Field("rb2d", &A::rb2d);
    t.Field("rovad", &A::rovad);
    t.Field("aim", &A::aim);
}

}  // namespace game
