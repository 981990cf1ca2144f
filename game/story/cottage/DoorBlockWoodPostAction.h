#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/story/common/CutsceneBracket.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class AudioTriggerEventPostAction;
class InteractionController;
class InventoryItem;
class PlayerController;

// The wooden plank falls across the door once the hero holds the required
// item after the required moment: a short cinematic, then the hero's
// walkable area ends at the plank and the locked door's text gives way to
// the next interaction. Two candles by the door go out as it falls (an
// animation event of the plank, through PlankFallCandleLightsPostAction).
class DoorBlockWoodPostAction : public PostInteractionEventBase {
public:
    // The cinematic camera's height while the plank falls, world units.
    static constexpr float kCinematicY = -2.25f;

    // The fallen plank across the door, and the plank still at the side.
    engine::Ref<engine::GameObject> Wood;
    engine::Ref<engine::GameObject> LeftPlank;
    int requiredStepIndex = 0;
    engine::AssetRef<InventoryItem> requiredItem;
    // Authored for a delayed sound that nothing starts.
    float DelayTime = 0;
    engine::Ref<AudioTriggerEventPostAction> audioPostAction;
    int audioActionStepIndex = 0;
    // The hero's left boundary marker, and where the plank moves it.
    engine::Ref<engine::Transform> playerBoundariesTopLeft;
    engine::Ref<engine::Transform> playerBoundariesTopLeftAfterDoorBlock;
    engine::Ref<engine::GameObject> nextInteraction;
    engine::Ref<engine::Camera> cineCam;
    engine::Ref<engine::Animator> WoodAnim;
    // Not used.
    engine::Vector3 offset;
    float offsetXReverse = 0;
    float offsetX = 0;
    engine::Vector3 targetPos;
    // Run-time: the main camera when created, the hero when the plank falls.
    engine::Ref<engine::Camera> main;
    engine::Ref<PlayerController> player;
    // The two candles by the door.
    engine::Ref<engine::GameObject> Candle;
    engine::Ref<engine::GameObject> Candle2;
    // Authored for a second camera's pan that nothing starts.
    engine::Ref<engine::GameObject> camera02;
    engine::Ref<engine::Transform> pos02;
    // The locked door's text.
    engine::Ref<InteractionController> doorLockedInteraction;

    void OnCreated() override;
    void OnDisable() override;
    void DoAction() override;
    // Nothing without the required flag; then the restore look when
    // activated, the fall when the item is held, else nothing (tried again later).
    void DoAction2();
    void TurnOffCandles();

    static void Describe(engine::TypeBuilder<DoorBlockWoodPostAction>& t);

private:
    void Cinematic();
    void AfterCinematic();
    void CompletedAction();
    // The look after the plank has fallen, shared by the live end and the restore.
    void Blocked();
    engine::Routine WoodFlankFallPostAction();

    CutsceneBracket cutscene_;
    bool falling_ = false;
};

}  // namespace game
