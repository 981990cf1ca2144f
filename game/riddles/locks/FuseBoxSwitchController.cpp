/*
 * Turns the fuse box on and records it in the step flags. Switch does the visible changes at once
 * and leaves the closing of the panel to HidePanel, which runs after a delay. On a later load
 * OnCreated finds the flags, restores the solved look and hides the panel straight away.
 */
#include "game/riddles/locks/FuseBoxSwitchController.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Light2D.h"
#include "game/core/GameEventManager.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/riddles/frame/RiddleInteraction.h"
#include "game/riddles/locks/FuseBoxRiddleController.h"

namespace game {

void FuseBoxSwitchController::OnCreated() {
    FuseBoxRiddleController::RestoreSolvedLook(stepIndexes, fuseInteraction.get(), fuseLight.get(),
                                               activeFuseColor);
    bool solved = false;
    // Any set flag counts, the same rule RestoreSolvedLook uses, so the panel is hidden whenever
    // the solved look is shown.
    for (int index : stepIndexes) solved = solved || RiddleChecks::Step(index);
    if (solved && root) root->SetActive(false);
}

void FuseBoxSwitchController::Switch() {
    // Without a flag the switch could neither be blocked nor remembered.
    if (stepIndexes.empty()) {
        RiddleChecks::WarnOnce(*this, "stepIndexes is empty: the switch does nothing");
        return;
    }
    // Switching on sets this flag, so the next press stops here and cannot switch the box off
    // again.
    if (RiddleChecks::Step(stepIndexes.front())) return;
    isOpen = !isOpen;
    for (engine::Animator* anim : anims)
        if (anim) anim->SetBool("On", isOpen);
    for (int index : stepIndexes) RiddleChecks::SetStep(index, isOpen);
    for (engine::GameObject* button : OffButtons)
        if (button) button->SetActive(false);
    // Reached with isOpen false only if it was true while the first flag was clear; the flags are
    // then cleared and nothing is solved.
    if (!isOpen) return;
    // RiddleDone is given the interaction object before the next line hides it.
    RiddleInteraction::RiddleDone(fuseInteraction.get());
    if (fuseInteraction) fuseInteraction->SetActive(false);
    if (closeButton) closeButton->SetActive(false);
    if (closedDoor) closedDoor->SetActive(true);
    if (openedDoor) openedDoor->SetActive(false);
    if (fuseLight) fuseLight->color = activeFuseColor;
    if (sfx) sfx->Play();
    // The flags are already set, so the delay affects only how long the panel stays in view. With
    // the close button hidden, HidePanel is left to end the modal state.
    StartRoutine(HidePanel());
}

engine::Routine FuseBoxSwitchController::HidePanel() {
    co_await engine::WaitSeconds(2);
    if (root) root->SetActive(false);
    // Same two events, in the same order, as FuseBoxRiddleController::CloseDoor.
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
}

void FuseBoxSwitchController::Describe(engine::TypeBuilder<FuseBoxSwitchController>& t) {
    t.Base<engine::Component>();
    t.Field("root", &FuseBoxSwitchController::root);
    t.Field("fuseInteraction", &FuseBoxSwitchController::fuseInteraction);
    t.Field("isOpen", &FuseBoxSwitchController::isOpen);
    t.Field("stepIndexes", &FuseBoxSwitchController::stepIndexes);
    t.Field("anims", &FuseBoxSwitchController::anims);
    t.Field("sfx", &FuseBoxSwitchController::sfx);
    t.Field("closeButton", &FuseBoxSwitchController::closeButton);
    t.Field("OffButtons", &FuseBoxSwitchController::OffButtons);
    t.Field("closedDoor", &FuseBoxSwitchController::closedDoor);
    t.Field("openedDoor", &FuseBoxSwitchController::openedDoor);
    t.Field("fuseLight", &FuseBoxSwitchController::fuseLight);
    t.Field("activeFuseColor", &FuseBoxSwitchController::activeFuseColor);
    t.Method("Switch", &FuseBoxSwitchController::Switch);
}

}  // namespace game
