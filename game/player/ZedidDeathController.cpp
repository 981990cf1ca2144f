/*
 * Plays the hero's death as a timed routine that ends with the game-over screen. Creation notes
 * the gun's counts from GameData, and the routine writes them back just before the screen appears,
 * so ammunition spent or gained in between does not carry over. The routine's length comes from
 * fields that a caller may set through the longer Die. References are tested at each use, so a
 * missing hero, effect or fader skips its step and the rest goes on.
 */
#include "game/player/ZedidDeathController.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/player/GameOverController.h"
#include "game/player/PlayerController.h"
#include "game/services/FadingSystemSimple.h"

namespace game {

void ZedidDeathController::OnCreated() {
    GameData& data = *GameData::GetInstance();
    // Despite its name, zedidGunAmmo holds the number of magazines; the loaded bullets are kept
    // separately below.
    zedidGunAmmo = data.zedidGun.numberOfMagazines;
    zedidGunBullets = data.zedidGun.numberOfBullets;
    // Must come before the respawn point is written, because that goes through the hero found
    // here.
    playerController = gameObject().GetComponent<PlayerController>();
    if (overwriteRespawnPoint)
        if (PlayerController* hero = playerController.get()) hero->deathRetry.respawnPoint = data.RespawnPoint;
}

void ZedidDeathController::Die() {
    if (deathStarted) return;
    StartRoutine(DeathRoutine());
}

void ZedidDeathController::Die(const std::string& deathAnimation, float length, float hurtDelay) {
    // The routine reads these fields when it reaches each step, so they are stored before it
    // starts.
    deathAnimationName = deathAnimation;
    animationLength = length;
    hurtAnimationDelay = hurtDelay;
    Die();
}

engine::Routine ZedidDeathController::DeathRoutine() {
    // Before anything below changes the state, so the save holds the moment of death.
    if (hasSaveGame) GameData::SaveGame();
    deathStarted = true;
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    if (PlayerController* hero = playerController.get()) {
        hero->FullStop();
        hero->PlayerStopFull();
        hero->SetEnabled(false);
    }

    if (hurt) {
        // The delay applies only when there is a hurt effect; without one the routine goes
        // straight to the death animation.
        if (hurtAnimationDelay > 0) co_await engine::WaitSeconds(hurtAnimationDelay);
        // Fetched anew after the wait, because the effect may have gone in the meantime.
        if (engine::Animator* effect = hurt.get()) {
            effect->SetTrigger("Hurt");
            if (auto* sound = effect->gameObject().GetComponent<engine::AudioSource>()) sound->Play();
        }
    }
    if (!deathAnimationName.empty())
        if (PlayerController* hero = playerController.get()) hero->DeathByAnimation(deathAnimationName);

    // With the defaults of 3 seconds here and 2 for the fade, the screen comes 5 seconds after the
    // death animation starts. A hurt delay of 0.5 makes that 5.5 seconds from the start of the
    // death.
    co_await engine::WaitSeconds(animationLength);
    if (FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>()) fader->FadeOut();
    else engine::Log::Warning(gameObject().name, ": no scene fader for the death's fade-out");
    co_await engine::WaitSeconds(kFadeSeconds);

    // A hero who started the scene with 3 magazines and died with 1 has 3 again from here on.
    Gun& gun = GameData::GetInstance()->zedidGun;
    gun.numberOfBullets = zedidGunBullets;
    gun.numberOfMagazines = zedidGunAmmo;
    ShowGameOverScreen();
}

void ZedidDeathController::ShowGameOverScreen() {
    const engine::Prefab* screenTemplate = gameOverTemplate.get();
    engine::GameObject* canvas = engine::GameObject::FindWithTag("MainCanvas");
    // Both are checked before anything is made, so a failure here leaves no half-built screen
    // behind, and the log names the one that is missing.
    if (!screenTemplate || !canvas) {
        engine::Log::Warning(gameObject().name, ": no game-over screen shown (",
                             !screenTemplate ? "no gameOverTemplate" : "no object tagged \"MainCanvas\"", ")");
        return;
    }
    engine::GameObject* made = engine::Instantiate(*screenTemplate, &canvas->transform());
    auto* screen = made ? made->GetComponent<GameOverController>() : nullptr;
    if (!screen) {
        engine::Log::Warning(gameObject().name, ": the game-over template has no GameOverController on its root");
        return;
    }
    // The hero is handed over before GameOver(), so the screen already has him when it starts.
    // Without a hero it still opens.
    if (PlayerController* hero = playerController.get()) screen->SetPlayer(hero);
    screen->GameOver();
}

void ZedidDeathController::Describe(engine::TypeBuilder<ZedidDeathController>& t) {
    t.Base<engine::Component>();
    using Z = ZedidDeathController;
    t.Field("gameOverTemplate", &Z::gameOverTemplate);
    t.Field("deathAnimationName", &Z::deathAnimationName);
    t.Field("hasSaveGame", &Z::hasSaveGame);
    t.Field("overwriteRespawnPoint", &Z::overwriteRespawnPoint);
    t.Field("hurt", &Z::hurt);
    t.Field("playerController", &Z::playerController);
    t.Field("deathStarted", &Z::deathStarted);
    t.Field("animationLength", &Z::animationLength);
    t.Field("hurtAnimationDelay", &Z::hurtAnimationDelay);
    t.Field("zedidGunAmmo", &Z::zedidGunAmmo);
    t.Field("zedidGunBullets", &Z::zedidGunBullets);
    // The explicit template arguments pick the Die without parameters; the bare name would be
    // ambiguous between the two overloads.
    t.Method<void, Z>("Die", &Z::Die);
}

}  // namespace game
