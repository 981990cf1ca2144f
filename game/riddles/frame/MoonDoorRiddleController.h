#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// An empty component that scenes may carry on the moon door; it does nothing.
class MoonDoorRiddleController : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<MoonDoorRiddleController>& t);
};

}  // namespace game
