#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class InteractionController;

// The two bars before the torture room: the first slides open on its own
// flag, the second opens when the crank lever is turned; with both open the
// door to the room shows. After the nightmare the door stays hidden.
class TortureRoomBarPostAction : public PostInteractionEventBase {
public:
    int firstBarStepIndex = 0;
    engine::Ref<engine::GameObject> firstBar;
    engine::Ref<engine::Transform> firstBarOpenPosition;
    // Its animator is authored disabled; bool "Opened".
    engine::Ref<engine::GameObject> secondBar;
    engine::Ref<InteractionController> tortureRoomLoadLevel;
    engine::Ref<InteractionController> crankLeverInteraction;
    int nightmareStepIndex = 0;

    // The crank lever turned: the second bar is done.
    void DoAction() override;

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<TortureRoomBarPostAction>& t);

private:
    void ShowDoorIfFirstBarOpen();
};

}  // namespace game
