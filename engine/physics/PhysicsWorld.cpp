/*
 * Keeps two physics spaces, one for the world and one for canvases, and decides which of them each
 * body and collider belongs to. Enabling only queues an object, and Flush later places it;
 * disabling takes it out at once and sends its contact exits. The fixed step and the pointer pass
 * both flush first, so they work on current membership. Both spaces share one dispatcher, whose
 * mute is set when a scene unloads.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSpace.h"

namespace engine {

// Both spaces are built from dispatch_ and gravity_, so those members must be declared ahead of
// them.
PhysicsWorld::PhysicsWorld(World& world)
    : world_(world), dispatch_(world), world2d_(std::make_unique<PhysicsSpace>(world, dispatch_, gravity_)),
      canvas2d_(std::make_unique<PhysicsSpace>(world, dispatch_, gravity_)) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Current() {
    World* world = World::Current();
    return world ? world->Module<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::SetGravity(Vector2 gravity) {
    gravity_ = gravity;
    world2d_->SetGravity(gravity);
    canvas2d_->SetGravity(gravity);
}

PhysicsSpace& PhysicsWorld::worldSpace() { return *world2d_; }

// Without a canvas test everything belongs to the world space.
PhysicsSpace& PhysicsWorld::SpaceFor(const GameObject& object) {
    return canvasTest_ && canvasTest_(object) ? *canvas2d_ : *world2d_;
}

// The flag prevents double queueing. Disabling clears it but leaves the queue entry, so off and on
// again before a flush queues the collider twice; the first entry clears the flag and the second
// is skipped.
void PhysicsWorld::ColliderEnabled(Collider& collider) {
    if (collider.pending_) return;
    collider.pending_ = true;
    pendingColliders_.push_back(&collider);
}

void PhysicsWorld::BodyEnabled(Body2D& body) {
    if (!body.pending_) {
        body.pending_ = true;
        pendingBodies_.push_back(&body);
    }
    // Its colliders may sit on a fixed body until now: they move over.
    for (Collider* c : body.gameObject().GetComponentsInChildren<Collider>())
        if (c->isActiveAndEnabled()) ColliderEnabled(*c);
}

void PhysicsWorld::Leave(Collider& collider) {
    if (!collider.record_) return;
    std::vector<PhysicsSpace::ContactEvent> exits;
    PhysicsSpace& space = *collider.record_->space;
    space.Detach(collider, exits);
    space.Dispatch(exits);
}

void PhysicsWorld::ColliderDisabled(Collider& collider) {
    collider.pending_ = false;
    Leave(collider);
}

void PhysicsWorld::BodyDisabled(Body2D& body) {
    body.pending_ = false;
    BodyRecord* record = body.record_;
    if (!record) return;
    // Its colliders leave with their exits; they are looked at again at the
    // next flush (on no body while this one is off, static once it is gone).
    std::vector<Ref<Collider>> colliders;
    // Copied as Refs because Leave changes the body's collider list and sends exit callbacks,
    // during which a collider may go away.
    for (ColliderRecord* c : record->colliders) colliders.push_back(c->collider);
    for (const Ref<Collider>& ref : colliders) {
        if (Collider* c = ref.get()) {
            Leave(*c);
            if (c->isActiveAndEnabled()) ColliderEnabled(*c);
        }
    }
    // Read again, since the exit callbacks may already have removed the body. The colliders are
    // off by now, as RemoveBody requires.
    if (body.record_) body.record_->space->RemoveBody(body);
}

void PhysicsWorld::Flush() {
    // A call made while a flush is running returns at once; what it queued is picked up by the
    // outer loop.
    if (flushing_ || (pendingBodies_.empty() && pendingColliders_.empty())) return;
    flushing_ = true;
    std::vector<PhysicsSpace::ContactEvent> exits;
    std::vector<std::pair<PhysicsSpace*, std::vector<PhysicsSpace::ContactEvent>>> toSend;
    while (!pendingBodies_.empty() || !pendingColliders_.empty()) {
        std::vector<Ref<Body2D>> bodies = std::move(pendingBodies_);
        std::vector<Ref<Collider>> colliders = std::move(pendingColliders_);
        pendingBodies_.clear();
        pendingColliders_.clear();
        // Bodies go first, so that the colliders below find the record of a body enabled in the
        // same flush.
        for (const Ref<Body2D>& ref : bodies) {
            Body2D* b = ref.get();
            if (!b || !b->pending_) continue;
            b->pending_ = false;
            if (b->isActiveAndEnabled()) SpaceFor(b->gameObject()).AddBody(*b);
        }
        for (const Ref<Collider>& ref : colliders) {
            Collider* c = ref.get();
            if (!c || !c->pending_) continue;
            c->pending_ = false;
            if (!c->isActiveAndEnabled()) continue;
            Body2D* body = c->gameObject().GetComponentInParent<Body2D>();
            bool parked = body && !body->record_;  // its body is off: no part in the simulation
            // A collider follows its body's space, whatever the canvas test says about its own
            // object.
            PhysicsSpace& space = body && body->record_ ? *body->record_->space : SpaceFor(c->gameObject());
            if (ColliderRecord* rec = c->record_) {
                bool sameBody = rec->body->owner == body;
                if (!parked && sameBody && rec->space == &space) continue;
                if (!parked && rec->space == &space) {
                    // Within one space a change of body keeps the contacts; a change of space, or
                    // a parked collider, ends them through Detach.
                    space.Reattach(*c, body);
                    continue;
                }
                PhysicsSpace* from = rec->space;
                exits.clear();
                from->Detach(*c, exits);
                toSend.emplace_back(from, exits);
            }
            if (!parked) space.Attach(*c, body);
        }
    }
    flushing_ = false;
    // Exits wait until the queues are empty and flushing_ is off, so callbacks see finished
    // membership and may cause another flush.
    for (auto& [space, events] : toSend) space->Dispatch(events);
}

void PhysicsWorld::OnFixedStep(World& world) {
    // Lifts a mute left by a scene unload that no scene load followed.
    dispatch_.Mute(nullptr);
    Flush();
    world2d_->Step(world.time().fixedDeltaTime);
    canvas2d_->Step(world.time().fixedDeltaTime);
}

void PhysicsWorld::OnPointerEvents(World& world) {
    dispatch_.Mute(nullptr);
    Flush();
    pointerOver_.Update(world, *world2d_, dispatch_);
}

void PhysicsWorld::OnSceneUnloading(World&, Scene& scene) { dispatch_.Mute(&scene); }
void PhysicsWorld::OnSceneLoaded(World&, Scene&) { dispatch_.Mute(nullptr); }

}  // namespace engine
