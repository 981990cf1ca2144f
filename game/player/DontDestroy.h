#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// Keeps its object across scene loads (the shared HUD carries it, and is
// found again by its tag in later scenes).
class DontDestroy : public engine::Component {
public:
    void OnCreated() override;

    static void Describe(engine::TypeBuilder<DontDestroy>& t);
};

}  // namespace game
