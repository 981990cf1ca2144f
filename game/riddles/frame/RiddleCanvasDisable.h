#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// The close control of a riddle canvas: shows the inventory button again and
// ends the modal state. Hiding the canvas is left to the control's other
// authored actions, and a HUD the riddle hid stays hidden.
class RiddleCanvasDisable : public engine::Component {
public:
    void CloseRiddle();

    static void Describe(engine::TypeBuilder<RiddleCanvasDisable>& t);
};

}  // namespace game
