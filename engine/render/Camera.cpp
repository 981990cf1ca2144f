/*
 * Converts points between screen pixels, viewport and world for an orthographic view, and finds
 * the main camera. Screen conversions go through viewport coordinates, and both viewport
 * conversions use halfExtents, so they undo each other. Only the object's position enters the
 * maths; its rotation and scale do not.
 */
#include "engine/render/Camera.h"

#include "engine/core/ComponentIndex.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Camera::Describe(TypeBuilder<Camera>& t) {
    t.Base<Component>();
    t.Field("orthographicSize", &Camera::orthographicSize);
    t.Field("backgroundColor", &Camera::backgroundColor);
    t.Field("depth", &Camera::depth);
    t.Field("cullingMask", &Camera::cullingMask);
}

Camera* Camera::Main() {
    return FindFirstIndexed<Camera>([](const Camera& c) { return c.enabled() && c.gameObject().CompareTag("MainCamera"); });
}

float Camera::aspect() const {
    // A screen without height counts as square, which avoids dividing by zero.
    int h = Screen::Height();
    return h > 0 ? static_cast<float>(Screen::Width()) / static_cast<float>(h) : 1.0f;
}

Vector2 Camera::halfExtents() const { return {orthographicSize * aspect(), orthographicSize}; }

// With size 5 on a 1600 x 800 screen the half extents are 10 and 5, so viewport x 0.75 lands 5
// units right of centre.
Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    Vector3 center = transform().position();
    Vector2 half = halfExtents();
    return {center.x + (v.x * 2 - 1) * half.x, center.y + (v.y * 2 - 1) * half.y, center.z + v.z};
}

// Needs a non-zero orthographicSize and screen width, as both end up in the divisors.
Vector3 Camera::WorldToViewportPoint(const Vector3& w) const {
    Vector3 center = transform().position();
    Vector2 half = halfExtents();
    return {(w.x - center.x) / (2 * half.x) + 0.5f, (w.y - center.y) / (2 * half.y) + 0.5f, w.z - center.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const {
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    return ViewportToWorldPoint({w > 0 ? s.x / w : 0, h > 0 ? s.y / h : 0, s.z});
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(Screen::Width()), v.y * static_cast<float>(Screen::Height()), v.z};
}

}  // namespace engine
