#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/input/PointerEvents.h"
#include "engine/reflect/EventList.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;
class Scrollbar;

enum class ScrollMovement {
    // The content moves freely.
    Unrestricted = 0,
    // The content may be pulled past its edges and springs back.
    Elastic = 1,
    // The content stays within its edges.
    Clamped = 2,
};

// Content larger than its viewport, moved by dragging it or by the linked
// scroll bars. The normalized position runs 0..1 per axis (0 left and
// bottom, 1 right and top). onValueChanged is raised when the pointer moves
// the content (a drag, a scroll bar drag, and the glide and spring-back
// after one); setting the position from code and the layout's own changes
// raise nothing.
class ScrollView : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // What moves: a child of the viewport, usually larger than it.
    Ref<RectTransform> content;
    // The visible area; empty means this object's rectangle.
    Ref<RectTransform> viewport;
    // The axes the content may move along.
    bool horizontal = true;
    bool vertical = true;
    // What happens at the content's edges.
    ScrollMovement movementType = ScrollMovement::Elastic;
    // Seconds the elastic spring-back takes.
    float elasticity = 0.1f;
    // Whether the content glides on after a drag ends.
    bool inertia = true;
    // Fraction of the glide speed kept after one second.
    float decelerationRate = 0.135f;
    // Bars that show and move the position; each may be empty.
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    // Raised with the normalized position.
    EventList<Vector2> onValueChanged;

    // Where the content is, 0..1 per axis.
    Vector2 normalizedPosition() const;
    // Moves the content; raises nothing.
    void SetNormalizedPosition(Vector2 v);
    // One axis of the position; setting moves the content and raises nothing.
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v);
    // Stops a glide.
    void StopMovement();

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

    static void Describe(TypeBuilder<ScrollView>& t);

private:
    RectTransform* view() const;
    // The content's and the view's rectangles in the view's local space.
    bool Bounds(Rect& contentBounds, Rect& viewBounds) const;
    // How far the content must move to lie within its edges.
    Vector2 Overshoot(Vector2 extraMove = {}) const;
    void MoveContent(Vector2 delta);
    void SetAxisNormalized(int axis, float v);
    void UpdateScrollbars();
    void OnBarMoved(int axis, float value, bool byPointer);
    void NotifyIfMoved();

    bool dragging_ = false;
    // The pointer moved the content and it has not come to rest yet.
    bool pointerMotion_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 velocity_;
    Vector2 elasticVelocity_;
    Vector2 lastNotified_{-1, -1};
    Vector2 lastContentPosition_;
};

}  // namespace engine
