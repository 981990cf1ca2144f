#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// Example of a raiser: raises the modal state when created.
class ExampleEvent : public engine::Component {
public:
    void OnCreated() override;

    static void Describe(engine::TypeBuilder<ExampleEvent>& t);
};

}  // namespace game
