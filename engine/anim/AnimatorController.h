#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/StateHook.h"
#include "engine/assets/Asset.h"
#include "engine/core/Color.h"

namespace engine {

class LoadContext;
template <class T> class TypeBuilder;

// How a condition tests its parameter.
enum class ConditionMode {
    If,        // bool is true
    IfNot,     // bool is false
    Trigger,   // trigger is set (and is consumed by the transition)
    Greater,   // int or float above the threshold
    Less,      // int or float below the threshold
    Equals,    // int equal to the threshold
    NotEqual,  // int not equal to the threshold
};

// One test of a transition on a parameter.
struct TransitionCondition {
    int parameter = 0;  // index in AnimatorController::parameters
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;  // Greater/Less/Equals/NotEqual
    bool isFloat = false;  // the parameter is a float (else an int, bool or trigger)
};

// A transition from one state (or from any state) to another. It starts
// when all its conditions hold and, with an exit time, once the source
// state has reached it; it then blends for `duration` seconds.
struct AnimatorTransition {
    int from = -1;  // source state index; -1 for any state
    int to = 0;     // destination state index
    std::vector<TransitionCondition> conditions;
    bool hasExitTime = false;
    // Normalized time of the source state. Below 1 on a looping state it is
    // met once per loop, as the loop passes it; otherwise from then on.
    float exitTime = 0;
    // Seconds of blend; 0 switches at once.
    float duration = 0;
    // Any-state transitions only: whether it may start while its destination is playing.
    bool canTransitionToSelf = false;
};

// One state of a controller.
struct AnimatorState {
    // The authored name, exactly as game code and hooks use it.
    std::string name;
    // Null for a state without a clip (it lasts 1 s and drives nothing).
    const AnimationClip* clip = nullptr;
    // Plays the clip over and over; otherwise it holds its last frame.
    bool loop = false;
    // Multiplies the clip's rate; at least 0.
    float speed = 1;
    // Index of a float parameter multiplying `speed`; -1 for none.
    int speedParameter = -1;
    // The hooks as authored; animators play copies of them.
    std::vector<std::unique_ptr<StateHook>> hooks;
    // Placeholder art shown while the state plays: a sprite asset link
    // ("@path", empty for none) and a colour, set on the animator's object,
    // or on the first object below it that shows a sprite when it has none.
    std::string sprite;
    bool hasColor = false;  // whether `color` was authored
    Color color;
    // Indices in AnimatorController::transitions of the transitions from this state, in authored order.
    std::vector<int> transitions;

    // Seconds of one pass at speed 1.
    float length() const { return clip ? clip->length : 1.0f; }
};

// A state machine asset (`*.controller.json`): parameters, states, the
// default state and the transitions between states.
class AnimatorController : public Asset {
public:
    // Parameters in authored order; names unique.
    std::vector<AnimatorControllerParameter> parameters;
    // States in authored order; at least one, names unique.
    std::vector<AnimatorState> states;
    // Every transition; states and anyStateTransitions index into it.
    std::vector<AnimatorTransition> transitions;
    // Indices of the any-state transitions, in authored order; they are
    // tried before the current state's own.
    std::vector<int> anyStateTransitions;
    // Index of the state an animator starts in (and returns to when enabled again).
    int defaultState = 0;
    // Clips written inline in states.
    std::vector<std::unique_ptr<AnimationClip>> inlineClips;

    // Index of the parameter with exactly this name; -1 when none.
    int FindParameter(std::string_view name) const;
    // Index of the state with exactly this name; -1 when none.
    int FindState(std::string_view name) const;

    // Reads a controller document strictly; faults name ctx.file and the JSON path.
    static std::unique_ptr<AnimatorController> Read(const nlohmann::json& doc, LoadContext& ctx);

    static void Describe(TypeBuilder<AnimatorController>& t);
};

}  // namespace engine
