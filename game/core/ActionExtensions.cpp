/*
 * Turns a listener's failure into one line naming its owner, for the log and the current world; it
 * needs none of the event's argument types, so it stays outside the dispatch template.
 */
#include "game/core/ActionExtensions.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace game {
namespace {

// "<object>/<type>" for a component, the object's name for an object.
std::string OwnerName(engine::ObjectId owner, bool hasOwner) {
    if (!hasOwner) return "a listener without owner";
    // Resolved anew from the handle, since the listener may have destroyed its owner before it
    // failed.
    engine::Object* o = engine::detail::ResolveInCurrentWorld(owner);
    if (auto* c = dynamic_cast<engine::Component*>(o)) return c->gameObject().name + "/" + c->typeName();
    if (auto* g = dynamic_cast<engine::GameObject*>(o)) return g->name;
    return "a destroyed owner";
}

}  // namespace

void ActionExtensions::ReportListenerFailure(engine::ObjectId owner, bool hasOwner, const char* what) {
    const std::string line = "event bus listener of " + OwnerName(owner, hasOwner) + " failed: " + what;
    engine::Log::Error(line);
    // Without a current world the log line is the whole report.
    if (engine::World* world = engine::World::Current()) world->ReportUncaughtError(line);
}

}  // namespace game
