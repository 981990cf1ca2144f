#pragma once

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Animator;
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class InteractionController;
class SequentialEventBuilder;

// The balance scale's success: the scale is put away, a short step list
// opens the window and lights it, and the door on (loadLevel) is offered.
// Its own object carries the sound it plays.
class ScaleRiddlePostAction : public PostInteractionEventBase {
public:
    engine::Ref<SequentialEventBuilder> postActionCutscene;
    engine::Ref<engine::GameObject> scaleRiddleObject;
    engine::Ref<InteractionController> scaleInteraction;
    engine::Ref<InteractionController> loadLevel;
    engine::Ref<engine::Animator> window;
    engine::Ref<engine::Animator> windowLight;

    void OnCreated() override;
    void DoAction() override;

    static void Describe(engine::TypeBuilder<ScaleRiddlePostAction>& t);

private:
    engine::Routine FollowUp();
    void ShowLoadLevel();
};

}  // namespace game
