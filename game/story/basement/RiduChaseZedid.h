#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class InteractionController;
class PlayerController;
class RiduController;

// Ridu crawls after the hero down the corridor from the moment the scene
// starts. In reach he catches him: the headless death and the game over.
// Reaching the trigger first makes him vanish and opens the escape door;
// using the door ends the chase. This script owns the catch: the crawl is
// told to leave it alone, so a catch is one game over.
class RiduChaseZedid : public engine::Component {
public:
    engine::Ref<PlayerController> zedid;
    engine::Ref<RiduController> ridu;
    // Where the camera looks when he has vanished.
    engine::Ref<engine::Transform> riduTP;
    engine::Ref<engine::GameObject> movementBlock;
    // The escape door.
    engine::Ref<InteractionController> loadLevel;
    engine::Ref<engine::Transform> zedidTrigger;
    engine::Ref<engine::AudioSource> zedidScream;
    bool hasEnteredTriggered = false;

    void OnCreated() override;
    // The watch: after every move of the frame (the hero's and Ridu's
    // crawl), so a catch comes in the very frame he is in reach.
    void OnAfterFrame() override;

    // The chase ended by a catch; the game-over screen comes 5 s later.
    bool caught() const { return caught_; }

    static void Describe(engine::TypeBuilder<RiduChaseZedid>& t);

private:
    engine::Routine Chase();
    engine::Routine Catch();
    engine::Routine Escape();

    // Between the chase's start and its end (the door used or the catch).
    bool watching_ = false;
    // The escape's hold on the hero runs: the watch waits for it.
    bool escaping_ = false;
    bool triggerOnTheRight_ = true;
    bool caught_ = false;
};

}  // namespace game
