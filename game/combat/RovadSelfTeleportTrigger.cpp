/*
 * Sends the chaser away through a marker that is moved to one of two recorded places. Creation
 * records the places, entry resets the zone's flags and tests the distance to his target, and stay
 * repeats the test only while canTeleport is false. Both callbacks teleport through SendAway,
 * which leaves the marker where the next choice will read it.
 */
#include "game/combat/RovadSelfTeleportTrigger.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/RovadController.h"
#include "game/combat/RovadTeleportSide.h"

namespace game {
namespace {

// Nearer his target than this (world units) he is let through.
constexpr float kNearTarget = 2;

}  // namespace

void RovadSelfTeleportTrigger::OnCreated() {
    engine::Transform* marker = teleportRovad.get();
    if (!marker) {
        warnings_.Warn("marker", "RovadSelfTeleportTrigger on ", gameObject().name, ": no teleportRovad marker");
        return;
    }
    const engine::Vector3 m = marker->position();
    LeftSidePos = m;
    // The mirror is about the world's x = 0, not the zone: a marker at x = -7 gives -7 for the
    // left place and 7 for the right.
    RightSidePos = {-m.x, m.y, m.z};
}

bool RovadSelfTeleportTrigger::FarFromTarget(const RovadController& chaser) {
    const engine::Transform* goal = chaser.target.get();
    // Only x counts, so a difference in height is ignored. A gap of exactly 2 is still near.
    return !goal || std::fabs(chaser.transform().position().x - goal->position().x) > kNearTarget;
}

void RovadSelfTeleportTrigger::SendAway(RovadController& chaser) {
    engine::Transform* marker = teleportRovad.get();
    if (!marker) {
        warnings_.Warn("marker", "RovadSelfTeleportTrigger on ", gameObject().name, ": no teleportRovad marker");
        return;
    }
    const float zoneX = transform().position().x;
    const float rovadX = chaser.transform().position().x;
    enterFromLeft = rovadX < zoneX;
    // With the zone at 0, Rovad at -3 and the marker at -7, both are on the left, so the marker
    // goes to RightSidePos. Its current x must be read before this move.
    marker->SetPosition(ChooseTeleportSide(zoneX, rovadX, marker->position().x, LeftSidePos, RightSidePos));
    chaser.SetTeleportAnimation();
    chaser.teleportTarget = marker;
}

void RovadSelfTeleportTrigger::OnTriggerEnter(engine::Collider& other) {
    RovadController* chaser = other.gameObject().GetComponent<RovadController>();
    if (!chaser) return;
    // Reset at each entry, which gives OnTriggerStay one teleport of its own to make.
    doneTeleport = false;
    rovad = chaser;
    canTeleport = FarFromTarget(*chaser);
    if (canTeleport) SendAway(*chaser);
}

void RovadSelfTeleportTrigger::OnTriggerStay(engine::Collider& other) {
    RovadController* chaser = other.gameObject().GetComponent<RovadController>();
    if (!chaser) return;
    if (!rovad) rovad = chaser;
    // Once true, the flag holds until the next entry, so the distance is not tested again during
    // this stay.
    if (!canTeleport) {
        if (!FarFromTarget(*chaser)) return;
        canTeleport = true;
    }
    if (doneTeleport) return;
    // Set before the call, so the stay makes a single attempt per entry even when the marker is
    // missing.
    doneTeleport = true;
    SendAway(*chaser);
}

void RovadSelfTeleportTrigger::Describe(engine::TypeBuilder<RovadSelfTeleportTrigger>& t) {
    using Z = RovadSelfTeleportTrigger;
    t.Base<engine::Component>();
    t.Field("teleportRovad", &Z::teleportRovad);
    t.Field("LeftSidePos", &Z::LeftSidePos);
    t.Field("RightSidePos", &Z::RightSidePos);
    t.Field("enterFromLeft", &Z::enterFromLeft);
    t.Field("canTeleport", &Z::canTeleport);
    t.Field("doneTeleport", &Z::doneTeleport);
    t.Field("rovad", &Z::rovad);
}

}  // namespace game
