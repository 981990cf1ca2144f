#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/OnceWarnings.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class InteractionController;
class PlayerController;

// One gap jump. The jump's interaction opens the timing bar; winning it, or
// missing it for the last time, runs this script, which either sends the
// hero along the route for his facing or stands him down. A chain of jumps
// shares one bar: each jump hands the bar to the next one's script.
class JumpPostAction : public PostInteractionEventBase {
public:
    engine::Ref<InteractionController> interaction;  // not read
    // The object carrying the jump's SliderTimerController.
    engine::Ref<engine::GameObject> slider;
    engine::Ref<engine::Transform> target;  // not read
    // The hero's transform, found when created.
    engine::Ref<engine::Transform> player;
    // The next jump of a chain, or empty: the bar runs it after this one.
    engine::Ref<PostInteractionEventBase> nextJumpAction;
    // Objects carrying a four-point Route: left to right, and right to left.
    engine::Ref<engine::Transform> route;
    engine::Ref<engine::Transform> routeRL;
    // routeRL is built as route backwards when created.
    bool twoWay = false;
    // The step flag is neither copied nor restored.
    bool dontSave = false;

    void OnCreated() override;
    void DoAction() override;
    // One jump, or the bar's failure or Rovad's arrival standing the hero down.
    void DoAction2();

    static void Describe(engine::TypeBuilder<JumpPostAction>& t);

private:
    PlayerController* Hero();
    // routeRL := route backwards; refused, with a warning, unless both
    // carry a Route and route has its four points.
    void BuildReverseRoute();
    // "PreJump" down and the hero idle.
    static void StandDown(PlayerController& hero);

    OnceWarnings warnings_;
};

}  // namespace game
