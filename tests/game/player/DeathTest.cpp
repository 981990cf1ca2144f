// The hero's death on the fixed clock, the game-over screen's choices, and
// the road from the hero's animation hand-over to the scene's screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/core/SaveAndLoadSystem.h"
#include "game/player/GameOverController.h"
#include "game/player/PlayerController.h"
#include "game/player/ZedidDeathController.h"
#include "game/services/FadingSystemSimple.h"
#include "tests/game/player/HeroTestWorld.h"

using namespace engine;
using game::GameData;
using game::GameEventManager;
using game::GameOverController;
using game::PlayerController;
using game::ZedidDeathController;
using hero_test::HeroWorld;

namespace {

// The death fixture's world: the hero holding flags 30 and 31 in his death
// record, a gun with 5 loaded and 7 in the pool at the scene start.
struct DeathWorld : HeroWorld {
    DeathWorld() {
        data->steps[30] = data->steps[31] = true;
        data->zedidGun = {5, 7};
        LoadFixtureScene("player-death");
        Step();
        death = Hero()->GetComponent<ZedidDeathController>();
    }
    // The screens made by the death, under the scene canvas.
    std::vector<GameOverController*> MadeScreens() const {
        std::vector<GameOverController*> out;
        for (Transform* t : GameObject::FindWithTag("MainCanvas")->transform().children())
            if (auto* s = t->gameObject().GetComponent<GameOverController>()) out.push_back(s);
        return out;
    }
    bool Faded() const { return GameObject::Find("Fade-In-Out-InScene")->GetComponent<Animator>()->GetBool("out"); }
    bool HurtPlays() const { return GameObject::Find("Zedid/Hurt Effect")->GetComponent<AudioSource>()->isPlaying(); }

    ZedidDeathController* death = nullptr;
};

}  // namespace

// Save first, then the modal state, the hidden HUD and the stopped hero;
// "Hurt" after its delay, then the death state; the fade after the
// animation's length; 2 s later the gun's counts back and the screen shown.
TEST(ZedidDeathController, TheDeathTimeline) {
    for (float hurtDelay : {0.0f, 0.5f}) {
        SCOPED_TRACE(testing::Message() << "hurt delay " << hurtDelay);
        DeathWorld w;
        PlayerController* hero = w.Hero();
        w.death->hasSaveGame = true;
        w.death->hurtAnimationDelay = hurtDelay;
        w.data->zedidGun = {1, 2};  // shots fired in the scene
        int hudHidden = 0;
        GameEventManager::OnCommonCanvasDisableEvent().Subscribe([&] { ++hudHidden; });
        hero->RightMove();
        w.Step(5);

        w.death->Die();
        game::LoadResult saved = game::SaveAndLoadSystem::LoadGame();
        ASSERT_TRUE(saved.record);
        EXPECT_TRUE(saved.record->steps[30]);
        EXPECT_EQ(saved.record->zedidGun.numberOfBullets, 1);
        EXPECT_TRUE(w.death->deathStarted);
        EXPECT_TRUE(w.data->isOnCanvas);
        EXPECT_EQ(hudHidden, 1);
        EXPECT_EQ(hero->_PlayerStatus, game::PlayerStatus::idle);
        EXPECT_FALSE(hero->enabled());
        EXPECT_EQ(w.HurtPlays(), hurtDelay == 0);
        w.Step();
        EXPECT_EQ(hero->anim->CurrentState().IsName("Death"), hurtDelay == 0);

        const double start = Time::timeAsDouble();
        auto at = [&](double seconds) { w.StepSeconds(seconds - (Time::timeAsDouble() - start)); };
        if (hurtDelay > 0) {
            at(hurtDelay - 0.1);
            EXPECT_FALSE(w.HurtPlays());
            at(hurtDelay + 0.05);
            EXPECT_TRUE(w.HurtPlays());
            EXPECT_TRUE(hero->anim->CurrentState().IsName("Death"));
        }
        at(hurtDelay + 3 - 0.05);
        EXPECT_FALSE(w.Faded());
        at(hurtDelay + 3 + 0.05);
        EXPECT_TRUE(w.Faded());
        at(hurtDelay + 5 - 0.05);
        EXPECT_TRUE(w.MadeScreens().empty());
        EXPECT_EQ(w.data->zedidGun.numberOfBullets, 1);
        at(hurtDelay + 5 + 0.05);
        EXPECT_EQ(w.data->zedidGun.numberOfBullets, 5);
        EXPECT_EQ(w.data->zedidGun.numberOfMagazines, 7);
        std::vector<GameOverController*> screens = w.MadeScreens();
        ASSERT_EQ(screens.size(), 1u);
        EXPECT_TRUE(screens[0]->gameOverPanel->activeSelf());
        EXPECT_EQ(screens[0]->playerController.get(), hero);
        EXPECT_EQ(screens[0]->respawnPoint, 1);
        EXPECT_FALSE(screens[0]->faceRight);
        // Cleared in memory when the screen took the record, not in the save taken at the death.
        EXPECT_FALSE(w.data->steps[30]);
        EXPECT_FALSE(w.data->steps[31]);
        EXPECT_TRUE(game::SaveAndLoadSystem::LoadGame().record->steps[30]);
    }
}

