#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

// The solvers an IkSolver2D can run.
enum class IkSolverKind {
    Limb,  // two bones: the effector's parent and grandparent (an arm: upper arm, forearm, hand)
    CCD,   // a chain of `chainLength` ancestors of the effector, turned one by one
};

// Turns a chain of bones so that its end (the effector: a hand, a muzzle)
// reaches a target, after the animation step of each frame. Only the bones'
// local rotations about z change; the result is blended with the pose the
// bones had before solving (their animated or authored pose) by `weight`.
// Bones are the effector's ancestors, nearest first.
class IkSolver2D : public Component {
public:
    IkSolverKind solver = IkSolverKind::Limb;
    // The end of the chain that should reach the target.
    Ref<Transform> effector;
    // What the effector reaches for; nothing happens without one.
    Ref<Transform> target;
    // 0 leaves the pose as animated, 1 applies the solution fully; clamped to [0, 1].
    float weight = 1;
    // Limb: bend the middle joint to the other side than the authored pose does.
    bool flip = false;
    // CCD: how many ancestors of the effector turn (at least 1).
    int chainLength = 2;
    // CCD: passes over the chain per frame at most.
    int iterations = 10;
    // CCD: world units from the target at which solving stops.
    float tolerance = 0.001f;

    // Solves once for the current pose (the animation module calls this every frame).
    void Solve();

    static void Describe(TypeBuilder<IkSolver2D>& t);

private:
    struct Bone {
        ObjectId transform;
        Quaternion pose;     // rotation before solving: animated, authored or set by code
        Quaternion written;  // rotation this solver left, to tell its own result from a new pose
    };
    bool GatherChain(std::vector<Transform*>& bones);
    void SolveLimb(const std::vector<Transform*>& bones, const Vector3& goal);
    void SolveCcd(const std::vector<Transform*>& bones, const Vector3& goal);

    std::vector<Bone> bones_;
    bool warned_ = false;
};

}  // namespace engine
