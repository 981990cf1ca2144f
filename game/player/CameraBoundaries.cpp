/*
 * Switches the follow camera on and off at the level ends by writing the Disable flag of the
 * CameraController on the same object. OnStart collects that camera, its hero and the two ends;
 * OnFrame then compares the hero's walking direction with the ends in view. CameraController tests
 * Disable in OnAfterFrame, before it moves or zooms.
 */
#include "game/player/CameraBoundaries.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/player/CameraController.h"
#include "game/player/PlayerController.h"

namespace game {

void CameraBoundaries::OnStart() {
    cameraController = gameObject().GetComponent<CameraController>();
    // The hero is taken over once, so a later change of the camera's target is not noticed here.
    if (CameraController* camera = cameraController.get()) player = camera->target;
    engine::GameObject* ends = engine::GameObject::FindWithTag(kEndsTag);
    engine::Transform* left = ends ? ends->transform().GetChild(0) : nullptr;
    engine::Transform* right = ends ? ends->transform().GetChild(1) : nullptr;
    if (!left || !right) {
        engine::Log::Warning(gameObject().name, ": no object tagged \"", kEndsTag,
                             "\" with two children; the camera keeps its authored level ends");
        return;
    }
    LeftEnd = &left->gameObject();
    RightEnd = &right->gameObject();
}

bool CameraBoundaries::InView(const engine::GameObject* end) const {
    const CameraController* camera = cameraController.get();
    const engine::Camera* view = camera ? camera->cam.get() : nullptr;
    if (!end || !view) return false;
    const float x = view->WorldToViewportPoint(end->transform().position()).x;
    return x > 0 && x < 1;
}

void CameraBoundaries::OnFrame() {
    CameraController* camera = cameraController.get();
    const PlayerController* hero = player.get();
    if (!camera || !hero) return;
    const float direction = hero->GetHorizontalMove();
    // The end ahead holds the camera and the end behind frees it. The freeing test comes second,
    // so with both ends in view the camera follows; with neither in view Disable keeps its value.
    if (direction > 0) {
        if (InView(RightEnd.get())) camera->Disable = true;
        if (InView(LeftEnd.get())) camera->Disable = false;
    } else if (direction < 0) {
        if (InView(LeftEnd.get())) camera->Disable = true;
        if (InView(RightEnd.get())) camera->Disable = false;
    }
}

void CameraBoundaries::Describe(engine::TypeBuilder<CameraBoundaries>& t) {
    t.Base<engine::Component>();
    t.Field("LeftEnd", &CameraBoundaries::LeftEnd);
    t.Field("RightEnd", &CameraBoundaries::RightEnd);
    t.Field("cameraController", &CameraBoundaries::cameraController);
    t.Field("player", &CameraBoundaries::player);
}

}  // namespace game
