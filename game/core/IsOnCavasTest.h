#pragma once

#include "engine/core/Component.h"
#include "engine/task/Routine.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// A manual check of the modal state: 5 s after it is created it raises
// OnIsOnCanvas, and 5 s after that OnIsOffCanvas.
class IsOnCavasTest : public engine::Component {
public:
    // Seconds of game time before each raise.
    static constexpr float kDelay = 5.0f;

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<IsOnCavasTest>& t);

private:
    engine::Routine RaiseOnCanvas();
    engine::Routine RaiseOffCanvas();
};

}  // namespace game
