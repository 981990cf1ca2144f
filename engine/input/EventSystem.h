#pragma once

#include <map>
#include <vector>

#include "engine/core/WorldModule.h"
#include "engine/input/InputState.h"
#include "engine/input/PointerEvents.h"

namespace engine {

// Frame step 3: pointer events for every pointer (the mouse, each touch by
// finger id), each with its own hover, press and drag state, so two thumbs
// hold two buttons at once. For each pointer happening it asks the
// registered raycasters, highest priority first (UI canvases, then 2D
// colliders), for the object under the pointer, then sends enter and exit
// to the hovered objects and their parents, down, up and click to the
// pressed object's handler, and begin drag, drag, end drag and drop. A press
// that moves past `dragThreshold` becomes a drag and is no longer a click.
// Handlers are the enabled components on active objects that implement the
// handler interfaces; down, click and drag handlers are looked up the parent
// chain from the hit object.
class EventSystem : public WorldModule {
public:
    // The event system of the current world; null when none is installed.
    static EventSystem* Current();

    // Adds a raycaster (a canvas, a camera's collider raycaster). It must
    // unregister before it goes away. Registering twice is a no-op.
    void Register(PointerRaycaster* raycaster);
    void Unregister(PointerRaycaster* raycaster);

    // Pixels a press must move from where it went down to start a drag.
    float dragThreshold = 10;

    // What a pointer currently has: hover, press, drag; null for a pointer
    // the event system does not track (a lifted finger).
    const PointerEventData* PointerData(int pointerId) const;

    void OnPointerEvents(World& world) override;

private:
    struct PointerState {
        PointerEventData data;
        std::vector<Ref<GameObject>> hovered;  // pointerEnter and its parents
        Ref<GameObject> lastPress;
        double clickTime = -1;
        bool pressed = false;
    };

    GameObject* Raycast(Vector2 at, Vector3& worldPosition);
    void Process(PointerState& p, const PointerTransition& t, bool first, double now);
    void EnterExit(PointerState& p, GameObject* target);
    void Press(PointerState& p, GameObject* over, double now);
    void Drag(PointerState& p);
    void Release(PointerState& p, GameObject* over);

    std::vector<PointerRaycaster*> raycasters_;
    std::vector<PointerRaycaster*> ordered_;  // this frame's, highest priority first
    std::vector<PointerHit> hits_;
    std::map<int, PointerState> pointers_;
};

}  // namespace engine
