#pragma once

#include "engine/reflect/TypeBuilder.h"

namespace game {

// The timing-bar tuning of a jump riddle: the bar opened for the jump takes
// these instead of its own authored values when `useThisProperties` is set.
struct JumpProperties {
    // Width of the red window, in the bar's local units.
    float redAreaSize = 0;
    // Cursor speed, in the bar's local units per second (before the outfit's factor).
    float speed = 0;
    // The jump opens its bar with this tuning.
    bool useThisProperties = false;

    static void Describe(engine::TypeBuilder<JumpProperties>& t) {
        t.Field("redAreaSize", &JumpProperties::redAreaSize);
        t.Field("speed", &JumpProperties::speed);
        t.Field("useThisProperties", &JumpProperties::useThisProperties);
    }
};

}  // namespace game
