#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/physics/ShapePiece.h"

namespace engine {

class Body2D;
struct ColliderRecord;

// The base of the 2D colliders. A collider moves with the first Body2D on
// its object or a parent; without one it is static. While enabled on an
// active object it takes part in contacts and queries; disabling it, or
// deactivating or destroying its object, while it overlaps gives the exit
// callbacks. Shape numbers are in the object's own units (world units, or
// pixels under a canvas) and are scaled by the object's scale; changes to
// them take effect at the next physics step or query.
class Collider : public Component {
public:
    // A trigger reports enter, stay and exit and pushes nothing.
    bool isTrigger = false;
    // Centre of the shape relative to the object, in its own units.
    Vector2 offset;

    // The body it moves with; null for a static collider.
    Body2D* attachedBody() const;

    // The shape in the object's frame with `scale` (the object's lossy
    // scale) applied, as convex pieces; nothing when the numbers make no shape.
    virtual void BuildPieces(Vector2 scale, std::vector<ShapePiece>& out) const = 0;
    // Appends the numbers the shape depends on; a change rebuilds it.
    virtual void AppendShapeNumbers(std::vector<float>& out) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<Collider>& t);

private:
    friend class PhysicsSpace;
    friend class PhysicsWorld;
    ColliderRecord* record_ = nullptr;  // set while it takes part in the simulation
    bool pending_ = false;              // waiting to be added at the next flush
};

}  // namespace engine
