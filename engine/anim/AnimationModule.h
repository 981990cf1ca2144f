#pragma once

#include <vector>

#include "engine/core/WorldModule.h"

namespace engine {

class Animator;
class IkSolver2D;
class TimelinePlayer;

// Frame step 8: every enabled animator on an active object advances, in
// frame order; then every enabled IK solver turns its bones; then every
// playing timeline advances.
class AnimationModule : public WorldModule {
public:
    void OnAnimate(World& world) override;
    // Timelines put back what they switched before the scene's objects go.
    void OnSceneUnloading(World& world, Scene& scene) override;

private:
    // Reused each frame, so a frame allocates nothing.
    std::vector<Animator*> animators_;
    std::vector<IkSolver2D*> solvers_;
    std::vector<TimelinePlayer*> timelines_;
};

}  // namespace engine
