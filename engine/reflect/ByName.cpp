/*
 * Finds components of a game object by names and calls methods on them through the registry of the
 * current world. The two finders walk the components in order and stop at the first match, relying
 * on each component's own type information; a component without any is passed over.
 */
#include "engine/reflect/ByName.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/Registry.h"

namespace engine {

int ByName::CallOnComponents(GameObject& object, std::string_view method, const Variant& argument) {
    World* world = World::Current();
    if (!world) return 0;
    const Registry& registry = world->registry();
    int called = 0;
    // By index: a call may add components to the object.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        Component* c = object.components()[i];
        try {
            if (registry.Invoke(*c, method, argument)) ++called;
        } catch (const std::exception& e) {
            // A call that throws counts as well, so 0 means that no component took the method, or
            // that there is no world.
            ++called;
            std::string line = std::string(method) + " of " + object.name + "/" + c->typeName() + " failed: " + e.what();
            Log::Error(line);
            world->ReportUncaughtError(line);
        }
    }
    return called;
}

Component* ByName::FindField(GameObject& object, std::string_view typeName, std::string_view field,
                             const FieldInfo** info, const TypeInfo** owner) {
    for (Component* c : object.components()) {
        const TypeInfo* type = c->type();
        if (!type || (!typeName.empty() && !type->IsA(typeName))) continue;
        if (const FieldInfo* f = type->FindField(field, owner)) {
            // Written only on a match, so callers go by the returned component before reading it.
            if (info) *info = f;
            return c;
        }
    }
    return nullptr;
}

Component* ByName::FindComponent(GameObject& object, std::string_view typeName) {
    for (Component* c : object.components())
        if (c->type() && c->type()->IsA(typeName)) return c;
    return nullptr;
}

}  // namespace engine
