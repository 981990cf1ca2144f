#pragma once

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/player/BaseEventTrigger.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class CameraShake;
class PlayerController;

// A one-shot zone that shakes the camera when the hero walks in: it holds
// him in the modal state with the HUD hidden, the letterbox up and the
// follow camera off for 1 + duration + 0.5 + 0.5 seconds, shakes after the
// first second (playing the zone's own sound, if it has one) and then
// marks itself fired.
class CameraShakeEvent : public BaseEventTrigger {
public:
    // Seconds of shaking.
    float duration = 1;
    // Shake amplitude, world units.
    float intensity = 0.05f;
    // The hero walks injured here: he keeps his pose instead of standing.
    bool isInjured = false;
    // The scene's camera shake, found when created (or when first needed).
    engine::Ref<CameraShake> cameraShake;
    // The hero who entered.
    engine::Ref<PlayerController> player;

    // Starts the shake routine at once (for scene bindings).
    void play();

    void OnCreated() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<CameraShakeEvent>& t);

private:
    engine::Routine ShakeRoutine();
    bool shaking_ = false;  // a shake routine is under way
};

}  // namespace game
