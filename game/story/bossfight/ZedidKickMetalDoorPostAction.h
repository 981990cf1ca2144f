#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Animator;
class AudioSource;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PlayerController;
class UnlockingMechanicController;

// The metal door before the arena, kicked open on the rotating-marker game:
// the hero takes his kick stance, and every tap of the game is one kick
// that shakes the door. The game's own linked script follows its win; this
// one sets no flag and leaves the modal state raised.
class ZedidKickMetalDoorPostAction : public PostInteractionEventBase {
public:
    // The door shakes this long after the kick starts.
    static constexpr float kShakeDelaySeconds = 0.5f;

    engine::Ref<PlayerController> player;
    engine::Ref<UnlockingMechanicController> kickMetalDoor;
    std::string kickIdleAnimation;
    std::string kickAnimation;
    engine::Ref<engine::Animator> doorAnimator;

    void OnCreated() override;
    // The game's taps reach the door only while this script is enabled, so
    // re-enabling it (a retry) listens again.
    void OnEnable() override;
    void OnDisable() override;
    // The kick stance.
    void DoAction() override;
    // One kick: the tap game's OnClickHappened.
    void OnKick();

    static void Describe(engine::TypeBuilder<ZedidKickMetalDoorPostAction>& t);

private:
    engine::Routine Kick();
    engine::Animator* HeroAnimator();

    // The sound source on this script's object.
    engine::Ref<engine::AudioSource> kickSound;
    // The hero's animator, kept from the stance.
    engine::Ref<engine::Animator> anim;
    // The game this script listens to, so it leaves the same one.
    engine::Ref<UnlockingMechanicController> listeningTo_;
};

}  // namespace game
