#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"

namespace engine {
class Animator;
class AudioSource;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// A spinning saw blade that can slide between a bottom and a top stop.
// TurnOn and Move are called by authored events; a slide runs to its end
// and ignores Move meanwhile.
class ChainsawRotation : public engine::Component {
public:
    // Its animator, with the bool "On" (spinning).
    engine::Ref<engine::Animator> anim;
    // The running sound.
    engine::Ref<engine::AudioSource> audioSource;
    // Start spinning when created.
    bool playOnStart = false;
    // The two stops; they share the saw's parent (local positions are compared).
    engine::Ref<engine::Transform> topTransform;
    engine::Ref<engine::Transform> bottomTransform;
    // Slide speed, world units per second; 0 or less lands at the stop at once.
    float moveSpeed = 1;
    // The saw is at the top stop (run time).
    bool isTop = false;
    // No slide is running (run time).
    bool canMove = true;

    void TurnOn();
    // Slides to the other stop unless a slide runs.
    void Move();

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<ChainsawRotation>& t);

private:
    engine::Routine MoveToTarget();
};

}  // namespace game
