/*
 * The hand-over runs as one coroutine with two waits: DoAction starts BeginCutscenes, and the swap
 * comes about three seconds later. OnCreated fills references the scene left empty, and the
 * coroutine reads each one again after a wait, since the object may have gone meanwhile. The modal
 * state raised at the start is lowered by a direct write just before the chain's object is
 * activated.
 */
#include "game/story/jungle/JungleCutScenesBeginPostAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/player/NPCFollowController.h"
#include "game/player/NPCSpawnerController.h"
#include "game/player/PlayerController.h"
#include "game/services/FadingSystemSimple.h"
#include "game/story/jungle/JungleCutSceneController.h"

namespace game {

void JungleCutScenesBeginPostAction::OnCreated() {
    PostInteractionEventBase::OnCreated();
    // A reference set in the scene wins; the lookup fills only an empty one.
    if (!diroz) diroz = NPCFollowController::FindInScene();
    if (!zedid) zedid = engine::FindFirst<PlayerController>();
}

void JungleCutScenesBeginPostAction::DoAction() { StartRoutine(BeginCutscenes()); }

engine::Routine JungleCutScenesBeginPostAction::BeginCutscenes() {
    // Only the controller is disabled here. The hero's object stays in view until the swap.
    if (PlayerController* hero = zedid.get()) {
        hero->PlayerStopFull();
        hero->SetEnabled(false);
    }
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    co_await engine::WaitSeconds(1);

    if (FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>()) fader->FadeOutFadeIn(2);
    co_await engine::WaitSeconds(2);

    // The follower the hero's spawner made is the one the player walked
    // with; the chain's actors take her place.
    if (NPCSpawnerController* spawner = engine::FindFirst<NPCSpawnerController>())
        if (engine::GameObject* follower = spawner->NPC.get()) follower->SetActive(false);
    if (PlayerController* hero = zedid.get()) hero->gameObject().SetActive(false);
    // Looked up before either camera is switched, so that the result is the scene's camera and not
    // cutSceneBeginCamera.
    if (!main) main = engine::Camera::Main();
    if (engine::Camera* camera = main.get()) camera->gameObject().SetActive(false);
    if (engine::Camera* camera = cutSceneBeginCamera.get()) camera->gameObject().SetActive(true);
    // Directly, not by the bus: the chain's scripted walks are refused while
    // the modal state is raised, and the HUD must stay hidden.
    GameData::GetInstance()->isOnCanvas = false;
    // Last, so that the chain wakes with its camera shown and the modal state already down.
    if (JungleCutSceneController* chain = cutscenes.get()) chain->gameObject().SetActive(true);
}

void JungleCutScenesBeginPostAction::Describe(engine::TypeBuilder<JungleCutScenesBeginPostAction>& t) {
    using J = JungleCutScenesBeginPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("cutscenes", &J::cutscenes);
    t.Field("cutSceneBeginCamera", &J::cutSceneBeginCamera);
    t.Field("zedid", &J::zedid);
    t.Field("diroz", &J::diroz);
    t.Field("main", &J::main);
}

}  // namespace game
