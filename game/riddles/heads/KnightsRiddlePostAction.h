#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Routine;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class InteractionController;
class KnightRiddleController;
class KnightRiddleUI;

// The knights' story script: once both knights' poses read as the answers,
// it sets its flag and opens the door in a short cutscene; a later load
// finds the flag set and puts the knights back in their solved poses.
class KnightsRiddlePostAction : public PostInteractionEventBase {
public:
    engine::Ref<KnightRiddleController> controllerL;
    engine::Ref<KnightRiddleController> controllerR;
    engine::Ref<KnightRiddleUI> controllerLUI;
    engine::Ref<KnightRiddleUI> controllerRUI;
    std::string leftPattern;
    std::string rightPattern;
    engine::Ref<InteractionController> doorLoadLevel;
    engine::Vector3 cameraPosition;

    void OnCreated() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<KnightsRiddlePostAction>& t);

private:
    engine::Routine Cutscene();
};

}  // namespace game
