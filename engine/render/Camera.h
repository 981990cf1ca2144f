#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

// An orthographic 2D camera looking down +z from its object's position.
// Screen coordinates are pixels with the origin at the bottom left;
// viewport coordinates run 0..1 across the screen.
class Camera : public Component {
public:
    // Half the view height in world units.
    float orthographicSize = 5;
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1};
    // Cameras draw in ascending depth.
    float depth = 0;
    LayerMask cullingMask = LayerMask::Everything();

    // The first enabled camera on an active object tagged "MainCamera", in
    // frame order, looked up at each call (among the world's cameras only);
    // null when none.
    static Camera* Main();

    // Width over height of the screen.
    float aspect() const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    // Half extents of the view in world units.
    Vector2 halfExtents() const;

    static void Describe(TypeBuilder<Camera>& t);
};

}  // namespace engine
