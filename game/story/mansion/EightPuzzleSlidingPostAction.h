#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class BaseItem;
class CameraController;
class InteractionController;

// The sliding picture's missing tile laid in: the camera shows the gate
// opening, the tile leaves the inventory and the door through the gate may
// be used.
class EightPuzzleSlidingPostAction : public PostInteractionEventBase {
public:
    // How long the camera stays on the gate while it opens, seconds.
    static constexpr float kGateSeconds = 9;

    engine::Ref<engine::Animator> gateDoorAnim;
    engine::Ref<CameraController> cameraController;
    engine::Ref<engine::Transform> cameraPosDoor;
    engine::Ref<InteractionController> mansionDoorLoadLevel;
    engine::AssetRef<BaseItem> fullTile;
    // The picture without and with its missing tile.
    engine::Ref<engine::GameObject> notFull;
    engine::Ref<engine::GameObject> full;

    void OnCreated() override;
    void DoAction() override;

    static void Describe(engine::TypeBuilder<EightPuzzleSlidingPostAction>& t);

private:
    engine::Routine GateOpen();
};

}  // namespace game
