#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/task/Routine.h"
#include "game/core/OnceWarnings.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/player/ZedidDeathRetry.h"

namespace engine {
class Camera;
class GameObject;
class Prefab;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PlayerController;
class RovadAttackDodgeController;
class StoneTrapTriggerPostAction;

// Rovad kills Virizi, then chases the hero. The cutscene's own flag is set
// at its end together with the condition flag; a death in the chase clears
// only the own flag (the hero's death record), so the retry finds the
// condition set and plays the cutscene and the chase again, a second after
// the scene starts, from where the hero stands.
class RovadViriziCutscenePostAction : public PostInteractionEventBase {
public:
    // Set at the end of every run; while it is set the respawn point stays.
    int conditionStepIndex = 0;
    // The chasing Rovad's template.
    engine::AssetRef<engine::Prefab> newRovad;
    engine::Ref<engine::GameObject> Virizi;
    // The cutscene's Rovad (animator "Kill Virizi" and an audio source).
    engine::Ref<engine::GameObject> Rovad;
    engine::Ref<engine::Transform> RovadKillsViriziTransform;
    engine::Ref<engine::Transform> NewRovadTransform;
    engine::Ref<engine::Transform> cutSceneCameraPos;
    engine::Ref<engine::Camera> cinematicCam;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::GameObject> RovadTeleports;
    engine::Ref<engine::GameObject> NearFactoryTrigger;
    engine::Ref<engine::GameObject> TrapTriggerA;
    int respawnPointIndex = 0;
    engine::Ref<StoneTrapTriggerPostAction> stoneTrapTrigger;
    engine::Ref<RovadAttackDodgeController> dodgeMechanicTrigger;
    // Where the hero stands when the chase begins.
    engine::Vector3 zedidPosAfterCutscene;
    // The chasing Rovad's followSpeed and walkSpeedMultiplier.
    float rovadFollowSpeedChase = 1;
    float rovadWalkMultChase = 1;
    // The hero's death record for the chase.
    ZedidDeathRetry deathRetry;
    // The condition flag, read each frame.
    bool isSatisfied = false;

    void OnCreated() override;
    void OnFrame() override;
    void DoAction() override;
    // The end of Virizi's death animation: the cutscene closes and the chase starts.
    void CutSceneDone();

    // A retry replays the cutscene this long after the scene starts.
    static constexpr float kReplayDelaySeconds = 1;

    static void Describe(engine::TypeBuilder<RovadViriziCutscenePostAction>& t);

private:
    engine::Routine ReplayAfterRetry();
    engine::Routine CutScene();
    engine::Routine Closing();
    // The chasing Rovad, let loose on the hero.
    void StartChase(PlayerController* hero);

    // Between the start of a run and its end: another DoAction is refused.
    bool playing_ = false;
    OnceWarnings warnings_;
};

}  // namespace game
