#pragma once

#include "engine/reflect/EventList.h"

namespace game {

// An authored list of calls without an event argument (each names a target
// object, optionally a component type, and one of its operations), made in
// list order when invoked. Stored and bound like every engine call list.
using PostActionEvent = engine::EventList<>;

}  // namespace game
