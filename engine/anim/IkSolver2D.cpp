#include "engine/anim/IkSolver2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

// Turns `bone` about its pivot by `worldDegrees` as seen in the world. A
// mirrored parent (a character facing left has a negative x scale) turns
// its children the other way, so the local turn takes the mirror's sign.
void TurnInWorld(Transform& bone, float worldDegrees) {
    if (worldDegrees == 0) return;
    float mirror = 1;
    if (Transform* parent = bone.parent()) {
        const Vector3 s = parent->lossyScale();
        mirror = s.x * s.y < 0 ? -1.0f : 1.0f;
    }
    bone.Rotate(worldDegrees * mirror);
}

// The world turn that brings `from` (a point hanging on `pivot`) onto the line toward `to`.
float TurnToward(const Vector2& pivot, const Vector2& from, const Vector2& to) {
    const Vector2 a = from - pivot;
    const Vector2 b = to - pivot;
    if (a.sqrMagnitude() < 1e-12f || b.sqrMagnitude() < 1e-12f) return 0;
    return Vector2::SignedAngle(a, b);
}

float Cross(const Vector2& a, const Vector2& b) { return a.x * b.y - a.y * b.x; }

Vector2 Rotated(const Vector2& v, float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

void IkSolver2D::Describe(TypeBuilder<IkSolver2D>& t) {
    t.Base<Component>();
    t.Field("solver", &IkSolver2D::solver);
    t.Field("effector", &IkSolver2D::effector);
    t.Field("target", &IkSolver2D::target);
    t.Field("weight", &IkSolver2D::weight);
    t.Field("flip", &IkSolver2D::flip);
    t.Field("chainLength", &IkSolver2D::chainLength);
    t.Field("iterations", &IkSolver2D::iterations);
    t.Field("tolerance", &IkSolver2D::tolerance);
}

bool IkSolver2D::GatherChain(std::vector<Transform*>& bones) {
    Transform* end = effector.get();
    if (!end) return false;
    const int wanted = solver == IkSolverKind::Limb ? 2 : std::max(1, chainLength);
    for (Transform* t = end->parent(); t && static_cast<int>(bones.size()) < wanted; t = t->parent())
        bones.push_back(t);
    if (static_cast<int>(bones.size()) == wanted) return true;
    if (!warned_) {
        warned_ = true;
        Log::Warning("IkSolver2D on ", gameObject().name, ": the effector ", end->gameObject().name, " has fewer than ",
                     wanted, " ancestors to turn");
    }
    return false;
}

void IkSolver2D::Solve() {
    Transform* goal = target.get();
    std::vector<Transform*> bones;
    if (!goal || !GatherChain(bones)) return;

    // Start from the pose before solving: what the animation or code set this
    // frame, or, when nothing touched a bone since our last write, the pose
    // we found then — so a partial weight does not creep toward the solution.
    if (bones_.size() != bones.size()) bones_.assign(bones.size(), Bone{});
    for (std::size_t i = 0; i < bones.size(); ++i) {
        Bone& b = bones_[i];
        const Quaternion now = bones[i]->localRotation();
        if (b.transform != bones[i]->objectId() || now != b.written) {
            b.transform = bones[i]->objectId();
            b.pose = now;
        }
        bones[i]->SetLocalRotation(b.pose);
    }
    const float w = Mathf::Clamp01(weight);
    if (w > 0) {
        if (solver == IkSolverKind::Limb) SolveLimb(bones, goal->position());
        else SolveCcd(bones, goal->position());
        if (w < 1)
            for (std::size_t i = 0; i < bones.size(); ++i)
                bones[i]->SetLocalRotation(Quaternion::Slerp(bones_[i].pose, bones[i]->localRotation(), w));
    }
    for (std::size_t i = 0; i < bones.size(); ++i) bones_[i].written = bones[i]->localRotation();
}

void IkSolver2D::SolveLimb(const std::vector<Transform*>& bones, const Vector3& goal) {
    Transform& lower = *bones[0];
    Transform& upper = *bones[1];
    const Vector2 t(goal);
    const Vector2 a(upper.position());
    const Vector2 b(lower.position());
    const Vector2 c(effector->position());
    const float l1 = Vector2::Distance(a, b);
    const float l2 = Vector2::Distance(b, c);
    const float d = Vector2::Distance(a, t);
    if (l1 < 1e-6f || l2 < 1e-6f || d < 1e-6f) return;

    // Law of cosines for the angle at the shoulder; a target out of reach
    // straightens the limb toward it.
    const float reach = std::clamp(d, std::fabs(l1 - l2), l1 + l2);
    const float cosine = std::clamp((l1 * l1 + reach * reach - l2 * l2) / (2 * l1 * reach), -1.0f, 1.0f);
    const float shoulder = std::acos(cosine) * Mathf::Rad2Deg;
    // Keep the elbow on the side the pose bends it to (counter-clockwise when straight).
    float side = Cross(b - a, c - b) >= 0 ? 1.0f : -1.0f;
    if (flip) side = -side;
    const Vector2 elbow = a + Rotated((t - a).normalized(), -side * shoulder) * l1;

    TurnInWorld(upper, TurnToward(a, b, elbow));
    TurnInWorld(lower, TurnToward(Vector2(lower.position()), Vector2(effector->position()), t));
}

void IkSolver2D::SolveCcd(const std::vector<Transform*>& bones, const Vector3& goal) {
    const Vector2 t(goal);
    const float tolerance2 = tolerance * tolerance;
    for (int pass = 0; pass < std::max(1, iterations); ++pass) {
        for (Transform* bone : bones) {
            const Vector2 pivot(bone->position());
            TurnInWorld(*bone, TurnToward(pivot, Vector2(effector->position()), t));
        }
        if ((Vector2(effector->position()) - t).sqrMagnitude() <= tolerance2) return;
    }
}

}  // namespace engine
