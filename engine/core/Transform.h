#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

// Position, rotation and scale of an object relative to its parent, and the
// ordered children. Every object has exactly one (a RectTransform for UI).
class Transform : public Component {
public:
    // ---- Local values, relative to the parent ----
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    // Local Euler z in degrees, read back in [0, 360).
    float localEulerZ() const { return localRotation_.eulerZ(); }
    void SetLocalEulerZ(float degrees) { SetLocalRotation(Quaternion::EulerZ(degrees)); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& deg) { SetLocalRotation(Quaternion::Euler(deg)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);

    // ---- World values ----
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    // One world axis moved, the other two kept: the walks and lifts of cutscenes.
    void SetPositionX(float x);
    void SetPositionY(float y);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& deg) { SetRotation(Quaternion::Euler(deg)); }
    // The product of the scales up the chain (exact without rotated parents).
    Vector3 lossyScale() const;

    // Moves along the object's own axes (or world axes when `selfSpace` is false).
    void Translate(const Vector3& delta, bool selfSpace = true);
    // Rotates about the object's own z by degrees.
    void Rotate(float zDegrees);
    void Rotate(const Vector3& eulerDegrees);
    // Rotates position and rotation about a world point and axis.
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }

    // ---- Hierarchy ----
    Transform* parent() const { return parent_; }
    Transform& root();
    // Keeps the world position, rotation and scale unless told otherwise.
    void SetParent(Transform* newParent, bool keepWorldPosition = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    // The i-th child; null when out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by exact name; "a/b" walks down. Inactive children included.
    Transform* Find(std::string_view nameOrPath) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& other) const;

    // Defined with the other core types' descriptions in
    // engine/reflect/CoreTypes.cpp: reflection is a layer above the core.
    static void Describe(TypeBuilder<Transform>& t);

protected:
    // A UI transform recomputes its layout when its parent changes.
    virtual void OnParentChanged() {}

private:
    friend class GameObject;
    friend class World;
    friend class Lifecycle;
    friend class SceneBuilder;
    friend class Cloner;
    void DetachFromParentList();

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
