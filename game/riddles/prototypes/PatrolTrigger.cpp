/*
 * Tracks the hero's and the patrol's colliders inside the trigger and tests on each frame whether
 * the hero is in front. The enter and exit handlers tell the two apart by IsZedid. The facing
 * comes from the linked patrol, not from the unit found through the collider.
 */
#include "game/riddles/prototypes/PatrolTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/riddles/prototypes/PatrolController.h"

namespace game {
namespace {

// Searches upwards, so the collider may sit on a child of the unit. Objects without a
// PatrolController give null and are ignored.
PatrolController* UnitOf(engine::Collider& other) { return other.gameObject().GetComponentInParent<PatrolController>(); }

}  // namespace

void PatrolTrigger::OnTriggerEnter(engine::Collider& other) {
    PatrolController* unit = UnitOf(other);
    if (!unit) return;
    // Keeps the collider's own transform, so the x values compared later are the colliders', not
    // the units'.
    if (unit->IsZedid) ZedidInTrigger = &other.transform();
    else PatrolInTrigger = &other.transform();
}

void PatrolTrigger::OnTriggerExit(engine::Collider& other) {
    PatrolController* unit = UnitOf(other);
    if (!unit) return;
    if (unit->IsZedid) ZedidInTrigger = nullptr;
    else PatrolInTrigger = nullptr;
}

void PatrolTrigger::OnFrame() {
    // Set again on each frame, so a time scale changed elsewhere does not last.
    if (lost) {
        // The prototype's loss: everything stops, and stays stopped.
        engine::Time::SetTimeScale(0);
        return;
    }
    if (!ZedidInTrigger || !PatrolInTrigger || !RiddleChecks::Linked(patrol, *this, "patrol")) return;
    const float hero = ZedidInTrigger->position().x;
    const float guard = PatrolInTrigger->position().x;
    // Facing right with the guard at 3, a hero at 5 is seen and one at 2 is not; facing left it is
    // the reverse. At equal x only a patrol facing right sees the hero.
    if (patrol->FacingRight ? hero >= guard : hero < guard) lost = true;
}

void PatrolTrigger::Describe(engine::TypeBuilder<PatrolTrigger>& t) {
    t.Base<engine::Component>();
    t.Field("ZedidInTrigger", &PatrolTrigger::ZedidInTrigger);
    t.Field("PatrolInTrigger", &PatrolTrigger::PatrolInTrigger);
    t.Field("patrol", &PatrolTrigger::patrol);
    t.Field("lost", &PatrolTrigger::lost);
}

}  // namespace game
