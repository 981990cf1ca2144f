#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/task/Routine.h"
#include "game/core/OnceWarnings.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PlayerController;
class UnlockingMechanicController;

// The generator, started by the rotating-marker game: its tap opens the
// game beside it, every tap in the game pulls the starter cord (the hero's
// "Generator" animation) until the game is won, and the generator runs
// 3.5 s after the win.
class GeneratorActivationPostAction : public PostInteractionEventBase {
public:
    // The marker-game panel; child 2 carries the game.
    engine::Ref<engine::GameObject> generatorRiddle;
    // Where the hero stands to pull the cord.
    engine::Vector3 zedidPos;
    int correctHits = 0;
    int badHits = 0;  // not read
    engine::Ref<engine::AudioSource> generatorRunning;
    engine::Ref<engine::Animator> generatorAnim;
    engine::Ref<engine::GameObject> generatorLight2D;
    // The game has been seen won: taps no longer pull the cord.
    bool finished = false;
    engine::Ref<PlayerController> zedid;
    engine::Ref<UnlockingMechanicController> generatorRiddleController;

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroy() override;
    // With the game shown (its win): the generator runs 3.5 s later.
    // Otherwise (the generator's tap): the game opens.
    void DoAction() override;
    // The generator runs.
    void DoAction2();
    // The game's per-tap event.
    void OnClickHappened();

    static constexpr float kStartAfterWinSeconds = 3.5f;
    static constexpr float kOpeningFadeSeconds = 2;

    static void Describe(engine::TypeBuilder<GeneratorActivationPostAction>& t);

private:
    bool PanelShown() const;
    void Running();
    void StopListening();
    engine::Routine OpenGame();
    engine::Routine StartAfterWin();

    bool listening_ = false;
    OnceWarnings warnings_;
};

}  // namespace game
