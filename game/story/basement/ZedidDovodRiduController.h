#pragma once

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class DialogueInteractionController;

// The set-up of Ridu's chase in the basement: Dovod walks ahead with the
// camera to his third talk with the hero; once the chase flag is saved, a
// reload starts the chase at once, and after it has been escaped nothing
// is set up again.
class ZedidDovodRiduController : public PostInteractionEventBase {
public:
    // Carries Dovod's animator (bool "Walk").
    engine::Ref<engine::Transform> dovod;
    // Units per second; he only walks rightward.
    float dovodSpeed = 1;
    engine::Ref<DialogueInteractionController> zedidDovodDialogue3rd;
    int stepIndexForRiduChase = 0;
    int stepIndexForRiduChaseFinished = 0;
    // Starts Ridu's chase when shown.
    engine::Ref<engine::GameObject> riduStartChase;
    engine::Ref<engine::GameObject> checkForConditions;

    // Authored hook: Dovod walks to the target's x, then the talk shows.
    void WalkDovodToPosition(engine::Transform* target);

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<ZedidDovodRiduController>& t);

private:
    engine::Routine ChaseStart();
    engine::Routine Walk(engine::Ref<engine::Transform> target);
    bool walking_ = false;
};

}  // namespace game
