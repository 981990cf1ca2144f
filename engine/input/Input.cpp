/*
 * Forwards each static query to the InputState of whichever world is current at the moment of the
 * call. Nothing is cached here, so a change of current world shows at the next query, and a null
 * from State() short-circuits to the neutral answer.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"
#include "engine/input/InputState.h"

namespace engine {
namespace {

const InputState* State() {
    World* world = World::Current();
    return world ? &world->Local<InputState>() : nullptr;
}

}  // namespace

bool Input::ButtonPressed(int button) { auto* s = State(); return s && s->ButtonPressed(button); }
bool Input::ButtonReleased(int button) { auto* s = State(); return s && s->ButtonReleased(button); }
bool Input::ButtonHeld(int button) { auto* s = State(); return s && s->ButtonHeld(button); }
bool Input::KeyPressed(Key key) { auto* s = State(); return s && s->KeyPressed(key); }
bool Input::KeyReleased(Key key) { auto* s = State(); return s && s->KeyReleased(key); }
bool Input::KeyHeld(Key key) { auto* s = State(); return s && s->KeyHeld(key); }

Vector3 Input::PointerPosition() {
    auto* s = State();
    return s ? Vector3(s->pointerPosition()) : Vector3{};
}

const std::vector<Touch>& Input::Touches() {
    // Static, so the returned reference stays valid after the call when there is no world.
    static const std::vector<Touch> none;
    auto* s = State();
    return s ? s->touches() : none;
}

}  // namespace engine
