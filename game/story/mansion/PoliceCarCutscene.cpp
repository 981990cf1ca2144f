/*
 * Chooses between a moving and a parked car by one saved step, and runs the arrival as a timed
 * routine when the step is unset. The routine holds the camera at a fixed spot, starts the car,
 * fades, releases the camera and hands over to the next cutscene. It never writes the step itself,
 * so the arrival plays again at each creation until the step is set elsewhere.
 */
#include "game/story/mansion/PoliceCarCutscene.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/player/CameraController.h"
#include "game/services/FadingSystemSimple.h"
#include "game/story/mansion/ZedidDirozRightMansionDoorIntro.h"

namespace game {

void PoliceCarCutscene::OnCreated() {
    const bool arrived = PostInteractionEventBase::ReadStep(stepIndexPoliceCar);
    if (engine::GameObject* car = cutsceneCar.get()) car->SetActive(!arrived);
    if (engine::GameObject* parked = staticCar.get()) parked->SetActive(arrived);
    if (!arrived) StartRoutine(PlayCutscene());
}

engine::Routine PoliceCarCutscene::PlayCutscene() {
    // Keeps the canvas events out of the OnCreated call that starts this routine.
    co_await engine::NextFrame();
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    if (CameraController* camera = cameraController.get()) {
        // Disable stays true through the waits of 1, 5 and 1 seconds, so for about 7 in all;
        // without a starting position the camera is held where it is.
        camera->Disable = true;
        if (engine::Transform* start = cameraStartingPosition.get())
            camera->transform().SetPosition(start->position());
    }
    co_await engine::WaitSeconds(1);
    if (engine::GameObject* car = cutsceneCar.get())
        if (auto* drive = car->GetComponent<engine::Animator>()) drive->SetEnabled(true);
    co_await engine::WaitSeconds(5);
    if (FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>()) fader->FadeOutFadeIn(2);
    co_await engine::WaitSeconds(1);
    // The camera is released one second after the fade begins, and the next cutscene follows a
    // second later.
    if (CameraController* camera = cameraController.get()) camera->Disable = false;
    co_await engine::WaitSeconds(1);
    if (ZedidDirozRightMansionDoorIntro* next = dialogue.get()) next->PlayHandPrintCutscene();
}

void PoliceCarCutscene::Describe(engine::TypeBuilder<PoliceCarCutscene>& t) {
    using S = PoliceCarCutscene;
    t.Base<engine::Component>();
    t.Field("stepIndexPoliceCar", &S::stepIndexPoliceCar);
    t.Field("cutsceneCar", &S::cutsceneCar);
    t.Field("staticCar", &S::staticCar);
    t.Field("cameraController", &S::cameraController);
    t.Field("cameraStartingPosition", &S::cameraStartingPosition);
    t.Field("dialogue", &S::dialogue);
}

}  // namespace game
