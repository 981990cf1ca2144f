#pragma once

#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"

namespace engine {
class Animator;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PlayerController;

// The hero's death, on his object: when a trap or an enemy calls Die, an
// optional save, the modal state, the hero stopped, a hurt effect and a
// death animation, a fade-out, the gun's counts put back to what they were
// when the scene started, and the game-over screen made under the scene
// canvas with the hero's death record. Once per scene load.
class ZedidDeathController : public engine::Component {
public:
    // Seconds from the fade-out to the game-over screen.
    static constexpr float kFadeSeconds = 2;

    // Template of the game-over screen (a GameOverController on its root).
    engine::AssetRef<engine::Prefab> gameOverTemplate;
    // The hero's death state; empty for none.
    std::string deathAnimationName;
    // Save when the death starts (the save holds the state at the moment of death).
    bool hasSaveGame = false;
    // The hero's death record respawns at the scene's saved respawn point.
    bool overwriteRespawnPoint = false;
    // Optional hurt effect: its trigger "Hurt" fires, and a sound source on its object plays.
    engine::Ref<engine::Animator> hurt;
    // The hero on the same object.
    engine::Ref<PlayerController> playerController;
    // The death has started; never cleared (a reload makes a fresh controller).
    bool deathStarted = false;
    // Seconds from the death animation to the fade-out.
    float animationLength = 3;
    // Seconds before the hurt effect.
    float hurtAnimationDelay = 0;
    // The gun's pool and loaded bullets when the scene started.
    int zedidGunAmmo = 0;
    int zedidGunBullets = 0;

    // Starts the death unless it has started before.
    void Die();
    // Takes the death state, the seconds to the fade and the hurt delay,
    // then as Die() (a second call still stores them).
    void Die(const std::string& deathAnimation, float length, float hurtDelay);

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<ZedidDeathController>& t);

private:
    engine::Routine DeathRoutine();
    void ShowGameOverScreen();
};

}  // namespace game
