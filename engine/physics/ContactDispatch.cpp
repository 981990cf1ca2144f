/*
 * Turns one contact or pointer event into hook calls on components. The public Send methods pick
 * the hook and the name used in error lines, SendToReceivers works out which objects hear a
 * contact, and SendTo runs the hook over one object's components. Muting and inactivity are tested
 * in SendTo, so they are decided separately for the collider's object and the body's.
 */
#include "engine/physics/ContactDispatch.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider.h"

namespace engine {

GameObject& Collision::gameObject() const { return collider->gameObject(); }
Transform& Collision::transform() const { return collider->transform(); }

template <class F> void ContactDispatch::SendTo(GameObject& object, const char* hook, F&& call) {
    // The first test keeps a null `muted_` from matching an object whose scene is null.
    if (muted_ && object.scene() == muted_) return;
    // By index: a hook may add components (they hear it too); destruction
    // waits for the end of the frame, so none goes away meanwhile.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        // Asked again before each component, because a hook may deactivate the object; the
        // components after it then hear nothing.
        if (!object.activeInHierarchy()) return;
        Component* c = object.components()[i];
        try {
            call(*c);
        } catch (const std::exception& e) {
            std::string line = std::string(hook) + " of " + object.name + "/" + c->typeName() + " failed: " + e.what();
            Log::Error(line);
            world_.ReportUncaughtError(line);
        }
    }
}

template <class F> void ContactDispatch::SendToReceivers(Collider& self, const char* hook, F&& call) {
    // The receivers are settled before any hook runs, so a hook that detaches the collider does
    // not change who hears this event. A body on the collider's own object leaves `bodyObject`
    // null, or its components would hear the hook twice.
    Body2D* body = self.attachedBody();
    GameObject* bodyObject = body && &body->gameObject() != &self.gameObject() ? &body->gameObject() : nullptr;
    SendTo(self.gameObject(), hook, call);
    if (bodyObject) SendTo(*bodyObject, hook, call);
}

void ContactDispatch::SendTrigger(Collider& self, Collider& other, Trigger kind) {
    // Both colliders outlive the call: destruction waits for the end of the frame.
    switch (kind) {
        case Trigger::Enter: SendToReceivers(self, "OnTriggerEnter", [&](Component& c) { c.OnTriggerEnter(other); }); break;
        case Trigger::Stay: SendToReceivers(self, "OnTriggerStay", [&](Component& c) { c.OnTriggerStay(other); }); break;
        case Trigger::Exit: SendToReceivers(self, "OnTriggerExit", [&](Component& c) { c.OnTriggerExit(other); }); break;
    }
}

void ContactDispatch::SendCollision(Collider& self, Collision& collision, bool enter) {
    // Receivers share one Collision object, passed on by reference.
    if (enter) SendToReceivers(self, "OnCollisionEnter", [&](Component& c) { c.OnCollisionEnter(collision); });
    else SendToReceivers(self, "OnCollisionExit", [&](Component& c) { c.OnCollisionExit(collision); });
}

void ContactDispatch::SendPointerOver(GameObject& target, PointerOver kind) {
    switch (kind) {
        case PointerOver::Enter: SendTo(target, "OnPointerOverEnter", [](Component& c) { c.OnPointerOverEnter(); }); break;
        case PointerOver::Exit: SendTo(target, "OnPointerOverExit", [](Component& c) { c.OnPointerOverExit(); }); break;
        case PointerOver::Pressed: SendTo(target, "OnPointerPressedOver", [](Component& c) { c.OnPointerPressedOver(); }); break;
        case PointerOver::Released: SendTo(target, "OnPointerReleasedOver", [](Component& c) { c.OnPointerReleasedOver(); }); break;
    }
}

}  // namespace engine
