#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"

namespace engine {
class AudioSource;
class Collider;
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class GameOverController;

// A laser across Rovad's room that beeps while armed and kills the hero
// who walks into it: the explosion, a second, its own sound, six seconds,
// the scene's game-over screen. Hidden for good once its flag is set.
class RovadRoomLaser : public engine::Component {
public:
    // From the explosion to the game-over screen: 1 s, the sound, 6 s.
    static constexpr float kSoundDelaySeconds = 1;
    static constexpr float kGameOverDelaySeconds = 6;

    engine::Ref<GameOverController> gameOver;
    engine::Ref<engine::GameObject> explosionEffect;
    int laserStepIndex = 0;
    // The beep, played once each laserBeepInterval seconds while armed.
    engine::Ref<engine::AudioSource> laserSound;
    float laserBeepInterval = 1;

    void OnCreated() override;
    void OnFrame() override;
    // The hero's body has several colliders, each entering on its own: the
    // first one starts the death, and the laser stays latched after it.
    void OnTriggerEnter(engine::Collider& other) override;

    bool hasFired() const { return fired_; }

    static void Describe(engine::TypeBuilder<RovadRoomLaser>& t);

private:
    engine::Routine Death();

    bool playBeepSound = false;
    float timer = 0;
    bool fired_ = false;
};

}  // namespace game
