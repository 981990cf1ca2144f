/*
 * Turns the hold on one panel button into per-frame orders to the companion. The pointer handlers
 * record the hold and, on release, stop her; OnFrame reads `pressed` and gives the walk or run
 * order. Canvas events move the panel separately, through subscriptions that OnCreated makes and
 * OnDestroy must undo. `run` decides on each path whether the button walks or runs her.
 */
#include "game/player/PlayAsNPCUIController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/player/PlayAsNPCController.h"

namespace game {

void PlayAsNPCUIController::OnCreated() {
    GameEventManager::IsOnCanvasEvent().Subscribe(this, &PlayAsNPCUIController::PanelDown);
    GameEventManager::IsOffCanvasEvent().Subscribe(this, &PlayAsNPCUIController::PanelUp);
    image_ = gameObject().GetComponent<engine::Image>();
    button_ = gameObject().GetComponent<engine::Button>();
}

void PlayAsNPCUIController::OnDestroy() {
    GameEventManager::IsOnCanvasEvent().Unsubscribe(this, &PlayAsNPCUIController::PanelDown);
    GameEventManager::IsOffCanvasEvent().Unsubscribe(this, &PlayAsNPCUIController::PanelUp);
}

void PlayAsNPCUIController::PanelDown() {
    if (engine::Animator* a = animator.get()) {
        a->SetBool("down", true);
        a->SetBool("up", false);
    }
}

void PlayAsNPCUIController::PanelUp() {
    if (engine::Animator* a = animator.get()) {
        a->SetBool("down", false);
        a->SetBool("up", true);
    }
}

PlayAsNPCController* PlayAsNPCUIController::Companion() {
    // The lookup repeats on later calls until a companion is found, so callers must accept null.
    if (!npcController) npcController = engine::FindFirst<PlayAsNPCController>();
    return npcController.get();
}

void PlayAsNPCUIController::OnPointerDown(engine::PointerEventData&) { pressed = true; }

void PlayAsNPCUIController::OnPointerUp(engine::PointerEventData&) {
    // Cleared before the lookup, so the hold ends even when there is no companion to stop.
    pressed = false;
    PlayAsNPCController* npc = Companion();
    if (!npc) return;
    if (run) npc->GoIdleFromRun();
    else npc->GoIdle();
}

void PlayAsNPCUIController::OnFrame() {
    // A raised canvas pauses the orders but leaves `pressed` set, so a button still held when it
    // closes moves her again.
    if (GameData::GetInstance()->isOnCanvas) return;
    PlayAsNPCController* npc = Companion();
    if (!npc) return;
    if (run) RunRule(*npc);
    if (!pressed) return;
    if (run) npc->Run();
    else npc->Move(direction);
}

void PlayAsNPCUIController::RunRule(PlayAsNPCController& npc) {
    // Unless she walks uncrouched, picture and button are both switched off, and the sprite is
    // left as it was.
    const bool offered = npc.AnimBool("Walk") && !npc.isOnCrouch;
    engine::Image* picture = image_.get();
    if (picture) {
        picture->SetEnabled(offered);
        if (offered) picture->sprite = npc.FacesLeft() ? runLeftSprite : runRightSprite;
    }
    if (engine::Button* b = button_.get()) b->SetEnabled(offered);
}

void PlayAsNPCUIController::Describe(engine::TypeBuilder<PlayAsNPCUIController>& t) {
    t.Base<engine::Component>();
    using U = PlayAsNPCUIController;
    t.Field("direction", &U::direction);
    t.Field("npcController", &U::npcController);
    t.Field("run", &U::run);
    t.Field("animator", &U::animator);
    t.Field("runLeftSprite", &U::runLeftSprite);
    t.Field("runRightSprite", &U::runRightSprite);
    t.Field("pressed", &U::pressed);
}

}  // namespace game
