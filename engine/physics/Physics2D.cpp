/*
 * Answers static queries from the current world's world-space colliders. Each query reaches them
 * through Space(), which flushes first, so that pending changes count. The single-result forms run
 * the matching All form and take its first entry, so they depend on the order that form returns.
 * Without physics, queries find nothing.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsSpace.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// The world-space colliders, brought up to date; null without physics.
PhysicsSpace* Space() {
    PhysicsWorld* physics = PhysicsWorld::Current();
    if (!physics) return nullptr;
    physics->Flush();
    return &physics->worldSpace();
}

}  // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
    std::vector<RaycastHit2D> hits = RaycastAll(origin, direction, distance, mask);
    // The full list is built even for one hit; a miss is a default RaycastHit2D, not an error.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
    PhysicsSpace* space = Space();
    return space ? space->RaycastAll(origin, direction, distance, mask) : std::vector<RaycastHit2D>{};
}

Collider* Physics2D::OverlapPoint(Vector2 point, LayerMask mask) {
    std::vector<Collider*> all = OverlapPointAll(point, mask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider*> Physics2D::OverlapPointAll(Vector2 point, LayerMask mask) {
    PhysicsSpace* space = Space();
    return space ? space->OverlapPointAll(point, mask) : std::vector<Collider*>{};
}

Collider* Physics2D::OverlapCircle(Vector2 center, float radius, LayerMask mask) {
    std::vector<Collider*> all = OverlapCircleAll(center, radius, mask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider*> Physics2D::OverlapCircleAll(Vector2 center, float radius, LayerMask mask) {
    PhysicsSpace* space = Space();
    return space ? space->OverlapCircleAll(center, radius, mask) : std::vector<Collider*>{};
}

Vector2 Physics2D::gravity() {
    PhysicsWorld* physics = PhysicsWorld::Current();
    // Without physics this is a fixed downward 9.81 rather than zero.
    return physics ? physics->gravity() : Vector2{0, -9.81f};
}

void Physics2D::SetGravity(Vector2 g) {
    // Without a current world the value is dropped, not kept for a world made later.
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->SetGravity(g);
}

}  // namespace engine
