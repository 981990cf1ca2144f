#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
class PhysicsPointerRaycaster;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class BaseItem;
class InteractionController;
class PostInteractionEventBase;

// A wheel turned by a crank in two steps: the crank is put on (PlaceCrank),
// the first turn lowers the railing half way (RollCrank1), the second all the
// way (RollCrank2), and 4 s later the purple-shrine statue on the wheel can
// be picked up. Its pointer bindings reach it through the camera's pointer
// raycaster, which its zone switches on for the hero. Done is saved in
// step flag stepIndex.
class CrankWheelController : public engine::Component {
public:
    // The statue's item name, as the catalogue has it.
    static constexpr const char* kPurpleShrineItem = "عبادتگاه بنفش";

    // Its animator, with the bools "Lower1" and "Lower2".
    engine::Ref<engine::Animator> anim;
    // The railing.
    engine::Ref<engine::Transform> narde;
    // The crank, shown once put on.
    engine::Ref<engine::GameObject> crank2;
    // The camera's 2D pointer raycaster.
    engine::Ref<engine::PhysicsPointerRaycaster> raycaster;
    // The statue's pick-up.
    engine::Ref<InteractionController> purpleMosque;
    // The statue's looks on the wheel.
    engine::Ref<engine::GameObject> purpleMosqueItem;
    engine::Ref<engine::GameObject> purpleMosqueItem2;
    // Runs once the statue is held.
    engine::Ref<PostInteractionEventBase> postAction;
    engine::Ref<engine::Transform> wheel;
    // The wheel's local y in the finished look.
    float wheelYAfterSecondCrank = 0;
    // Speaks before the statue can be taken; hidden once it can.
    engine::Ref<InteractionController> textInteractionBeforPickUp;
    int stepIndex = 0;
    // Progress (run time).
    bool lower1 = false;
    bool lower2 = false;
    bool isDone = false;

    // Pointer bindings: the crank on, the first and the second turn.
    void PlaceCrank();
    void RollCrank1();
    void RollCrank2();

    void OnCreated() override;
    void OnAfterFrame() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<CrankWheelController>& t);

private:
    void ItemPickedUp(BaseItem* item);
    void HideStatues();
    engine::Routine OfferStatueAfter(float seconds);
    bool listening_ = false;
};

}  // namespace game
