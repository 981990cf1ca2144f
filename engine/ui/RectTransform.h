#pragma once

#include <array>

#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Rect.h"

namespace engine {

// The transform of a UI element: a rectangle placed relative to its
// parent's rectangle. Anchors are fractions of the parent's rectangle
// (equal min and max: a point; different: a stretch); the pivot is the
// fraction of this rectangle its position and rotation refer to;
// anchoredPosition is the pivot's offset from the anchor point and
// sizeDelta the size beyond the anchors' span, in the parent's units.
//
// The local position stays the truth, so code that moves a UI element
// through the Transform (to a screen point, by a drag) keeps working: the
// anchored position is read back from it, and is held fixed when the
// parent's rectangle changes.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    // The pivot's offset from the anchor reference point, in the parent's units.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    // Sets the size along one axis, whatever the anchors' span.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // This rectangle in its own local space: the pivot is the origin.
    Rect rect() const;
    // The four corners in world space: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // Whether a world point (its x and y) lies on or inside the rectangle.
    bool ContainsWorldPoint(const Vector3& world) const;
    // The anchor reference point in the parent's local space.
    Vector2 AnchorReference() const;
    // Re-applies anchored positions down from here (after the parent changed
    // in a way a setter could not see, such as a new screen size).
    void Refresh();

    void OnCreated() override;
    static void Describe(TypeBuilder<RectTransform>& t);

protected:
    void OnParentChanged() override;

private:
    void Sync() const;
    void CaptureSubtree() const;
    void RefreshSubtree();
    void ChangeGeometry(Vector2& field, Vector2 value);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    mutable Vector2 anchoredPosition_;
    // The local x and y this transform last wrote, to tell a direct move.
    mutable Vector2 lastLocal_;
    mutable bool synced_ = false;
};

}  // namespace engine
