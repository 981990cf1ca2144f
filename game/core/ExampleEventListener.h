#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// Example of a listener: hears the modal state while enabled and logs it.
class ExampleEventListener : public engine::Component {
public:
    void OnEnable() override;
    // Unsubscribes, so enabling it again does not make it hear twice.
    void OnDisable() override;
    // The listener: writes "deactivate every ui interactions" to the log.
    void OnIsOnCanvas();

    static void Describe(engine::TypeBuilder<ExampleEventListener>& t);
};

}  // namespace game
