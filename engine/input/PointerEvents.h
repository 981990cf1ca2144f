#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class GameObject;
class Component;

// Pointer id of the mouse; touches use their finger ids (0, 1, ...) offset
// so that they never clash with it.
inline constexpr int kMousePointerId = -1;

// One pointer's state as the event system hands it to handlers.
struct PointerEventData {
    int pointerId = kMousePointerId;
    // Screen pixels, origin bottom-left.
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    // The world point under the pointer at the hit (UI: the canvas plane).
    Vector3 worldPosition;
    // What the pointer is over, what it pressed, what it drags.
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> pointerDrag;
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
};

// Handler interfaces a component implements to hear pointer events on its
// object (a UI element or a 2D collider under a camera's raycaster).
struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData&) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData&) = 0; };
struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData&) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData&) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData&) = 0; };
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData&) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData&) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData&) = 0; };
struct IDropHandler { virtual ~IDropHandler() = default; virtual void OnDrop(PointerEventData&) = 0; };

// One thing a raycaster found under a pointer.
struct PointerHit {
    GameObject* object = nullptr;
    Vector3 worldPosition;
    // Lower sorts first among hits of the same raycaster (draw order reversed for UI, distance for colliders).
    float order = 0;
};

// Finds what lies under a screen point. UI canvases and the camera's 2D
// physics raycaster implement it; the event system asks them in priority
// order (higher first: UI canvases by sort order, then colliders) and the
// first hit of the first raycaster that has one wins.
class PointerRaycaster {
public:
    virtual ~PointerRaycaster() = default;
    // Higher asks first. UI canvases use 1000 + sort order; colliders 0.
    virtual int RaycastPriority() const = 0;
    // Whether it takes part now (enabled, on an active object).
    virtual bool RaycastActive() const = 0;
    // Appends hits in the raycaster's own order (first is topmost).
    virtual void Raycast(Vector2 screenPosition, std::vector<PointerHit>& out) = 0;
};

}  // namespace engine
