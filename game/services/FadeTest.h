#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// A manual check of the scene fader: raises OnFadeOut when created.
class FadeTest : public engine::Component {
public:
    void OnCreated() override;

    static void Describe(engine::TypeBuilder<FadeTest>& t);
};

}  // namespace game
