/*
 * Counts screw reports and opens the vent in two stages: Unrolled swaps the door objects at once,
 * and Open follows a second later with the sound, the report to the interaction and the scene
 * behind. OnCreated sets up the same door and scene objects directly when the step flag is already
 * set.
 */
#include "game/riddles/locks/VentDoorPuzzle.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/riddles/frame/RiddleInteraction.h"

namespace game {

namespace {
constexpr int kScrews = 4;

// Accepts null, so each scene reference may be left unset.
void Show(engine::GameObject* object, bool value) {
    if (object) object->SetActive(value);
}
}  // namespace

void VentDoorPuzzle::OnCreated() {
    const int flag = RiddleInteraction::StepIndexRiddle(interaction.get(), -1);
    // A negative index ends the restore before Step is asked about it.
    if (flag < 0 || !RiddleChecks::Step(flag)) return;
    // The same swap as in Unrolled; the two have to stay alike for a restored vent to match a
    // freshly opened one.
    Show(ventDoorInScene.get(), false);
    Show(ventDoorInSceneDefault.get(), true);
    Show(jungleScene.get(), true);
}

void VentDoorPuzzle::Unrolled(int) {
    ++screwsUnrolled;
    // Equality lets the opening start once: a third or a fifth report does nothing.
    if (screwsUnrolled != kScrews) return;
    Show(closeButton.get(), false);
    Show(ventDoorInScene.get(), false);
    Show(ventDoorInSceneDefault.get(), true);
    StartRoutine(Open());
}

engine::Routine VentDoorPuzzle::Open() {
    co_await engine::WaitSeconds(1);
    if (auto* sound = GetComponent<engine::AudioSource>()) sound->Play();
    // The interaction is told the riddle is done before its object is switched off.
    RiddleInteraction::RiddleDone(interaction.get());
    Show(interaction.get(), false);
    if (transform().childCount() > 0) transform().GetChild(0)->gameObject().SetActive(false);
    Show(jungleScene.get(), true);
}

void VentDoorPuzzle::CloseRiddle() { GameEventManager::OnIsOffCanvas(); }

void VentDoorPuzzle::Describe(engine::TypeBuilder<VentDoorPuzzle>& t) {
    t.Base<engine::Component>();
    t.Field("interaction", &VentDoorPuzzle::interaction);
    t.Field("jungleScene", &VentDoorPuzzle::jungleScene);
    t.Field("screwsUnrolled", &VentDoorPuzzle::screwsUnrolled);
    t.Field("ventDoorInScene", &VentDoorPuzzle::ventDoorInScene);
    t.Field("ventDoorInSceneDefault", &VentDoorPuzzle::ventDoorInSceneDefault);
    t.Field("closeButton", &VentDoorPuzzle::closeButton);
    t.Field("screwsRolled", &VentDoorPuzzle::screwsRolled);
    t.Method("CloseRiddle", &VentDoorPuzzle::CloseRiddle);
}

}  // namespace game
