#pragma once

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

class PlayerController;

// The bookshelf's trap: a wrong order and the shotgun behind the shelf
// fires. It ends on its own game-over panel, whose Retry reloads the scene
// as the game state stands: nothing is saved, so the cabins start again
// from their flags. It keeps no flag and runs every time it is called.
class BookShelfKillZedidPostAction : public PostInteractionEventBase {
public:
    // The hero and his animator, found when the trap fires.
    engine::Ref<PlayerController> zedid;
    engine::Ref<engine::Animator> zedidAnim;
    // The shotgun's animator (bool "Fire"), found on `shotgun`.
    engine::Ref<engine::Animator> shotgunAnim;
    engine::Ref<engine::AudioSource> headBlowUp;
    engine::Ref<engine::GameObject> shotgun;
    engine::Ref<engine::GameObject> gameOverPanel;

    void DoAction() override;
    // The panel's Retry: the scene loads again 1.5 s later; a second press
    // while it waits does nothing.
    void Retry();

    // Nothing to restore.
    void OnCreated() override {}

    static void Describe(engine::TypeBuilder<BookShelfKillZedidPostAction>& t);

private:
    engine::Routine KillZedid();
    engine::Routine LoadScene();

    bool retrying_ = false;
};

}  // namespace game
