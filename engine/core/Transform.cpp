/*
 * Stores only local position, rotation and scale; world values are worked out by going up the
 * parent chain at each read, so moving a parent needs no update of its children. World setters
 * convert their value into the parent's space and store the local result. The hierarchy methods
 * keep the parent link, the child lists and the scene's root list in agreement, and report changes
 * of order to the world. SetParent() does all of this at once and also settles whether the object
 * is active.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/EraseFromEnd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

void Transform::SetLocalPosition(const Vector3& p) { localPosition_ = p; }
// Normalized so that repeated turns do not build up rounding errors, and because
// Quaternion::Inverse() only flips signs, which is an inverse at unit length alone.
void Transform::SetLocalRotation(const Quaternion& q) { localRotation_ = q.normalized(); }
void Transform::SetLocalScale(const Vector3& s) { localScale_ = s; }

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

// Works on the world position, so under a rotated parent more than one local coordinate may
// change.
void Transform::SetPositionX(float x) {
    Vector3 p = position();
    p.x = x;
    SetPosition(p);
}

void Transform::SetPositionY(float y) {
    Vector3 p = position();
    p.y = y;
    SetPosition(p);
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(const Quaternion& q) {
    // World rotation is parent * local, so the parent's inverse goes on the left.
    localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).normalized();
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // Scale, then rotation, then position: with scale 2, 90 degrees about z and position (5, 0,
    // 0), the point (1, 0, 0) becomes (2, 0, 0), (0, 2, 0) and at last (5, 2, 0).
    Vector3 p = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // Undoes TransformPoint() in reverse order, from the outermost parent inwards.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 unrotated = Quaternion::Inverse(localRotation_) * (p - localPosition_);
    // A zero scale flattens its axis and the original coordinate is lost, so 0 is returned instead
    // of infinity or NaN.
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
            safeDiv(unrotated.z, localScale_.z)};
}

void Transform::Translate(const Vector3& delta, bool selfSpace) {
    SetPosition(position() + (selfSpace ? rotation() * delta : delta));
}

// Multiplying on the right turns about the object's own axes; RotateAround() multiplies on the
// left to turn about a world axis.
void Transform::Rotate(float zDegrees) { SetLocalRotation(localRotation_ * Quaternion::EulerZ(zDegrees)); }

void Transform::Rotate(const Vector3& eulerDegrees) {
    SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees));
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view nameOrPath) const {
    // Without a slash the whole text is the first part, so equal sizes mean the last step of the
    // path is reached.
    std::string_view first = nameOrPath.substr(0, nameOrPath.find('/'));
    for (Transform* child : children_) {
        if (child->gameObject().name != first) continue;
        if (first.size() == nameOrPath.size()) return child;
        // Siblings may share a name, so when the rest of the path fails under one, the search goes
        // on with the next.
        if (Transform* deeper = child->Find(nameOrPath.substr(first.size() + 1))) return deeper;
    }
    return nullptr;
}

// A transform counts as a child of itself, which also makes SetParent() refuse an object as its
// own parent.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto& list = parent_->children_;
        return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
    }
    if (Scene* scene = gameObject().scene_) {
        auto& roots = scene->roots_;
        return static_cast<int>(std::find(roots.begin(), roots.end(), &gameObject()) - roots.begin());
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        // Clamped after the removal, so the index is the final place: in A, B, C, moving A to 1
        // gives B, A, C, and any index from 2 up puts it last.
        std::size_t at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), item);
    };
    if (parent_) move(parent_->children_, this);
    else if (Scene* scene = gameObject().scene_) move(scene->roots_, &gameObject());
    World::Current()->MarkOrderDirty();
}

// Relies on the clamp in SetSiblingIndex() to turn the huge index into the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Call before parent_ or scene_ changes, as they tell which list holds the object.
void Transform::DetachFromParentList() {
    GameObject& object = gameObject();
    if (parent_) EraseFromEnd(parent_->children_, this);
    else if (object.scene_) EraseFromEnd(object.scene_->roots_, &object);
}

void Transform::SetParent(Transform* newParent, bool keepWorldPosition) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    GameObject& object = gameObject();
    // World values, scene and activity depend on the parent chain, so they are read before the
    // links change.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    Scene* scene = object.scene();
    bool wasActive = object.activeInHierarchy();

    World& world = *World::Current();
    // Reported before and after the move, because the object's root may differ: it can leave a
    // tree that is already in the frame order, or enter one.
    world.OrderChangedWithin(object);
    DetachFromParentList();
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(this);
        // Only a root carries scene_; a child belongs to the scene of its root.
        object.scene_ = nullptr;
    } else {
        // A detached object becomes the last root of the scene it was in, or of the active scene
        // if it had none.
        object.scene_ = scene ? scene : &world.activeScene();
        object.scene_->roots_.push_back(&object);
    }
    world.OrderChangedWithin(object);
    if (keepWorldPosition) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one();
        // World scale 6 under a parent scale of 2 gives local 3. Under a zero parent scale no
        // local value could restore it, so the world value is stored as it is.
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
    }
    OnParentChanged();

    // Moving under an inactive parent deactivates; under an active one activates.
    bool nowActive = object.activeSelf() && Lifecycle::ParentActive(object);
    // Compared with the state before the move, so Lifecycle is called only when activity really
    // changes.
    if (wasActive && !nowActive) Lifecycle::Deactivate(object);
    else if (!wasActive && nowActive) Lifecycle::Activate(object);
}

}  // namespace engine

