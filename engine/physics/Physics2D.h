#pragma once

#include <limits>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Vector2.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider;

// Queries against the current world's colliders (world space; colliders
// under canvases are never seen). They hit triggers, and a collider that
// holds the start point is hit at distance 0. Where hits tie, solid
// colliders come before triggers, then the frame order: a tap on an
// interactable finds its tap collider before its own trigger zone. Shapes
// are where the last physics step put them, or where they were enabled.
class Physics2D {
public:
    // Every layer but "Ignore Raycast" (layer 2).
    static constexpr LayerMask kDefaultRaycastLayers{~(1u << 2)};

    // The nearest hit along the ray, `distance` world units long (unbounded
    // by default); a zero direction or length is a point query.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                LayerMask mask = kDefaultRaycastLayers);
    // Every collider along the ray, nearest first, each once.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                                float distance = std::numeric_limits<float>::infinity(),
                                                LayerMask mask = kDefaultRaycastLayers);
    // The first collider holding the point (a zero-length ray); null when none.
    static Collider* OverlapPoint(Vector2 point, LayerMask mask = kDefaultRaycastLayers);
    static std::vector<Collider*> OverlapPointAll(Vector2 point, LayerMask mask = kDefaultRaycastLayers);
    // Colliders touching a circle of `radius` world units.
    static Collider* OverlapCircle(Vector2 center, float radius, LayerMask mask = kDefaultRaycastLayers);
    static std::vector<Collider*> OverlapCircleAll(Vector2 center, float radius, LayerMask mask = kDefaultRaycastLayers);

    // World gravity in world units per second squared.
    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);
};

}  // namespace engine
