/*
 * Turns the pointer transitions of a frame into enter, exit, press, click, drag and drop calls on
 * components. OnPointerEvents sorts the raycasters and feeds each pointer's transitions to
 * Process, which finds the object under the pointer, updates the hover state and then presses,
 * drags or releases. What a pointer hovers, pressed and drags is kept in its PointerState between
 * frames, so a release can be matched with its press. Events go to the nearest object up the
 * parent chain that has a handler, except that enter and exit go to each object along the chain.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>
#include <set>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Calls `f` on every enabled component of an active object that implements
// I; true when there was one.
template <class I, class F> bool Execute(GameObject* object, F&& f) {
    if (!object || !object->activeInHierarchy()) return false;
    // Walks a copy, because a handler may add, remove or destroy components of this object. Each
    // reference is checked again at its turn.
    std::vector<Ref<Component>> components(object->components().begin(), object->components().end());
    bool any = false;
    for (const Ref<Component>& ref : components) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        // The handler interfaces are separate from Component, so only a dynamic_cast can tell
        // whether a component implements one.
        if (auto* handler = dynamic_cast<I*>(c)) {
            any = true;
            f(*handler);
        }
    }
    return any;
}

// Uses the same conditions as Execute, so an object picked by HandlerUp has a component that will
// get the call. The object must not be null.
template <class I> bool HasHandler(const GameObject* object) {
    if (!object->activeInHierarchy()) return false;
    for (Component* c : object->components())
        if (c->isActiveAndEnabled() && dynamic_cast<I*>(c)) return true;
    return false;
}

// The object or its nearest parent with a handler of I.
template <class I> GameObject* HandlerUp(GameObject* object) {
    for (GameObject* o = object; o; o = o->parentObject())
        if (HasHandler<I>(o)) return o;
    return nullptr;
}

bool IsAncestorOrSelf(const GameObject* maybeAncestor, const GameObject* object) {
    for (const GameObject* o = object; o; o = o->parentObject())
        if (o == maybeAncestor) return true;
    return false;
}

}  // namespace

EventSystem* EventSystem::Current() {
    World* world = World::Current();
    return world ? world->Module<EventSystem>() : nullptr;
}

void EventSystem::Register(PointerRaycaster* raycaster) {
    // Null and repeated registrations are ignored; a raycaster listed twice would be asked twice
    // for each pointer.
    if (raycaster && std::find(raycasters_.begin(), raycasters_.end(), raycaster) == raycasters_.end())
        raycasters_.push_back(raycaster);
}

void EventSystem::Unregister(PointerRaycaster* raycaster) {
    std::erase(raycasters_, raycaster);
    // Also leaves the sorted list of this frame, which would otherwise keep a pointer to a
    // raycaster that may be gone before the next pointer is handled.
    std::erase(ordered_, raycaster);
}

const PointerEventData* EventSystem::PointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

GameObject* EventSystem::Raycast(Vector2 at, Vector3& worldPosition) {
    // Goes by index, since a raycaster may unregister during the walk and shrink the list.
    for (std::size_t i = 0; i < ordered_.size(); ++i) {
        PointerRaycaster* r = ordered_[i];
        if (!r->RaycastActive()) continue;
        hits_.clear();
        r->Raycast(at, hits_);
        if (hits_.empty()) continue;
        // The lowest order wins, and the first of equals. Orders are compared only within one
        // raycaster: the first one with a hit decides, even if a later one has a hit of lower
        // order.
        auto best = std::min_element(hits_.begin(), hits_.end(),
                                     [](const PointerHit& a, const PointerHit& b) { return a.order < b.order; });
        worldPosition = best->worldPosition;
        return best->object;
    }
    return nullptr;
}

// Moves the hover from the old object to the target, where null means nothing is hovered. Parents
// shared by both get no call: going from Panel/A to Panel/B exits A and enters B, while Panel
// stays hovered.
void EventSystem::EnterExit(PointerState& p, GameObject* target) {
    GameObject* current = p.data.pointerEnter.get();
    if (target && target == current) return;
    if (!target || !current) {
        // Leaving everything: exits to the whole hovered chain, innermost first.
        std::vector<Ref<GameObject>> hovered = std::move(p.hovered);
        // The list is taken out and emptied before the exits are sent, so no object is left in it
        // for a second exit. It also covers a hovered object that has been destroyed, whose
        // parents still need theirs.
        p.hovered.clear();
        for (const Ref<GameObject>& h : hovered)
            Execute<IPointerExitHandler>(h.get(), [&](IPointerExitHandler& x) { x.OnPointerExit(p.data); });
        p.data.pointerEnter = nullptr;
        if (!target) return;
    }
    // Exits up to the first parent the old and new targets share, then
    // enters from the new target up to it.
    GameObject* common = nullptr;
    for (GameObject* o = current; o && !common; o = o->parentObject())
        if (IsAncestorOrSelf(o, target)) common = o;
    for (GameObject* o = current; o && o != common; o = o->parentObject()) {
        std::erase_if(p.hovered, [o](const Ref<GameObject>& h) { return h.get() == o || !h; });
        Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& x) { x.OnPointerExit(p.data); });
    }
    p.data.pointerEnter = target;
    std::vector<GameObject*> entering;
    // Collected before any handler runs, so a handler that changes an object's parent doesn't
    // alter which objects are entered.
    for (GameObject* o = target; o && o != common; o = o->parentObject()) entering.push_back(o);
    for (GameObject* o : entering) {
        p.hovered.push_back(o);
        Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& x) { x.OnPointerEnter(p.data); });
    }
}

void EventSystem::Press(PointerState& p, GameObject* over, double now) {
    PointerEventData& d = p.data;
    p.pressed = true;
    d.eligibleForClick = true;
    d.delta = {};
    d.dragging = false;
    d.pressPosition = d.position;
    // An object that handles the press is preferred to one that only handles clicks. A button
    // without a down handler inside a panel that has one therefore leaves the panel as the pressed
    // object.
    GameObject* pressed = HandlerUp<IPointerDownHandler>(over);
    if (pressed) Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    else pressed = HandlerUp<IPointerClickHandler>(over);
    // Quick presses on the same object count up as a multi-click.
    d.clickCount = pressed && pressed == p.lastPress.get() && now - p.clickTime < 0.3 ? d.clickCount + 1 : 1;
    // The gap runs from press to press on the unscaled clock: presses at 1.0, 1.2 and 1.6 seconds
    // on one object count 1, 2 and 1.
    p.clickTime = now;
    d.pointerPress = pressed;
    // Chosen once at the press and kept until the release, so a drag goes on after the pointer has
    // left the object.
    d.pointerDrag = HandlerUp<IDragHandler>(over);
}

void EventSystem::Drag(PointerState& p) {
    PointerEventData& d = p.data;
    if (!p.pressed) return;
    const bool pastThreshold = (d.position - d.pressPosition).sqrMagnitude() >= dragThreshold * dragThreshold;
    // Moving past the threshold rules out a click for good, even if nothing handles the drag or
    // the pointer comes back. With a threshold of 10, a move by (6, 8) is just enough, as 100 >=
    // 100.
    if (pastThreshold) d.eligibleForClick = false;
    GameObject* dragged = d.pointerDrag.get();
    if (!dragged || (d.delta.x == 0 && d.delta.y == 0)) return;
    if (!d.dragging && pastThreshold) {
        Execute<IBeginDragHandler>(dragged, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
    }
    if (!d.dragging) return;
    // Once a drag is under way, a different pressed object gets its pointer-up early and is
    // forgotten, so the release can't click it.
    if (GameObject* pressed = d.pointerPress.get(); pressed && pressed != dragged) {
        Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.pointerPress = nullptr;
    }
    // Read again from the event data, since the handlers called above may have destroyed the
    // dragged object; Execute accepts null.
    Execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(PointerState& p, GameObject* over) {
    PointerEventData& d = p.data;
    if (!p.pressed) return;
    GameObject* pressed = d.pointerPress.get();
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // A click needs the release to find the same object as the press. Releasing over another child
    // of that object still counts, as HandlerUp climbs to it.
    if (pressed && pressed == HandlerUp<IPointerClickHandler>(over) && d.eligibleForClick)
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    // The drop comes before the end of the drag, while pointerDrag is still set, so the drop
    // handler can read what was dragged.
    if (d.pointerDrag && d.dragging)
        if (GameObject* drop = HandlerUp<IDropHandler>(over))
            Execute<IDropHandler>(drop, [&](IDropHandler& h) { h.OnDrop(d); });
    d.eligibleForClick = false;
    // Saved before it is cleared, as Press compares it for multi-clicks. If a drag dropped the
    // press, this is null and the next press counts as 1.
    p.lastPress = d.pointerPress;
    d.pointerPress = nullptr;
    if (d.pointerDrag && d.dragging)
        Execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.dragging = false;
    d.pointerDrag = nullptr;
    p.pressed = false;
}

void EventSystem::Process(PointerState& p, const PointerTransition& t, bool first, double now) {
    PointerEventData& d = p.data;
    // A fresh pointer has no earlier position, so its first delta is zero rather than a jump from
    // the origin.
    d.delta = first ? Vector2{} : t.position - d.position;
    d.position = t.position;
    Vector3 worldPosition;
    GameObject* over = Raycast(t.position, worldPosition);
    d.worldPosition = worldPosition;
    EnterExit(p, over);
    switch (t.kind) {
        case PointerTransition::Kind::Down: Press(p, over, now); break;
        case PointerTransition::Kind::Move: Drag(p); break;
        case PointerTransition::Kind::Up:
            // The lift may come with a new position, so that last movement is handled as a drag
            // before the release.
            Drag(p);
            Release(p, over);
            // A lifted finger is gone: it hovers nothing any more.
            if (p.data.pointerId != kMousePointerId) EnterExit(p, nullptr);
            break;
    }
}

void EventSystem::OnPointerEvents(World& world) {
    const InputState& input = world.Local<InputState>();
    // Sorted anew each frame, so changed priorities take effect. The sort is stable: raycasters of
    // equal priority stay in the order they registered.
    ordered_ = raycasters_;
    std::stable_sort(ordered_.begin(), ordered_.end(), [](const PointerRaycaster* a, const PointerRaycaster* b) {
        return a->RaycastPriority() > b->RaycastPriority();
    });
    // Unscaled, so multi-clicks work the same while the game is paused or slowed.
    const double now = world.time().unscaledTime;

    // Pointers with happenings this frame, the tracked mouse and held fingers, in id order.
    std::set<int> ids;
    for (const PointerTransition& t : input.transitions()) ids.insert(t.pointerId);
    // The ids are copied into a set of their own, since the loop below adds to and erases from
    // pointers_.
    for (const auto& [id, _] : pointers_) ids.insert(id);
    for (int id : ids) {
        // Must be asked before the next line, where operator[] creates the entry.
        bool isNew = !pointers_.contains(id);
        PointerState& p = pointers_[id];
        p.data.pointerId = id;
        bool any = false;
        for (const PointerTransition& t : input.transitions()) {
            if (t.pointerId != id) continue;
            // A finger that was lifted starts over as a fresh pointer.
            Process(p, t, isNew && !any, now);
            any = true;
        }
        // Nothing happened: the world may still have moved under the pointer.
        if (!any) Process(p, {id, PointerTransition::Kind::Move, p.data.position}, false, now);
        // A finger that isn't down is forgotten, so its next touch starts without a last press or
        // position. The mouse stays tracked, as it hovers without being pressed.
        if (id != kMousePointerId && !p.pressed) pointers_.erase(id);
    }
}

}  // namespace engine
