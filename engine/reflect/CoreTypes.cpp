/*
 * Enters the engine's base types into a registry and gives GameObject and Component one method
 * each that can be called by name with a bool. The order matters: Object goes in first because the
 * next two look it up as their base, and Component precedes Transform, whose description names it
 * as base.
 */
#include "engine/reflect/CoreTypes.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Transform::Describe(TypeBuilder<Transform>& t) { t.Base<Component>(); }

void RegisterCoreTypes(Registry& r) {
    r.Add<Object>("Object");
    auto& go = r.Add<GameObject>("GameObject");
    go.base = r.Find("Object");
    go.create = nullptr;  // objects come from the world, never from the registry
    // The cast is unchecked, so this entry may only be invoked on a GameObject.
    go.methods.push_back(MethodInfo{"SetActive", ArgKind::Bool, [](Object& self, const Variant& v) {
                                        static_cast<GameObject&>(self).SetActive(MethodArg<bool>::From(v));
                                    }});
    auto& component = r.Add<Component>("Component");
    component.base = r.Find("Object");
    component.isComponent = true;
    component.methods.push_back(MethodInfo{"SetEnabled", ArgKind::Bool, [](Object& self, const Variant& v) {
                                               static_cast<Component&>(self).SetEnabled(MethodArg<bool>::From(v));
                                           }});
    r.Add<Transform>("Transform");
}

}  // namespace engine
