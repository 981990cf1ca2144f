/*
 * Waits for both knights to match their answers, then runs the ending once. OnCreated reads the
 * step flag: if it is set, the solved poses are restored and OnFrame has nothing to do. Otherwise
 * OnFrame compares both codes each frame, and on a match it sets the flag and starts Cutscene.
 */
#include "game/riddles/heads/KnightsRiddlePostAction.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/task/Routine.h"
#include "game/core/GameEventManager.h"
#include "game/player/CameraController.h"
#include "game/player/InteractionController.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/riddles/frame/RiddleInteraction.h"
#include "game/riddles/heads/KnightRiddleController.h"
#include "game/riddles/heads/KnightRiddleUI.h"

namespace game {

void KnightsRiddlePostAction::OnCreated() {
    isActivated = ReadStep(stepIndex);
    if (!isActivated) return;
    // The poses the answers describe, as the scene was authored.
    if (controllerL) controllerL->Solve(2, 3, 1, 2, 4, false, 0);
    // Head 5 makes Solve toggle the head once, and the last argument moves moonSunIndex from 0 to
    // 1.
    if (controllerR) controllerR->Solve(0, 1, 0, 1, 5, false, 1);
}

void KnightsRiddlePostAction::OnFrame() {
    if (isActivated) return;
    if (!RiddleChecks::Linked(controllerL, *this, "controllerL") || !RiddleChecks::Linked(controllerR, *this, "controllerR"))
        return;
    if (controllerL->code != leftPattern || controllerR->code != rightPattern) return;
    // Set before the routine starts, or the following frames would start it again during its
    // waits. The step is also set up front, so it does not depend on the cutscene finishing.
    isActivated = true;
    RiddleChecks::SetStep(stepIndex, true);
    StartRoutine(Cutscene());
}

engine::Routine KnightsRiddlePostAction::Cutscene() {
    // The screens are hidden without calling KnightRiddleUI::Close, so the camera and canvas they
    // disabled stay that way until the end of this routine.
    for (KnightRiddleUI* screen : {controllerLUI.get(), controllerRUI.get()})
        if (screen && screen->gameObject().activeSelf()) screen->gameObject().SetActive(false);
    engine::Ref<CameraController> camera = engine::FindFirst<CameraController>();
    // Takes z from cameraPosition too, unlike the knight screens, which keep the camera's own
    // depth.
    if (camera) camera->transform().SetPosition(cameraPosition);
    co_await engine::WaitSeconds(1);
    if (auto* sound = GetComponent<engine::AudioSource>()) sound->Play();
    if (doorLoadLevel) doorLoadLevel->SatisfiyCondition();
    for (KnightRiddleController* knight : {controllerL.get(), controllerR.get()})
        if (knight) RiddleInteraction::RiddleDoneOnCanvas(&knight->gameObject());
    co_await engine::WaitSeconds(1);
    // Released only now, so that the camera controller does not resume during the two one-second
    // waits.
    if (camera) camera->Disable = false;
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
}

void KnightsRiddlePostAction::Describe(engine::TypeBuilder<KnightsRiddlePostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("controllerL", &KnightsRiddlePostAction::controllerL);
    t.Field("controllerR", &KnightsRiddlePostAction::controllerR);
    t.Field("controllerLUI", &KnightsRiddlePostAction::controllerLUI);
    t.Field("controllerRUI", &KnightsRiddlePostAction::controllerRUI);
    t.Field("leftPattern", &KnightsRiddlePostAction::leftPattern);
    t.Field("rightPattern", &KnightsRiddlePostAction::rightPattern);
    t.Field("doorLoadLevel", &KnightsRiddlePostAction::doorLoadLevel);
    t.Field("cameraPosition", &KnightsRiddlePostAction::cameraPosition);
}

}  // namespace game
