/*
 * Links one statue head in the scene to a rotation screen. Trigger events record whether the
 * player is near, and Refresh reads the step flags each frame to decide whether the head can be
 * opened or is retired. OpenCanvas loads this head's id, transform, sprite and saved turn into the
 * screen, which then works on that head. The saved turns themselves are kept by HeadPatterns.
 */
#include "game/riddles/heads/HeadFigureRotationInitializer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/player/PlayerController.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/riddles/heads/HeadFiguresRotationRiddle.h"
#include "game/riddles/heads/HeadPatterns.h"

namespace game {

void HeadFigureRotationInitializer::OnCreated() {
    if (Figure2) HeadPatterns::Show(*Figure2, HeadPatterns::Status(id));
    Refresh();
}

bool HeadFigureRotationInitializer::Refresh() {
    // Updated before the retirement test, so the field is current even on the call that
    // deactivates the object.
    isActivated = hasStepIndex ? RiddleChecks::Step(stepIndexForHead) : true;
    if (RiddleChecks::Step(stepIndexForBridge) || RiddleChecks::Step(stepIndexForHeadCorrection)) {
        gameObject().SetActive(false);
        return false;
    }
    return true;
}

void HeadFigureRotationInitializer::OnFrame() {
    if (!Refresh()) return;
    // Written every frame, placed or not: the screen's own check waits for
    // every head to be placed, this one does not.
    if (!RiddleChecks::Linked(riddle, *this, "riddle")) return;
    // The flag is written by direct indexing below, so the index has to be tested here first.
    if (RiddleChecks::StepInRange(riddle->stepIndexCorrect, *this, "riddle.stepIndexCorrect"))
        GameData::GetInstance()->steps[riddle->stepIndexCorrect] = HeadPatterns::AllCorrect();
}

void HeadFigureRotationInitializer::OnTriggerEnter(engine::Collider& other) {
    // The search goes up through the parents, so a collider on a child of the player counts too.
    if (other.gameObject().GetComponentInParent<PlayerController>()) inTrigger = true;
}

void HeadFigureRotationInitializer::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().GetComponentInParent<PlayerController>()) inTrigger = false;
}

void HeadFigureRotationInitializer::OpenCanvas() {
    // Refuses while another modal screen is open, before the head has been placed, or with the
    // player out of reach.
    if (GameData::GetInstance()->isOnCanvas || !isActivated || !inTrigger) return;
    if (!RiddleChecks::Linked(riddle, *this, "riddle")) return;
    const float status = HeadPatterns::Status(id);
    HeadFiguresRotationRiddle& screen = *riddle;
    // The screen saves turns under this id, so it must change together with Figure2; otherwise one
    // head would move while another's status was stored.
    screen.id = id;
    screen.Figure2 = Figure2;
    // kNotSet is a marker, not a turn, and must not enter the screen's arithmetic; a head without
    // a saved turn starts at 0.
    screen.RotationStatus = status == HeadPatterns::kNotSet ? 0.0f : status;
    screen.sprite = sprite;
    if (engine::Image* image = screen.headImage.get()) image->sprite = sprite;
    // The screen copies Figure1's rotation onto Figure2 every frame, so Figure1 has to take this
    // head's angle now. Left at an earlier head's angle, it would turn the scene head to match.
    if (engine::Transform* shown = screen.Figure1.get())
        shown->SetLocalEulerZ(status == HeadPatterns::kNotSet ? 0.0f : HeadPatterns::ShownAngle(status));
    if (RiddleChecks::Linked(rotationCanvas, *this, "rotationCanvas")) rotationCanvas->SetActive(true);
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
}

void HeadFigureRotationInitializer::CloseCanvas() {
    // No warning for an empty link here: the modal state still has to end and the HUD to return.
    if (rotationCanvas) rotationCanvas->SetActive(false);
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
}

void HeadFigureRotationInitializer::Describe(engine::TypeBuilder<HeadFigureRotationInitializer>& t) {
    t.Base<engine::Component>();
    t.Field("rotationCanvas", &HeadFigureRotationInitializer::rotationCanvas);
    t.Field("Figure2", &HeadFigureRotationInitializer::Figure2);
    t.Field("sprite", &HeadFigureRotationInitializer::sprite);
    t.Field("id", &HeadFigureRotationInitializer::id);
    t.Field("hasStepIndex", &HeadFigureRotationInitializer::hasStepIndex);
    t.Field("stepIndexForHead", &HeadFigureRotationInitializer::stepIndexForHead);
    t.Field("stepIndexForBridge", &HeadFigureRotationInitializer::stepIndexForBridge);
    t.Field("stepIndexForHeadCorrection", &HeadFigureRotationInitializer::stepIndexForHeadCorrection);
    t.Field("isActivated", &HeadFigureRotationInitializer::isActivated);
    t.Field("inTrigger", &HeadFigureRotationInitializer::inTrigger);
    t.Field("riddle", &HeadFigureRotationInitializer::riddle);
    t.Method("OpenCanvas", &HeadFigureRotationInitializer::OpenCanvas);
    t.Method("CloseCanvas", &HeadFigureRotationInitializer::CloseCanvas);
}

}  // namespace game
