#pragma once

#include "engine/core/Component.h"
#include "engine/task/Routine.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// Hides the shared HUD in the scenes that carry it: one frame after it is
// created (once the scene start has shown the HUD) it raises OnCommonCanvasDisable.
class CommonCanvasEvents : public engine::Component {
public:
    void OnCreated() override;

    static void Describe(engine::TypeBuilder<CommonCanvasEvents>& t);

private:
    engine::Routine HideNextFrame();
};

}  // namespace game
