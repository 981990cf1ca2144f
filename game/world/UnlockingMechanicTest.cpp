/*
 * Copies a slider's value into the linked controller's speed and switches that controller off at
 * each change. Of the methods here, only StartAgain switches it on again. Each handler first
 * checks the link it needs and does nothing when the check fails.
 */
#include "game/world/UnlockingMechanicTest.h"

#include "engine/core/Mathf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/world/UnlockingMechanicController.h"

namespace game {

void UnlockingMechanicTest::OnCreated() {
    if (!RiddleChecks::Linked(SpeedSlider, *this, "SpeedSlider")) return;
    // Showing the speed is not a change: it must not stop the game.
    if (controller) SpeedSlider->SetValueWithoutNotify(controller->speed);
    // Added even when no controller is linked, since SpeedChanged makes its own check at each
    // change.
    SpeedSlider->onValueChanged.AddListener(*this, [this](float value) { SpeedChanged(value); });
}

void UnlockingMechanicTest::SpeedChanged(float value) {
    if (!RiddleChecks::Linked(controller, *this, "controller")) return;
    controller->SetEnabled(false);
    // The text is optional: without it the speed is still stored. OnCreated does not fill it, so
    // it first changes when the slider does.
    if (SpeedValue) SpeedValue->SetText(engine::Mathf::ShortestDecimal(value));
    controller->speed = value;
}

void UnlockingMechanicTest::StartAgain() {
    if (!RiddleChecks::Linked(controller, *this, "controller")) return;
    controller->SetEnabled(true);
    controller->done = false;
}

void UnlockingMechanicTest::Restart() {
    if (RiddleChecks::Linked(controller, *this, "controller")) controller->Restart();
}

void UnlockingMechanicTest::Describe(engine::TypeBuilder<UnlockingMechanicTest>& t) {
    t.Base<engine::Component>();
    t.Field("SpeedValue", &UnlockingMechanicTest::SpeedValue);
    t.Field("SpeedSlider", &UnlockingMechanicTest::SpeedSlider);
    t.Field("controller", &UnlockingMechanicTest::controller);
    t.Method("StartAgain", &UnlockingMechanicTest::StartAgain);
    t.Method("Restart", &UnlockingMechanicTest::Restart);
}

}  // namespace game
