/*
 * Gathers small stateless helpers for props: two tests of who entered a zone, and switches for
 * raycasters, solid boxes and paired looks.
 */
#include "game/world/PropZone.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsPointerRaycaster.h"
#include "game/player/PlayerController.h"

namespace game {

// Compares the tag only, while CarriesPlayerController looks for the component, so the two can
// differ for one object.
bool PropZone::IsPlayerTagged(const engine::Collider& other) { return other.gameObject().tag == "Player"; }

bool PropZone::CarriesPlayerController(const engine::Collider& other) {
    return other.gameObject().GetComponent<PlayerController>() != nullptr;
}

void PropZone::EnableRaycaster(const engine::Ref<engine::PhysicsPointerRaycaster>& raycaster) {
    if (engine::PhysicsPointerRaycaster* r = raycaster.get(); r && !r->enabled()) r->SetEnabled(true);
}

void PropZone::SetSolidBoxColliders(engine::GameObject& object, bool enabled) {
    // Trigger boxes are left alone, so a zone made of them on the same object is not switched off
    // with the solid ones.
    for (engine::BoxCollider* box : object.GetComponents<engine::BoxCollider>())
        if (!box->isTrigger) box->SetEnabled(enabled);
}

void PropZone::SwapLooks(const engine::Ref<engine::GameObject>& shown, const engine::Ref<engine::GameObject>& hidden) {
    if (engine::GameObject* on = shown.get()) on->SetActive(true);
    if (engine::GameObject* off = hidden.get()) off->SetActive(false);
}

}  // namespace game
