#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class PoliceCarKeyPostAction;

// Sits beside the police car cutscene's animator: a clip's events reach
// only the components of the animator's own object, and the car's script
// lives on an object that stays shown while the cutscene is hidden.
class PoliceCarCutsceneEvents : public engine::Component {
public:
    engine::Ref<PoliceCarKeyPostAction> script;

    void OpenDialogue();
    void FinishCutscene();

    static void Describe(engine::TypeBuilder<PoliceCarCutsceneEvents>& t);
};

}  // namespace game
