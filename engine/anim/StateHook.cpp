/*
 * Supplies the do-nothing default callbacks and builds an animator's own hook from an authored one
 * by way of its reflected type.
 */
#include "engine/anim/StateHook.h"

#include "engine/reflect/Registry.h"

namespace engine {

void StateHook::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {}
void StateHook::OnStateExit(Animator&, const AnimatorStateInfo&, int) {}

void StateHook::Describe(TypeBuilder<StateHook>& t) { t.Base<Object>(); }

std::unique_ptr<StateHook> StateHook::Instance(const StateHook& authored, const Registry& registry) {
    const TypeInfo* type = authored.type();
    if (!type || !type->create) return nullptr;
    std::unique_ptr<Object> made = type->create();
    // The cast comes before release, so an object that is not a StateHook is still freed by
    // `made`.
    auto* hook = dynamic_cast<StateHook*>(made.get());
    if (!hook) return nullptr;
    made.release();
    std::unique_ptr<StateHook> copy(hook);
    registry.AssignType(*copy, *type);
    // Walks the described fields, so a member missing from Describe keeps its constructed value.
    type->ForEachField([&](const TypeInfo& owner, const FieldInfo& f) {
        f.copy(owner.Self(*copy), owner.Self(const_cast<StateHook&>(authored)));
    });
    return copy;
}

}  // namespace engine
