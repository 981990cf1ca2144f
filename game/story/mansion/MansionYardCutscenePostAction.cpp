/*
 * Plays a camera cutscene as one timed routine. DoAction starts it: the hero stops, the common
 * canvas goes, the follower comes to a stand, and the cinematic camera takes over for four
 * seconds. The step is then marked and saved before the view and the canvas return. On a later
 * load the set flag makes OnCreated switch the whole object off.
 */
#include "game/story/mansion/MansionYardCutscenePostAction.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/player/NPCFollowController.h"
#include "game/player/PlayerController.h"
#include "game/story/common/StoryFlags.h"
#include "game/story/mansion/FollowerStands.h"

namespace game {

void MansionYardCutscenePostAction::OnCreated() {
    if (CopyFlag(*this)) gameObject().SetActive(false);
}

void MansionYardCutscenePostAction::DoAction() { StartRoutine(Cutscene()); }

engine::Routine MansionYardCutscenePostAction::Cutscene() {
    engine::Ref<NPCFollowController> diroz = NPCFollowController::FindInScene();
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    if (PlayerController* hero = engine::FindFirst<PlayerController>()) hero->FullStop();
    GameEventManager::OnCinematicOn();
    co_await WaitForFollowerToStand(diroz);
    co_await engine::WaitSeconds(1);
    // Looked up before it is switched off, so the same camera can be restored after the shot.
    mainCamera = engine::Camera::Main();
    if (engine::Camera* main = mainCamera.get()) main->gameObject().SetActive(false);
    if (engine::Camera* cinematic = cinematicCamera.get()) cinematic->gameObject().SetActive(true);
    if (auto* sound = gameObject().GetComponent<engine::AudioSource>()) sound->Play();
    co_await engine::WaitSeconds(4);
    // The mark has to come before the save. The other way round, a game loaded from this
    // checkpoint would still have the cutscene waiting.
    MarkDone(*this);
    GameData::SaveGame();
    GameEventManager::OnCinematicOff();
    if (engine::Camera* cinematic = cinematicCamera.get()) cinematic->gameObject().SetActive(false);
    if (engine::Camera* main = mainCamera.get()) main->gameObject().SetActive(true);
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
    // The sound outlasts the picture: 4 seconds under the shot and 6 more after control returns,
    // 10 in all.
    co_await engine::WaitSeconds(6);
    if (auto* sound = gameObject().GetComponent<engine::AudioSource>()) sound->Stop();
}

void MansionYardCutscenePostAction::Describe(engine::TypeBuilder<MansionYardCutscenePostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("cinematicCamera", &MansionYardCutscenePostAction::cinematicCamera);
    t.Field("mainCamera", &MansionYardCutscenePostAction::mainCamera);
}

}  // namespace game
