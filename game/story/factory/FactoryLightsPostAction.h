#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Light2D;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The factory's lamps burn once the generator runs: when created, with the
// generator's flag set, every lamp strip is lit and the door button glows.
class FactoryLightsPostAction : public engine::Component {
public:
    int stepIndexGenerator = 0;
    std::vector<engine::Ref<engine::Light2D>> fluorescentLampStrips;
    engine::Ref<engine::GameObject> doorButtonLight;

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<FactoryLightsPostAction>& t);
};

}  // namespace game
