#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// A placeholder component that scenes carry; it has no behaviour.
class UIEventsManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UIEventsManager>& t);
};

}  // namespace game
