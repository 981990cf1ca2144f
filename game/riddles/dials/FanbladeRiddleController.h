#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class FanBladeRotationController;

// The fan riddle: stop the fan with a blade over the marker. While open it
// writes its step flag every frame from the fan; the first frame it holds,
// the switch locks and the riddle closes a second later.
class FanbladeRiddleController : public engine::Component {
public:
    int stepIndex = 0;
    engine::Ref<FanBladeRotationController> fanblade;
    // The object of the interaction that opens the riddle.
    engine::Ref<engine::GameObject> fanbladeInteraction;
    bool isFinished = false;

    void CloseRiddle();

    void OnEnable() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<FanbladeRiddleController>& t);
};

}  // namespace game
