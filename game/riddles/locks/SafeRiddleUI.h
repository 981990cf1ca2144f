#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// The safe's panel: hides the HUD when it is shown.
class SafeRiddleUI : public engine::Component {
public:
    void OnEnable() override;

    static void Describe(engine::TypeBuilder<SafeRiddleUI>& t);
};

}  // namespace game
