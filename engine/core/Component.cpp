/*
 * Forwards a component's calls to its game object, to Lifecycle or to the current world's routine
 * scheduler, keeping only the enabled flag itself. The object calls need `gameObject_` to be set,
 * and the routine calls need a current world, since neither pointer is checked.
 */
#include "engine/core/Component.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/task/RoutineScheduler.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    // The flag changes before the notification, so code that runs from it already sees the new
    // state. Setting the same value again notifies nobody.
    enabled_ = value;
    Lifecycle::EnabledChanged(*this);
}

RoutineHandle Component::StartRoutine(Routine routine, std::source_location where) {
    return World::Current()->routines().Start(*this, std::move(routine), where);
}

void Component::StopRoutine(RoutineHandle handle) { World::Current()->routines().Stop(handle); }

void Component::StopAllRoutines() { World::Current()->routines().StopAllOf(*this); }

void Component::CallLater(std::string method, float delay) {
    World::Current()->routines().CallLater(*this, std::move(method), delay);
}

// A null name selects every pending call of this component.
void Component::CancelCallLater() { World::Current()->routines().CancelCallLater(*this, nullptr); }

void Component::CancelCallLater(std::string_view method) {
    // The scheduler takes a pointer to a string, so the view is copied into a local that lives
    // just for this call.
    std::string name(method);
    World::Current()->routines().CancelCallLater(*this, &name);
}

bool Component::IsCallLaterPending(std::string_view method) const {
    return World::Current()->routines().IsCallLaterPending(*this, method);
}

}  // namespace engine
