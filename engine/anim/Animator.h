#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorCurves.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"

namespace engine {

// Plays a controller's state machine on its object: parameters set by the
// game, transitions between states, state hooks, animation events and the
// clips' curves. Names of parameters and states are exactly as authored.
// The animation module advances every enabled animator once per frame
// (frame step 8). Transitions are tried any-state ones first, then the
// current state's, in authored order; one starts per step, and a transition
// in progress is not interrupted (only Play cuts it short). One layer:
// layer arguments other than 0 (or -1, "any") are refused with a warning.
class Animator : public Component {
public:
    // The state machine played; set in the scene or through SetController.
    AssetRef<AnimatorController> controller;
    // Multiplies the speed of every state and transition; 0 holds the pose.
    float speed = 1;

    // ---- Parameters ----
    // A parameter the controller does not declare, or of another kind, logs
    // one warning per animator and parameter and changes nothing (reads give
    // false or 0).
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name);
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name);
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name);
    // A trigger stays set until a transition that tests it starts, or ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    // Whether a trigger is set now.
    bool GetTrigger(std::string_view name);
    // The controller's parameters with their kinds (empty without a controller).
    const std::vector<AnimatorControllerParameter>& parameters() const;

    // ---- States ----
    // Plays the named state from `normalizedTime` (0 = its start) in the next
    // animation step, without a blend; restarts it when it is playing already.
    // The state playing (and a transition's destination) exit, then it enters.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
    // Binds the curves to the object tree again and starts over from the
    // default state with every parameter at its default.
    void Rebind();
    // Replaces the controller and starts it from its default state.
    void SetController(AnimatorController* newController);
    // The state playing; during a transition, its source.
    AnimatorStateInfo CurrentState(int layer = 0);
    // A transition's destination; an empty info when no transition runs.
    AnimatorStateInfo NextState(int layer = 0);
    // Whether a transition is blending from CurrentState to NextState.
    bool IsInTransition(int layer = 0) const;

    // ---- Frame ----
    // One animation step of `deltaTime` seconds of game time: a pending Play,
    // state time, events, transitions and hooks, then the pose.
    void Step(float deltaTime);

    // Enabled again, or its object re-activated: binds the curves to the
    // tree as it is and starts over from the default state (parameters keep
    // their values); the default state's enter hooks run in the next step.
    void OnEnable() override;

    static void Describe(TypeBuilder<Animator>& t);

private:
    struct StateRun {
        int state = -1;
        double time = 0;        // seconds of state time since its start (speed applied)
        bool freshStart = true;  // events at the start time have not fired yet
    };
    struct ParamValue {
        float f = 0;
        int i = 0;  // ints, and bools and triggers as 0 or 1
    };
    struct PendingEvent {
        const ClipEvent* event;
    };

    // Registry entry points (one argument each).
    void SetTriggerCall(const std::string& name) { SetTrigger(name); }
    void ResetTriggerCall(const std::string& name) { ResetTrigger(name); }
    void PlayCall(const std::string& name) { Play(name); }

    // Builds parameters, hooks and bindings for the controller when it changed.
    bool EnsureBound();
    void Build();
    void ResetToDefault();
    ParamValue* Param(std::string_view name, AnimatorControllerParameterType type, const char* action);
    void WarnOnce(const std::string& key, const std::string& message);

    AnimatorStateInfo InfoOf(const StateRun& run) const;
    float StateSpeed(int state) const;
    float ClipTime(const StateRun& run) const;
    void CollectEvents(const StateRun& run, double from, double to, bool includeFrom);
    bool FireEvents(unsigned serial);
    bool ExitTimeReached(const AnimatorTransition& t, double prevNormalized, double normalized) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    int ChooseTransition(double prevNormalized, double normalized) const;
    bool StartTransition(int index, unsigned serial);
    bool ApplyPlay(unsigned serial);
    // Hook calls; false once the step must stop (the animator was disabled,
    // reset or given another controller by a hook).
    bool Enter(const StateRun& run, unsigned serial);
    bool Exit(const StateRun& run, unsigned serial);
    bool Live(unsigned serial) const;
    void ShowPlaceholder(int state);

    const AnimatorController* bound_ = nullptr;  // what params_/hooks_/curves_ were built for
    std::vector<ParamValue> params_;
    std::vector<std::vector<std::unique_ptr<StateHook>>> hooks_;  // per state
    std::vector<std::unique_ptr<StateHook>> retired_;  // replaced hooks, freed at the next step
    AnimatorCurves curves_;
    StateRun current_;
    StateRun next_;                // a transition's destination
    int transition_ = -1;          // the transition in progress; -1 for none
    double transitionElapsed_ = 0;  // seconds
    bool entered_ = false;         // the current state's enter hooks have run
    int pendingPlay_ = -1;
    float pendingPlayTime_ = 0;
    unsigned serial_ = 0;  // bumped by every reset, so a step interrupted by one stops
    std::vector<PendingEvent> events_;
    std::vector<std::string> warned_;
};

}  // namespace engine
