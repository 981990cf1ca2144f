/*
 * Gives physics tests ready-made boxes whose contact hooks leave a trace in one shared list of
 * text lines. MakeBox attaches a ContactRecorder to each box, the recorder appends a line for each
 * hook it overrides, and a test then reads Heard() or asks Count() how often an exact line
 * occurred.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/reflect/Registry.h"

namespace physics_test {

// What every ContactRecorder heard, as "<object>.<hook>:<other object>".
inline std::vector<std::string>& Heard() {
    // One list serves the whole process and outlives any world. Nothing here empties it, so lines
    // pile up from test to test until a caller clears it through the returned reference.
    static std::vector<std::string> lines;
    return lines;
}

inline int Count(const std::string& line) {
    int n = 0;
    for (const auto& l : Heard()) n += l == line;
    return n;
}

// Records the contact hooks it gets; keeps the last collision it was given.
class ContactRecorder : public engine::Component {
public:
    engine::Collision last;
    void OnTriggerEnter(engine::Collider& o) override { Note("TriggerEnter", o); }
    void OnTriggerStay(engine::Collider& o) override { Note("TriggerStay", o); }
    void OnTriggerExit(engine::Collider& o) override { Note("TriggerExit", o); }
    void OnCollisionEnter(engine::Collision& c) override {
        // Stored by value, so a test can look at the collision after the hook has returned. Exits
        // leave it alone, so it still describes the latest enter.
        last = c;
        Note("CollisionEnter", *c.collider);
    }
    void OnCollisionExit(engine::Collision& c) override { Note("CollisionExit", *c.collider); }
    void Note(const char* hook, engine::Collider& other) {
        Heard().push_back(gameObject().name + "." + hook + ":" + other.gameObject().name);
    }
};

enum class Kind { Static, Kinematic, Dynamic };

// An object at `at` with a box collider (and a body unless static) and a recorder.
inline engine::GameObject* MakeBox(const std::string& name, engine::Vector2 at, engine::Vector2 size, bool trigger,
                                   Kind kind = Kind::Static) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->transform().SetPosition(engine::Vector3(at));
    if (kind != Kind::Static) {
        auto* body = o->AddComponent<engine::Body2D>();
        body->isKinematic = kind == Kind::Kinematic;
        // Without gravity a box moves only as the test makes it move. A static box gets no body at
        // all, just the collider.
        body->gravityScale = 0;
    }
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    o->AddComponent<ContactRecorder>();
    return o;
}

}  // namespace physics_test
