#include "game/player/PlayerTapCheck.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/core/ByNameCalls.h"
#include "game/core/GameData.h"

namespace game {

void PlayerTapCheck::Run(engine::LayerMask whatIsInteractable) {
    if (!engine::Input::ButtonPressed(0) || GameData::GetInstance()->isOnCanvas) return;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Vector3 world = camera->ScreenToWorldPoint(engine::Input::PointerPosition());
    engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(engine::Vector2{world.x, world.y}, engine::Vector2{0, 0}, 0, whatIsInteractable);
    if (!hit || hit.collider->isTrigger) return;
    using Interaction = PendingCalls::InteractionController;
    engine::Component* interaction = ByNameCalls::FindOn(hit.collider->gameObject(), Interaction::type);
    if (!interaction || !ByNameCalls::ReadBool(interaction, Interaction::interactionReady, false)) return;
    ByNameCalls::Call(interaction, Interaction::Interact);
}

}  // namespace game
