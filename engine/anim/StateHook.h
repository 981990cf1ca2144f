#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace engine {

class Animator;
class Registry;
struct AnimatorStateInfo;
template <class T> class TypeBuilder;

// Behaviour attached to a state of a controller. Subclasses are registered
// types with fields (`t.Base<StateHook>()`), authored per state in the
// controller; every animator gets its own copy of each, made from the
// authored one, so a hook may keep what it found (its body, a controller)
// between calls. A hook reaches the animator's object and components
// through the animator it is given.
class StateHook : public Object {
public:
    // The state was entered: at the start of a transition into it, or on Play.
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
    // The state was left: at the end of the transition out of it, or on Play of another state.
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);

    // A fresh instance of the authored hook's type with its field values.
    static std::unique_ptr<StateHook> Instance(const StateHook& authored, const Registry& registry);

    static void Describe(TypeBuilder<StateHook>& t);
};

}  // namespace engine
