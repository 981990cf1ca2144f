#pragma once

#include "engine/core/Component.h"

namespace game {

// A placeholder component that scenes carry; it has no behaviour.
class UIEventsManager : public engine::Component {};

}  // namespace game
