/*
 * Edits the shared GameData so that play can go on from a chosen story point. Most actions pass a
 * set of step numbers to SetSteps, and some also set the respawn point or the head pattern. Save,
 * Statue and Cutscenes choose a scene name too and then save. OnCreated decides whether the
 * panel's object stays active at all.
 */
#include "game/frontend/GameStepController.h"

#include <algorithm>
#include <initializer_list>

#include "engine/core/Device.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"

namespace game {

namespace {

GameData& State() { return *GameData::GetInstance(); }

// Nothing is reset first, so using several jumps in a row adds their steps together.
void SetSteps(std::initializer_list<int> flags) {
    for (int flag : flags) State().SaveStepIndex(flag);
}

// The hand-over of a scene start: where the hero stands and that no screen is open.
void PlaceHero(int respawnPoint) {
    GameData& data = State();
    data.RespawnPoint = respawnPoint;
    data.FaceRight = true;
    data.isOnCanvas = false;
}

// `button` only names the action in the log. A failed save is logged and the changes to the game
// state stay.
void SaveGame(const char* button) {
    const SaveResult saved = GameData::SaveGame();
    if (!saved) engine::Log::Error("jump panel: ", button, " could not save: ", saved.error);
}

}  // namespace

void GameStepController::OnCreated() {
    if (!engine::Device::IsDeveloper()) gameObject().SetActive(false);
}

void GameStepController::FirstCutscene() { SetSteps({50}); }

void GameStepController::Medicine() { SetSteps({27}); }

void GameStepController::CottageManHole() { SetSteps({8, 9, 10}); }

void GameStepController::CottageUnderground() { SetSteps({28, 29}); }

void GameStepController::HeadRotationsAndBridge() {
    SetSteps({33, 43, 44, 45, 46});
    GameData& data = State();
    // Patterns of unequal lengths: the heads both describe.
    const std::size_t heads = std::min(data.rotateHeadsCurrentPattern.size(), data.rotateHeadsCorrectPattern.size());
    // Overwrites existing elements and never grows the vector, so the count must fit both
    // patterns. With 5 current and 4 correct values, the first four are copied and the fifth keeps
    // its value.
    std::copy_n(data.rotateHeadsCorrectPattern.begin(), heads, data.rotateHeadsCurrentPattern.begin());
}

void GameStepController::RovadViriziTrap() {
    SetSteps({70, 71, 72, 73, 74, 75});
    // Sets the respawn point alone; unlike PlaceHero it leaves the facing and the open-screen flag
    // as they are.
    State().RespawnPoint = 5;
}

void GameStepController::RovadStealth() {
    SetSteps({120});
    PlaceHero(8);
}

void GameStepController::Save() {
    GameData& data = State();
    data.loadOutIndex = 0;
    // Set before saving so that the file carries it. The main menu's LoadGame refuses a save whose
    // scene is not in the build list, so the name must match an entry there.
    data.CurrentSceneName = "Jungle-TEST";
    SaveGame("Save");
}

void GameStepController::Statue() {
    PlaceHero(1);
    GameData& data = State();
    // Replaces the whole list, so items collected before the jump are gone from it.
    data.itemIds = {"پری قرمز", "عبادتگاه بنفش", "اردک سبز", "اژدهای نارنجی"};
    data.CurrentSceneName = "Second-Cabin-First&SecondFloor";
    SaveGame("Statue");
}

void GameStepController::Cutscenes() {
    PlaceHero(0);
    SetSteps({159});
    State().CurrentSceneName = "Jungle-Cutscenes";
    SaveGame("Cutscenes");
}

void GameStepController::Describe(engine::TypeBuilder<GameStepController>& t) {
    using G = GameStepController;
    t.Base<engine::Component>();
    t.Method("FirstCutscene", &G::FirstCutscene);
    t.Method("Medicine", &G::Medicine);
    t.Method("CottageManHole", &G::CottageManHole);
    t.Method("CottageUnderground", &G::CottageUnderground);
    t.Method("HeadRotationsAndBridge", &G::HeadRotationsAndBridge);
    t.Method("RovadViriziTrap", &G::RovadViriziTrap);
    t.Method("RovadStealth", &G::RovadStealth);
    t.Method("Save", &G::Save);
    t.Method("Statue", &G::Statue);
    t.Method("Cutscenes", &G::Cutscenes);
}

}  // namespace game
