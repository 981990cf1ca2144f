/*
 * Poses a chain of unit bones with the 2D inverse kinematics solver and checks where the hand ends
 * up. Build creates the rig, the joints, the target and the solver; a test then moves the target
 * or changes a solver setting, steps the world so the solver runs, and reads joint positions or
 * angles back. The two-bone limb solver is tested for reach, bend direction and weight, and the
 * iterative CCD solver for its tolerance.
 */
#include <gtest/gtest.h>

#include "engine/anim/IkSolver2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// An arm of unit bones along +x: Shoulder at the origin, then one child per
// bone, the last being the hand (the effector).
class IkSolverTest : public ::testing::Test {
protected:
    // Creates one joint more than there are bones: with 2 bones, Bone0 is at x 0, Bone1 at 1 and
    // Hand at 2. It appends to chain, so call it once per test.
    void Build(int bones, IkSolverKind kind) {
        rig = GameObject::Create("Rig");
        Transform* parent = &rig->transform();
        for (int i = 0; i <= bones; ++i) {
            GameObject* joint = GameObject::Create(i == bones ? "Hand" : "Bone" + std::to_string(i));
            joint->transform().SetParent(parent, false);
            // The position is relative to the parent just set, so an offset of 1 makes a bone of
            // unit length.
            joint->transform().SetLocalPosition({i == 0 ? 0.0f : 1.0f, 0, 0});
            chain.push_back(&joint->transform());
            parent = &joint->transform();
        }
        target = &GameObject::Create("Target")->transform();
        solver = rig->AddComponent<IkSolver2D>();
        solver->solver = kind;
        solver->chainLength = bones;
        solver->effector = chain.back();
        solver->target = target;
    }
    Vector3 Hand() const { return chain.back()->position(); }

    TestWorld world;
    GameObject* rig = nullptr;
    std::vector<Transform*> chain;
    Transform* target = nullptr;
    IkSolver2D* solver = nullptr;
};

// Leaves z out, as the solver works in the plane.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
}

TEST_F(IkSolverTest, TheLimbPutsTheHandOnAReachableTargetAndStretchesTowardAnUnreachableOne) {
    Build(2, IkSolverKind::Limb);
    struct Case {
        Vector3 target;
        Vector3 hand;
    };
    // Two unit bones reach 2. The first three targets lie within that. The last is 10 away in
    // direction (-0.6, -0.8), so the hand stops at twice that, (-1.2, -1.6).
    const Case cases[] = {
        {{1, 1, 0}, {1, 1, 0}},    {{0, 1.5f, 0}, {0, 1.5f, 0}}, {{-1, -0.5f, 0}, {-1, -0.5f, 0}},
        {{0, 5, 0}, {0, 2, 0}},    // out of reach: straight toward it
        {{-6, -8, 0}, {-1.2f, -1.6f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.x * 100 + c.target.y);
        target->SetPosition(c.target);
        world.Step();
        ExpectNear(Hand(), c.hand, 1e-3f);
    }
    // A mirrored rig (a character facing left) still reaches.
    rig->transform().SetLocalScale({-1, 1, 1});
    target->SetPosition({-1, 1, 0});
    world.Step();
    ExpectNear(Hand(), {-1, 1, 0}, 1e-3f);
}

TEST_F(IkSolverTest, FlipBendsTheElbowTheOtherWay) {
    Build(2, IkSolverKind::Limb);
    target->SetPosition({1.5f, 0, 0});
    world.Step();
    const float elbowY = chain[1]->position().y;
    solver->flip = true;
    world.Step();
    // Rules out a nearly straight arm, for which the mirrored check below would pass with an elbow
    // height of 0. Here the height is about 0.66, the square root of 1 - 0.75².
    EXPECT_GT(std::fabs(elbowY), 0.1f);
    EXPECT_NEAR(chain[1]->position().y, -elbowY, 1e-3);
    ExpectNear(Hand(), {1.5f, 0, 0}, 1e-3f);
}

TEST_F(IkSolverTest, WeightBlendsFromThePoseWithoutCreepingAndZeroRestoresIt) {
    Build(2, IkSolverKind::Limb);
    chain[0]->SetLocalEulerZ(10);  // the authored pose
    target->SetPosition({0, 2, 0});
    world.Step();
    const float full = chain[0]->localEulerZ();
    EXPECT_NEAR(full, 90, 1e-2);
    solver->weight = 0.5f;
    // Half weight gives 10 + 0.5 × (90 - 10) = 50. Five steps must still give 50; blending from
    // the previous result instead of the authored pose would move on toward 90.
    world.Step(5);
    EXPECT_NEAR(chain[0]->localEulerZ(), 50, 1e-2);
    solver->weight = 0;
    world.Step();
    EXPECT_NEAR(chain[0]->localEulerZ(), 10, 1e-2);
    // A pose set by code while the solver is off is the new base.
    chain[0]->SetLocalEulerZ(30);
    world.Step();
    EXPECT_NEAR(chain[0]->localEulerZ(), 30, 1e-2);
}

TEST_F(IkSolverTest, ACcdChainReachesWithinItsTolerance) {
    Build(3, IkSolverKind::CCD);
    solver->tolerance = 0.01f;
    solver->iterations = 20;
    target->SetPosition({1.5f, 1.5f, 0});
    world.Step();
    // Allows slightly more than the solver's own tolerance of 0.01, leaving room for rounding.
    ExpectNear(Hand(), {1.5f, 1.5f, 0}, 0.011f);
}

}  // namespace
