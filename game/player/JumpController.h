#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/task/Routine.h"

namespace engine {
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The hero's jump, on his object: carries him along a four-point curve
// and ends when the landing clip's Landed event comes. Until then no
// further jump starts.
class JumpController : public engine::Component {
public:
    // Objects carrying a Route each; its first four points are the curve's.
    std::vector<engine::Ref<engine::Transform>> routes;
    // Index in routes of the route a jump takes.
    int routeToGo = 0;
    // The jump's progress, 0 to 1 (the last step may pass 1 slightly; the
    // hero is placed with it capped at 1).
    float tParam = 0;
    // The position last put on the hero.
    engine::Vector3 objectPosition;
    // Progress per second (a jump takes 1 / speedModifier seconds).
    float speedModifier = 1;
    // No jump is under way.
    bool jumpAllowed = true;

    // Starts the jump on routes[routeToGo] when allowed.
    void GoByRoute();
    // routes[0] := route, then as GoByRoute().
    void GoByRoute(engine::Ref<engine::Transform> route);
    // routes[0] := route.
    void SetRoute(engine::Ref<engine::Transform> route);
    bool IsJumpAllowed() const { return jumpAllowed; }
    // The landing: progress back to 0, "Jump_T" 0, "PreJump" off, the hero
    // idle, jumps allowed again, the modal state cleared.
    void Landed();

    static void Describe(engine::TypeBuilder<JumpController>& t);

private:
    engine::Routine Jump(int routeNum);
};

}  // namespace game
