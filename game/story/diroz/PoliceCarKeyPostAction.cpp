/*
 * Plays the end of the chapter as three routines, each started by its own entry point. DoAction
 * hides the playable scene and shows the cutscene object; OpenDialogue waits out the talk and then
 * lets the animator go on to its last part; FinishCutscene fades out, writes the checkpoint and
 * loads the next scene. started_ and finishing_ are never reset, so the first and last routines
 * run at most once per instance.
 */
#include "game/story/diroz/PoliceCarKeyPostAction.h"

#include "engine/anim/Animator.h"
#include "engine/assets/SceneSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/player/InventoryController.h"
#include "game/player/PlayAsNPCController.h"
#include "game/player/SceneInitializer.h"
#include "game/services/FadingSystemSimple.h"
#include "game/story/common/FindInventory.h"
#include "game/story/common/StoryFlags.h"
#include "game/story/common/StoryWaits.h"

namespace game {

void PoliceCarKeyPostAction::DoAction() {
    if (started_) return;
    started_ = true;
    // Closed only when open: a toggle would open a closed one over the cutscene.
    if (InventoryController* screen = FindInventory();
        screen && screen->inventoryState != InventoryController::InventoryState::Exit)
        screen->ToggleQuickInventory();
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    if (FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>()) fader->FadeOutFadeIn(2);
    StartRoutine(IntoTheCar());
}

engine::Routine PoliceCarKeyPostAction::IntoTheCar() {
    // Both waits count from the fade DoAction has just started: the character and the car go at
    // 0.5 s, the camera and the cutscene change over at 0.5 + 1.5 = 2 s.
    co_await engine::WaitSeconds(0.5f);
    if (PlayAsNPCController* diroz = engine::FindFirst<PlayAsNPCController>()) diroz->gameObject().SetActive(false);
    if (engine::GameObject* car = policeCar.get()) car->SetActive(false);
    co_await engine::WaitSeconds(1.5f);
    if (engine::Camera* main = engine::Camera::Main()) main->gameObject().SetActive(false);
    if (engine::GameObject* film = cutsceneAnim.get()) film->SetActive(true);
    else {
        engine::Log::Warning(gameObject().name, ": no cutscene linked; the chapter ends without it");
        // With no cutscene object there is no animation event to call FinishCutscene, so it is
        // called from here. Otherwise the player would stay stuck with the character and the main
        // camera switched off.
        FinishCutscene();
    }
}

void PoliceCarKeyPostAction::OpenDialogue() { StartRoutine(Talk()); }

engine::Routine PoliceCarKeyPostAction::Talk() {
    if (DialogueInteractionController* talk = cutsceneDialogue.get()) {
        talk->gameObject().SetActive(true);
        co_await WaitForDialogue(cutsceneDialogue);
    } else {
        engine::Log::Warning(gameObject().name, ": no talk in the car linked; it is skipped");
    }
    // Reached with or without a talk, so a missing dialogue does not keep the animation from its
    // last part.
    co_await engine::WaitSeconds(0.5f);
    // Resolved only after the waits, since the object may have gone while the routine was
    // suspended.
    engine::GameObject* film = cutsceneAnim.get();
    if (auto* anim = film ? film->GetComponent<engine::Animator>() : nullptr) anim->SetBool("Part3", true);
}

void PoliceCarKeyPostAction::FinishCutscene() {
    // The animation event and the fallback in IntoTheCar both lead here; only the first call saves
    // and loads.
    if (finishing_) return;
    finishing_ = true;
    StartRoutine(Finish());
}

engine::Routine PoliceCarKeyPostAction::Finish() {
    if (FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>()) fader->FadeOut();
    co_await engine::WaitSeconds(3);
    // Everything up to SaveGame has to be in place before it: the respawn point, the scene name,
    // the flags and the emptied item and document lists all belong to the same checkpoint.
    GameData& data = *GameData::GetInstance();
    data.FaceRight = true;
    data.RespawnPoint = kNextRespawnPoint;
    data.CurrentSceneName = nextSceneName;
    data.SaveStepIndex(kRidesOnFlag);
    MarkDone(*this);
    if (engine::GameObject* hud = engine::GameObject::Find(SceneInitializer::kHudInstanceName))
        engine::Destroy(hud);
    data.itemIds.clear();
    data.docIds.clear();
    GameData::SaveGame();
    co_await engine::WaitSeconds(1);
    engine::SceneManager::LoadScene(nextSceneName);
}

void PoliceCarKeyPostAction::Describe(engine::TypeBuilder<PoliceCarKeyPostAction>& t) {
    using S = PoliceCarKeyPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("cutsceneAnim", &S::cutsceneAnim);
    t.Field("policeCar", &S::policeCar);
    t.Field("cutsceneDialogue", &S::cutsceneDialogue);
    t.Field("nextSceneName", &S::nextSceneName);
    t.Field("part2Started", &S::part2Started);
    t.Method("OpenDialogue", &S::OpenDialogue);
    t.Method("FinishCutscene", &S::FinishCutscene);
}

}  // namespace game
