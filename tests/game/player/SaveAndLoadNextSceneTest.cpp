// The brightness scene's road into the game, and the save-and-go form.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Lookup.h"
#include "game/core/GameData.h"
#include "game/core/SaveAndLoadSystem.h"
#include "game/player/SaveAndLoadNextScene.h"
#include "tests/game/frontend/FrontendTestWorld.h"

using namespace engine;
using namespace game;
using frontend_test::FrontendWorld;

namespace {

// Goes in through the Continue button, so the scene's own wiring is covered along with the method;
// the next test calls the method directly.
TEST(SaveAndLoadNextScene, LoadCurrentSavedSceneFadesOutAndLoadsTheSavedSceneTwoSecondsLater) {
    FrontendWorld w;
    w.LoadScene("GamaCorrection");
    GameData::GetInstance()->CurrentSceneName = "Main Menu";
    w.Tap("Continue");
    EXPECT_TRUE(GameObject::Find("Fade-In-Out-InScene")->GetComponent<Animator>()->GetBool("out"));
    // The two steps bracket the two-second wait: at 1.9 s the old scene must still be active, and
    // at 2.1 s the saved one must be.
    w.StepSeconds(1.9);
    EXPECT_EQ(w.ActiveScene(), "GamaCorrection");
    w.StepSeconds(0.2);
    EXPECT_EQ(w.ActiveScene(), "Main Menu");
}

TEST(SaveAndLoadNextScene, LoadCurrentSavedSceneWithoutAFaderLoadsAtOnce) {
    FrontendWorld w;
    w.LoadScene("GamaCorrection");
    // With no fader to find, the load must not wait for a fade, so a single step after the call is
    // enough.
    Destroy(GameObject::Find("Fade-In-Out-InScene"));
    w.Step();
    GameData::GetInstance()->CurrentSceneName = "Main Menu";
    FindFirst<SaveAndLoadNextScene>()->LoadCurrentSavedScene();
    w.Step();
    EXPECT_EQ(w.ActiveScene(), "Main Menu");
}

TEST(SaveAndLoadNextScene, SaveAndLoadSavesTheNamedSceneAtItsFirstPointFacingRightAndGoesThere) {
    FrontendWorld w;
    w.LoadScene("GamaCorrection");
    GameData& data = *GameData::GetInstance();
    // All three values differ from what the save must hold, so leftover state such as point 3 or
    // facing left would fail the checks below.
    data.CurrentSceneName = "Telecabin";
    data.RespawnPoint = 3;
    data.FaceRight = false;
    auto* loader = FindFirst<SaveAndLoadNextScene>();
    loader->nextSceneName = "Main Menu";
    loader->SaveAndLoad();
    // Read back before any step, so the record must be written within SaveAndLoad itself, ahead of
    // the scene change.
    LoadResult save = SaveAndLoadSystem::LoadGame();
    ASSERT_TRUE(save.record.has_value());
    EXPECT_EQ(save.record->CurrentSceneName, "Main Menu");
    EXPECT_EQ(save.record->RespawnPoint, 0);
    EXPECT_TRUE(save.record->FaceRight);
    w.Step();
    EXPECT_EQ(w.ActiveScene(), "Main Menu");
}

}  // namespace
