#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// A component with no behaviour; scenes carry it as a marker.
class ToggleController : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ToggleController>& t) { t.Base<engine::Component>(); }
};

}  // namespace game