// A second Die, during or after the death, starts nothing but keeps its arguments.
TEST(ZedidDeathController, ASecondDieDoesNothingButKeepsItsArguments) {
    DeathWorld w;
    w.death->Die();
    w.StepSeconds(1);
    w.death->Die("Zedid_Cut_Hand", 9, 4);
    EXPECT_EQ(w.death->deathAnimationName, "Zedid_Cut_Hand");
    EXPECT_FLOAT_EQ(w.death->animationLength, 9);
    EXPECT_FLOAT_EQ(w.death->hurtAnimationDelay, 4);
    EXPECT_FALSE(w.Hero()->anim->CurrentState().IsName("Zedid_Cut_Hand"));
    w.StepSeconds(4.1);
    ASSERT_EQ(w.MadeScreens().size(), 1u);
    w.death->Die();
    w.StepSeconds(6);
    EXPECT_EQ(w.MadeScreens().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(game::SaveAndLoadSystem::path())) << "no save without hasSaveGame";
}

// A scene missing its fader, its canvas or the template still ends the
// death, saying what was missing.
TEST(ZedidDeathController, AMissingFaderCanvasOrTemplateIsLogged) {
    struct Row {
        const char* remove;  // object to take away, or "" for the template
        const char* line;
    };
    const Row rows[] = {
        {"Fade-In-Out-InScene", "no scene fader for the death's fade-out"},
        {"Main Canvas", "no object tagged \"MainCanvas\""},
        {"", "no gameOverTemplate"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        DeathWorld w;
        if (*r.remove) Destroy(GameObject::Find(r.remove));
        else w.death->gameOverTemplate = nullptr;
        w.Step();
        w.death->Die();
        w.StepSeconds(5.2);
        EXPECT_TRUE(w.SawLog(r.line));
        EXPECT_EQ(w.data->zedidGun.numberOfBullets, 5);
    }
}

// The first frame the panel shows, every sound of the scene is silenced and
// the screen's music plays at full volume; later sounds are left alone.
TEST(GameOverController, SilencesTheSceneOnceAndPlaysItsMusic) {
    DeathWorld w;
    auto* ambience = GameObject::Find("Ambience")->GetComponent<AudioSource>();
    ASSERT_TRUE(ambience->isPlaying());
    w.death->Die();
    w.StepSeconds(5.1);
    GameOverController* screen = w.MadeScreens().at(0);
    w.Step();
    EXPECT_TRUE(screen->deactivatedAudios);
    EXPECT_FALSE(ambience->isPlaying());
    EXPECT_FLOAT_EQ(ambience->volume, 0);
    EXPECT_TRUE(screen->gameOverMusic->isPlaying());
    EXPECT_FLOAT_EQ(screen->gameOverMusic->volume, 1);
    ambience->volume = 0.5f;
    ambience->Play();
    w.Step(10);
    EXPECT_TRUE(ambience->isPlaying());
    EXPECT_TRUE(screen->gameOverMusic->isPlaying());
}

// Retry writes the hand-over values straight into the state in memory and
// reloads the scene from it, by build position or by name, saving and
// reading nothing; the shared HUD goes only when the screen says so.
TEST(GameOverController, RetryTable) {
    enum class Form { Plain, WithHero, ByName };
    struct Row {
        Form form;
        bool destroyHud;
        const char* loads;
    };
    const Row rows[] = {
        {Form::Plain, true, "Telecabin"},
        {Form::Plain, false, "Telecabin"},
        {Form::WithHero, false, "Telecabin"},
        {Form::ByName, true, "GamaCorrection"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "form " << static_cast<int>(r.form) << " destroy HUD " << r.destroyHud);
        HeroWorld w;
        w.data->RespawnPoint = 0;
        ASSERT_TRUE(GameData::SaveGame());
        const auto savedAt = std::filesystem::last_write_time(game::SaveAndLoadSystem::path());
        w.LoadScene("Telecabin");
        w.Step();
        PlayerController* hero = w.Hero();
        hero->deathRetry = {2, false, {12}};
        w.data->steps[12] = true;
        Ref<GameObject> hud = GameObject::FindWithTag("CommonCanvas");
        ASSERT_TRUE(hud);
        auto* screen = w.Spawn("GameOverScreen")->GetComponent<GameOverController>();
        screen->destroyCommonCanvas = r.destroyHud;
        screen->respawnPoint = 1;
        screen->faceRight = true;
        w.data->cancelUIMechanics = true;
        w.data->isOnCanvas = true;
        const std::size_t loadsBefore = w.loads().size();

        if (r.form == Form::Plain) screen->Retry();
        if (r.form == Form::WithHero) screen->Retry(hero);
        if (r.form == Form::ByName) screen->Retry(std::string("GamaCorrection"));
        screen->Retry();  // a second press
        const bool withHero = r.form == Form::WithHero;
        EXPECT_EQ(w.data->RespawnPoint, withHero ? 2 : 1);
        EXPECT_EQ(w.data->FaceRight, !withHero);
        EXPECT_EQ(w.data->steps[12], !withHero);
        EXPECT_FALSE(w.data->cancelUIMechanics);
        EXPECT_FALSE(w.data->isOnCanvas);
        w.Step(2);
        ASSERT_EQ(w.loads().size(), loadsBefore + 1) << "two presses load once";
        EXPECT_EQ(w.loads().back(), r.loads);
        EXPECT_EQ(static_cast<bool>(hud), !r.destroyHud);
        EXPECT_EQ(std::filesystem::last_write_time(game::SaveAndLoadSystem::path()), savedAt);
        if (std::string(r.loads) == "Telecabin") {
            EXPECT_NE(GameObject::FindWithTag("CommonCanvas"), nullptr) << "the reloaded scene has its HUD";
            EXPECT_EQ(w.data->RespawnPoint, withHero ? 2 : 1) << "not read back from the save";
        }
    }
}

// Quit takes the HUD away and goes to the menu; a Retry after it does nothing.
TEST(GameOverController, QuitGoesToTheMenuAndRetryAfterItDoesNothing) {
    HeroWorld w;
    w.LoadScene("Telecabin");
    w.Step();
    auto* screen = w.Spawn("GameOverScreen")->GetComponent<GameOverController>();
    screen->respawnPoint = 3;
    screen->Quit();
    screen->Retry();
    w.Step(2);
    EXPECT_EQ(w.loads().back(), "Main Menu");
    EXPECT_EQ(w.data->RespawnPoint, 0);
    EXPECT_EQ(GameObject::Find("CommonCanvas(Clone)"), nullptr);
}

// The hero's animation hand-over writes his record into the scene's screen,
// clears its flags and shows the holder's panel.
TEST(PlayerController, KillZedidRetryReachesTheScenesGameOverScreen) {
    DeathWorld w;
    auto* screen = GameObject::Find("GameOverPanelHolder")->GetComponent<GameOverController>();
    w.Hero()->KillZedidRetry();
    EXPECT_EQ(screen->respawnPoint, 1);
    EXPECT_FALSE(screen->faceRight);
    EXPECT_FALSE(w.data->steps[30]);
    EXPECT_FALSE(w.data->steps[31]);
    EXPECT_TRUE(screen->gameOverPanel->activeSelf());
}

// Every shipped scene with the hero holds what his death needs: a scene
// fader, the scene canvas and a game-over template with its screen.
TEST(ZedidDeathController, TheShippedScenesWithTheHeroCarryWhatADeathNeeds) {
    for (const char* scene : {"Telecabin", "Station Samples"}) {
        SCOPED_TRACE(scene);
        HeroWorld w;
        w.LoadScene(scene);
        w.Step();
        auto* death = FindFirst<ZedidDeathController>();
        ASSERT_NE(death, nullptr);
        EXPECT_NE(FindFirst<game::FadingSystemSimple>(), nullptr);
        EXPECT_NE(GameObject::FindWithTag("MainCanvas"), nullptr);
        ASSERT_NE(death->gameOverTemplate.get(), nullptr);
        GameObject* screen = w.Spawn("GameOverScreen");
        EXPECT_NE(screen->GetComponent<GameOverController>(), nullptr);
        EXPECT_FALSE(screen->GetComponent<GameOverController>()->gameOverPanel->activeSelf()) << "shown by GameOver";
    }
}
