#pragma once

#include "engine/core/Component.h"

namespace game {

// Example of a raiser: raises the modal state when created.
class ExampleEvent : public engine::Component {
public:
    void OnCreated() override;
};

}  // namespace game
