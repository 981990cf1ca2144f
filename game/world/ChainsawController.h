#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/OnceWarnings.h"

namespace engine {
class AudioSource;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class ChainsawTriggerPostAction;

// The trap's sliding chainsaw: while enabled it slides along its own x from
// `from` towards `to` in `time` seconds; reaching `to` it calls the trap
// script's KillDiroz once and stops. Terminate (the hero was in time) stops
// it where it is.
class ChainsawController : public engine::Component {
public:
    // Only their world x is used; `to` is the end point.
    engine::Ref<engine::Transform> from;
    engine::Ref<engine::Transform> to;
    // World units per second, from `from`, `to` and `time` when created.
    float speed = 0;
    // Seconds the slide takes; 0 or less puts the saw at its end at once.
    float time = 1;
    // The chainsaw trap's story script.
    engine::Ref<ChainsawTriggerPostAction> postAction;
    // Its own sound source (the running saw), taken when enabled.
    engine::Ref<engine::AudioSource> sfx;
    bool hasTerminated = false;

    // Stops the saw: its animator's "On" off, and the slide ends next frame.
    void Terminate();

    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<ChainsawController>& t);

private:
    void ReachedTheEnd();
    OnceWarnings warnings_;
};

}  // namespace game
