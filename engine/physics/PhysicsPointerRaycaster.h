#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/input/PointerEvents.h"

namespace engine {

// Put on a camera, lets the event system send pointer events to the
// objects of 2D colliders under the pointer (on `eventMask` and the camera's
// culling mask). UI raycasters are asked before it. Switching the component
// off stops it.
class PhysicsPointerRaycaster : public Component, public PointerRaycaster {
public:
    // Layers whose colliders receive pointer events.
    LayerMask eventMask = LayerMask::Everything();

    int RaycastPriority() const override { return 0; }
    bool RaycastActive() const override;
    void Raycast(Vector2 screenPosition, std::vector<PointerHit>& out) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<PhysicsPointerRaycaster>& t);
};

}  // namespace engine
