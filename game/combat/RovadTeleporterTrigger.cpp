/*
 * Teleports the chaser when the hero enters, using a marker that is moved to one of two places
 * recorded at creation. An entry passes a series of checks in order: uses left, the story script,
 * a chaser in the scene, distance, the teleport limit and the marker. Only an entry that passes
 * them all raises the counter.
 */
#include "game/combat/RovadTeleporterTrigger.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/RovadController.h"
#include "game/combat/RovadTeleportSide.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/player/PlayerController.h"

namespace game {

void RovadTeleporterTrigger::OnCreated() {
    engine::Transform* marker = teleportRovad.get();
    if (!marker) {
        warnings_.Warn("marker", "RovadTeleporterTrigger on ", gameObject().name, ": no teleportRovad marker");
        return;
    }
    const engine::Vector3 m = marker->position();
    LeftSidePos = m;
    // Measured from the zone with the marker's local offset made positive: a zone at x = 10 and a
    // local x of -4 give 14.
    RightSidePos = {transform().position().x + std::fabs(marker->localPosition().x), m.y, m.z};
}

void RovadTeleporterTrigger::OnTriggerEnter(engine::Collider& other) {
    PlayerController* hero = other.gameObject().GetComponent<PlayerController>();
    if (!hero) return;
    // With a limited count, a used-up zone stops here and its script no longer runs.
    // infiniteRespawns skips only this check; the limit further down still applies to the
    // teleport.
    if (!infiniteRespawns && respawnCounter == numberOfRespawns) return;
    const float zoneX = transform().position().x;
    const float heroX = hero->transform().position().x;
    enterFromLeft = heroX < zoneX;
    rovad = engine::FindFirst<RovadController>();
    // Runs before the checks on Rovad, so the script plays even when he is absent or too near to
    // be teleported.
    if (hasPostAction)
        if (PostInteractionEventBase* script = postAction.get()) script->DoAction();
    RovadController* chaser = rovad.get();
    if (!chaser) {
        warnings_.Warn("rovad", "RovadTeleporterTrigger on ", gameObject().name, ": no Rovad in the scene");
        return;
    }
    // Only x is compared. At the default 5, a hero at 12 and Rovad at 8 are 4 apart, so he stays
    // and no use is counted; a gap of exactly 5 teleports him.
    if (std::fabs(heroX - chaser->transform().position().x) < teleportDistance) return;
    if (respawnCounter >= numberOfRespawns) return;
    engine::Transform* marker = teleportRovad.get();
    if (!marker) {
        warnings_.Warn("marker", "RovadTeleporterTrigger on ", gameObject().name, ": no teleportRovad marker");
        return;
    }
    // With the zone at 10, the marker at 6 and the hero at 8, both are on the left, so the marker
    // goes to RightSidePos.
    marker->SetPosition(ChooseTeleportSide(zoneX, heroX, marker->position().x, LeftSidePos, RightSidePos));
    if (useFastTeleport) {
        chaser->FastTeleport(marker, enterFromLeft);
    } else {
        chaser->SetTeleportAnimation();
        chaser->teleportTarget = marker;
    }
    ++respawnCounter;
}

void RovadTeleporterTrigger::Describe(engine::TypeBuilder<RovadTeleporterTrigger>& t) {
    using Z = RovadTeleporterTrigger;
    t.Base<engine::Component>();
    t.Field("rovad", &Z::rovad);
    t.Field("teleportRovad", &Z::teleportRovad);
    t.Field("LeftSidePos", &Z::LeftSidePos);
    t.Field("RightSidePos", &Z::RightSidePos);
    t.Field("teleportDistance", &Z::teleportDistance);
    t.Field("enterFromLeft", &Z::enterFromLeft);
    t.Field("numberOfRespawns", &Z::numberOfRespawns);
    t.Field("infiniteRespawns", &Z::infiniteRespawns);
    t.Field("respawnCounter", &Z::respawnCounter);
    t.Field("hasPostAction", &Z::hasPostAction);
    t.Field("postAction", &Z::postAction);
    t.Field("useFastTeleport", &Z::useFastTeleport);
}

}  // namespace game
