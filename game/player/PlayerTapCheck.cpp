/*
 * Turns a tap into an interaction by converting the pointer position to a world point, looking up
 * the collider there and calling its InteractionController. Each check that fails ends the tap
 * quietly.
 */
#include "game/player/PlayerTapCheck.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/core/GameData.h"
#include "game/player/InteractionController.h"

namespace game {

void PlayerTapCheck::Run(engine::LayerMask whatIsInteractable) {
    if (!engine::Input::ButtonPressed(0) || GameData::GetInstance()->isOnCanvas) return;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Vector3 world = camera->ScreenToWorldPoint(engine::Input::PointerPosition());
    // Zero direction and zero length make the ray a test of a single point.
    engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(engine::Vector2{world.x, world.y}, engine::Vector2{0, 0}, 0, whatIsInteractable);
    // A trigger that is hit ends the tap; nothing behind it is tried.
    if (!hit || hit.collider->isTrigger) return;
    auto* interaction = hit.collider->gameObject().GetComponent<InteractionController>();
    if (!interaction || !interaction->interactionReady) return;
    interaction->Interact();
}

}  // namespace game
