#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/WorldModule.h"
#include "engine/physics/ContactDispatch.h"
#include "engine/physics/PointerOverTracker.h"

namespace engine {

class Body2D;
class Collider;
class GameObject;
class PhysicsSpace;

// The world's 2D physics: a Box2D world stepped at the fixed step (frame
// step 5), and a second one for colliders under canvases, in pixel space,
// which meet only each other and which queries never see. Bodies and
// colliders join when enabled on an active object, at the next step or
// query, and leave at once when disabled. Also runs the colliders'
// pointer-over hooks after the event system (frame step 3).
class PhysicsWorld : public WorldModule {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    // The physics of the current world; null when none is installed.
    static PhysicsWorld* Current();

    // World units per second squared; (0, -9.81) unless set. Each body scales it.
    Vector2 gravity() const { return gravity_; }
    void SetGravity(Vector2 gravity);

    // Tells whether an object sits under a canvas (its colliders then live
    // in pixel space). The UI module fills it; until then nothing does.
    using CanvasSpaceTest = std::function<bool(const GameObject&)>;
    void SetCanvasSpaceTest(CanvasSpaceTest test) { canvasTest_ = std::move(test); }

    // The world-space colliders, for queries.
    PhysicsSpace& worldSpace();
    // Adds the bodies and colliders enabled since the last step.
    void Flush();

    // ---- From the components ----
    void ColliderEnabled(Collider& collider);
    void ColliderDisabled(Collider& collider);
    void BodyEnabled(Body2D& body);
    void BodyDisabled(Body2D& body);

    void OnPointerEvents(World& world) override;
    void OnFixedStep(World& world) override;
    void OnSceneUnloading(World& world, Scene& scene) override;
    void OnSceneLoaded(World& world, Scene& scene) override;

private:
    PhysicsSpace& SpaceFor(const GameObject& object);
    void Leave(Collider& collider);

    World& world_;
    Vector2 gravity_{0, -9.81f};
    ContactDispatch dispatch_;
    std::unique_ptr<PhysicsSpace> world2d_;
    std::unique_ptr<PhysicsSpace> canvas2d_;
    CanvasSpaceTest canvasTest_;
    std::vector<Ref<Body2D>> pendingBodies_;
    std::vector<Ref<Collider>> pendingColliders_;
    bool flushing_ = false;
    PointerOverTracker pointerOver_;
};

}  // namespace engine
