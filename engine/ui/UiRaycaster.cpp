/*
 * Answers pointer queries for one canvas by walking its object tree in draw order and then
 * reversing the hits. The component registers with the current event system while enabled. A query
 * first makes sure this frame's layout exists, because the hit tests read element rectangles.
 * Group blocking and masks are carried down the walk, so a parent's setting reaches its whole
 * subtree.
 */
#include "engine/ui/UiRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace engine {

void UiRaycaster::Describe(TypeBuilder<UiRaycaster>& t) { t.Base<Component>(); }

Canvas* UiRaycaster::canvas() const { return gameObject().GetComponent<Canvas>(); }

int UiRaycaster::RaycastPriority() const {
    Canvas* c = canvas();
    // A sorting order of 5 gives 1005. Without a canvas the value is 1000, though RaycastActive is
    // then false.
    return 1000 + (c ? c->sortingOrder : 0);
}

bool UiRaycaster::RaycastActive() const {
    Canvas* c = canvas();
    return isActiveAndEnabled() && c && c->enabled();
}

namespace {

// Visits an object before its children. The blocked flag is passed by value, so a group changes it
// for its own subtree and not for siblings.
void Collect(const GameObject& object, const Vector3& point, bool blocked, std::vector<Graphic*>& hits) {
    if (!object.activeInHierarchy()) return;
    for (Component* c : object.components()) {
        if (auto* group = dynamic_cast<CanvasGroup*>(c); group && group->enabled()) {
            // Clearing comes before the group's own test. Under a blocking parent, a group that
            // ignores parents and accepts raycasts turns true into false and stays hittable.
            if (group->ignoreParentGroups) blocked = false;
            blocked = blocked || !group->blocksRaycasts;
        } else if (auto* mask = dynamic_cast<RectMask2D*>(c); mask && mask->enabled()) {
            auto* rt = dynamic_cast<const RectTransform*>(&object.transform());
            if (rt && !rt->ContainsWorldPoint(point)) return;  // nothing below is hit outside the mask
        }
    }
    // A second loop, so a group or mask listed after a graphic on the same object still applies to
    // it.
    if (!blocked)
        for (Component* c : object.components())
            if (auto* g = dynamic_cast<Graphic*>(c); g && g->enabled() && g->raycastTarget && g->HitTest(point))
                hits.push_back(g);
    for (Transform* child : object.transform().children()) Collect(child->gameObject(), point, blocked, hits);
}

}  // namespace

std::vector<Graphic*> RaycastCanvas(const Canvas& canvas, Vector2 screenPosition) {
    std::vector<Graphic*> hits;
    Collect(canvas.gameObject(), canvas.ScreenToWorld(screenPosition), false, hits);
    // A parent A with children B and C is collected as A, B, C and returned as C, B, A.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

void UiRaycaster::Raycast(Vector2 screenPosition, std::vector<PointerHit>& out) {
    Canvas* c = canvas();
    if (!c || !RaycastActive()) return;
    // Must come before the point is converted and tested, or the first query of a frame would use
    // the previous frame's rectangles.
    if (auto* ui = World::Current()->Module<UiModule>()) ui->EnsureLayout();
    Vector3 world = c->ScreenToWorld(screenPosition);
    std::vector<Graphic*> hits = RaycastCanvas(*c, screenPosition);
    // The index serves as the distance: the topmost hit gets 0, the next 1.
    for (std::size_t i = 0; i < hits.size(); ++i)
        out.push_back(PointerHit{&hits[i]->gameObject(), world, static_cast<float>(i)});
}

void UiRaycaster::OnEnable() {
    if (EventSystem* events = EventSystem::Current()) events->Register(this);
}

void UiRaycaster::OnDisable() {
    if (EventSystem* events = EventSystem::Current()) events->Unregister(this);
}

}  // namespace engine
