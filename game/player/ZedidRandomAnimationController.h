#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The hero's idle variations, on his object: while he stands idle and free,
// counted idle time (only in frames that pass a random draw against
// `chance`) plays the next clip of `clips` in turn.
class ZedidRandomAnimationController : public engine::Component {
public:
    // Animator states to play, in turn.
    std::vector<std::string> clips;
    // Seconds of counted idle time before a clip.
    float idleTime = 5;
    // The hero is in his idle state (written by the animator's state hook).
    bool isIdle = false;
    // Chance per frame that the frame counts.
    float chance = 0.45f;
    // Off while the modal state is raised (by its events).
    bool canContinue = true;
    // Counted idle time.
    float timer = 0;
    // The animator on the same object.
    engine::Ref<engine::Animator> anim;
    // The next entry of clips.
    int animStateCounter = 0;

    void SetIsIdle(bool value) { isIdle = value; }

    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<ZedidRandomAnimationController>& t);

private:
    void Pause() { canContinue = false; }
    void Resume() { canContinue = true; }
    void Listen(bool on);
    bool listening_ = false;
};

}  // namespace game
