/*
 * Runs a controller's state machine for one object. Build copies the controller's parameters and
 * hooks into per-animator storage; Step then applies a pending Play or the first entry, advances
 * state time, fires the clip events passed, makes at most one change of state and applies the
 * curves. Hooks and event methods may rebind, swap the controller or disable the animator in the
 * middle of a step. Each reset therefore raises serial_, and methods that call out return false
 * once Live fails, which ends the step at once.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/ByName.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

using PType = AnimatorControllerParameterType;

// Comparisons of accumulated frame times against authored times allow for
// the rounding of summed float frame times.
constexpr double kTimeSlack = 1e-6;
// A very fast state over a long frame could pass thousands of loops; the
// events of the last ones are enough.
constexpr long kMaxLoopsPerStep = 1000;

// Keeps a failing hook from breaking the step: the exception is logged and reported to the current
// world, if there is one, and the caller goes on. Types not derived from std::exception pass
// through.
template <class F> void Guarded(Animator& a, const char* what, const std::string_view state, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        std::string line = std::string(what) + " of state " + std::string(state) + " on " + a.gameObject().name +
                           " failed: " + e.what();
        Log::Error(line);
        if (World* w = World::Current()) w->ReportUncaughtError(line);
    }
}

}  // namespace

// Parameter values and the running state are not described as fields; Build and ResetToDefault
// make them anew from the controller.
void Animator::Describe(TypeBuilder<Animator>& t) {
    t.Base<Component>();
    t.Field("controller", &Animator::controller);
    t.Field("speed", &Animator::speed);
    t.Method("SetTrigger", &Animator::SetTriggerCall);
    t.Method("ResetTrigger", &Animator::ResetTriggerCall);
    t.Method("Play", &Animator::PlayCall);
    t.Method("Rebind", &Animator::Rebind);
}

// ---- Binding ----

bool Animator::EnsureBound() {
    // Compares pointers, so assigning the controller field directly is noticed at the next use.
    // Parameters can thus be set before the first step. With no controller on either side nothing
    // is built and the result is false.
    if (controller.get() != bound_) Build();
    return bound_ != nullptr;
}

void Animator::Build() {
    // A hook may rebind from inside its own call: keep the old hooks alive
    // until the next step instead of destroying one that is running.
    for (auto& list : hooks_)
        for (auto& h : list) retired_.push_back(std::move(h));
    hooks_.clear();
    params_.clear();
    curves_.Clear();
    bound_ = controller.get();
    if (!bound_) {
        ResetToDefault();
        return;
    }
    // params_ keeps the order of the controller's parameters, so an index found there, or stored
    // in a condition, is valid here too.
    for (const AnimatorControllerParameter& p : bound_->parameters) {
        ParamValue v;
        v.f = p.defaultFloat;
        // Ints, bools and triggers share i: a bool that defaults to true starts at 1, and a
        // trigger starts at 0.
        v.i = p.type == PType::Int ? p.defaultInt : (p.type == PType::Bool && p.defaultBool ? 1 : 0);
        params_.push_back(v);
    }
    const Registry& registry = World::Current()->registry();
    // hooks_ has one list per state, empty ones included, so a state's index is also the index of
    // its hooks. The lists hold copies made for this animator, so animators that share a
    // controller do not share hook objects.
    hooks_.resize(bound_->states.size());
    for (std::size_t s = 0; s < bound_->states.size(); ++s)
        for (const auto& authored : bound_->states[s].hooks)
            if (auto copy = StateHook::Instance(*authored, registry)) hooks_[s].push_back(std::move(copy));
    curves_.Bind(*bound_, gameObject(), [this](const std::string& m) { WarnOnce("curve:" + m, m); });
    ResetToDefault();
}

// Calls no hooks: the abandoned state gets no OnStateExit, and the default state is entered by the
// next Step because entered_ is false. A Play still waiting is dropped. Raising serial_ tells a
// step in progress to stop.
void Animator::ResetToDefault() {
    current_ = StateRun{bound_ ? bound_->defaultState : -1, 0, true};
    next_ = StateRun{};
    transition_ = -1;
    transitionElapsed_ = 0;
    entered_ = false;
    pendingPlay_ = -1;
    ++serial_;
}

void Animator::OnEnable() {
    // With a changed controller, Build already binds the curves and resets. With the same one,
    // parameters and hooks keep what they hold while the state restarts from the default.
    if (controller.get() != bound_) {
        Build();
        return;
    }
    if (!bound_) return;
    // The tree may have changed while disabled.
    curves_.Bind(*bound_, gameObject(), [this](const std::string& m) { WarnOnce("curve:" + m, m); });
    ResetToDefault();
}

// Unlike OnEnable, builds even when the controller is unchanged, so parameters return to their
// defaults and hooks are copied afresh.
void Animator::Rebind() {
    Build();
}

// Builds at once instead of waiting for the next use; passing the same controller again is a full
// reset as well.
void Animator::SetController(AnimatorController* newController) {
    controller = newController;
    Build();
}

// Build does not clear warned_, so a rebind does not repeat old warnings. Parameter warnings use
// the name alone as key: after a warning from SetBool on a missing name, GetFloat on that name
// stays quiet.
void Animator::WarnOnce(const std::string& key, const std::string& message) {
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
    warned_.push_back(key);
    Log::Warning("Animator on ", gameObject().name, ": ", message);
}

// ---- Parameters ----

Animator::ParamValue* Animator::Param(std::string_view name, PType type, const char* action) {
    // Finds a parameter by name and exact type, or warns and returns null. The pointer leads into
    // params_, so it must be used before anything can call Build.
    if (!EnsureBound()) {
        WarnOnce(std::string(name), std::string(action) + " \"" + std::string(name) + "\" ignored: no controller");
        return nullptr;
    }
    const int index = bound_->FindParameter(name);
    if (index < 0) {
        WarnOnce(std::string(name), std::string(action) + " \"" + std::string(name) +
                                        "\" ignored: the controller has no such parameter");
        return nullptr;
    }
    const AnimatorControllerParameter& p = bound_->parameters[static_cast<std::size_t>(index)];
    if (p.type != type) {
        WarnOnce(std::string(name), std::string(action) + " \"" + std::string(name) + "\" ignored: it is a " +
                                        ParameterTypeName(p.type) + ", not a " + ParameterTypeName(type));
        return nullptr;
    }
    return &params_[static_cast<std::size_t>(index)];
}

void Animator::SetBool(std::string_view name, bool value) {
    if (ParamValue* p = Param(name, PType::Bool, "SetBool")) p->i = value ? 1 : 0;
}
bool Animator::GetBool(std::string_view name) {
    ParamValue* p = Param(name, PType::Bool, "GetBool");
    return p && p->i != 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (ParamValue* p = Param(name, PType::Float, "SetFloat")) p->f = value;
}
float Animator::GetFloat(std::string_view name) {
    ParamValue* p = Param(name, PType::Float, "GetFloat");
    return p ? p->f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (ParamValue* p = Param(name, PType::Int, "SetInteger")) p->i = value;
}
int Animator::GetInteger(std::string_view name) {
    ParamValue* p = Param(name, PType::Int, "GetInteger");
    return p ? p->i : 0;
}
// Stays set until a transition with a Trigger condition on it starts, ResetTrigger clears it or
// the animator is rebuilt. Setting it twice before then counts once.
void Animator::SetTrigger(std::string_view name) {
    if (ParamValue* p = Param(name, PType::Trigger, "SetTrigger")) p->i = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (ParamValue* p = Param(name, PType::Trigger, "ResetTrigger")) p->i = 0;
}
bool Animator::GetTrigger(std::string_view name) {
    ParamValue* p = Param(name, PType::Trigger, "GetTrigger");
    return p && p->i != 0;
}

// Reads the controller field rather than bound_, so the list is right even before the first bind.
// The static empty vector gives the reference something lasting to refer to.
const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
    static const std::vector<AnimatorControllerParameter> none;
    return controller ? controller->parameters : none;
}

// ---- States ----

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (layer != 0 && layer != -1) {
        WarnOnce("layer", "Play on layer " + std::to_string(layer) + " ignored: an animator has one layer");
        return;
    }
    if (!EnsureBound()) {
        WarnOnce("state:" + std::string(stateName), "Play \"" + std::string(stateName) + "\" ignored: no controller");
        return;
    }
    const int state = bound_->FindState(stateName);
    if (state < 0) {
        WarnOnce("state:" + std::string(stateName), "Play \"" + std::string(stateName) +
                                                       "\" ignored: the controller has no such state");
        return;
    }
    // Only a request: the next Step carries it out, so a hook or event may call Play without
    // changing the state under the running step. Of several calls the last wins, and a negative
    // time becomes 0.
    pendingPlay_ = state;
    pendingPlayTime_ = std::max(0.0f, normalizedTime);
}

float Animator::StateSpeed(int state) const {
    const AnimatorState& s = bound_->states[static_cast<std::size_t>(state)];
    // The state's speed, the animator's and the optional parameter multiply: 1.5 * 2 * 0.5 gives
    // 1.5. A negative product gives 0, which freezes the state.
    float v = s.speed * speed;
    if (s.speedParameter >= 0) v *= params_[static_cast<std::size_t>(s.speedParameter)].f;
    return v > 0 ? v : 0.0f;  // a state does not play backwards
}

// Maps running time, which keeps growing, to a time within the clip. At 2.0 s in a 0.8 s state, a
// loop gives 0.4 and a state that does not loop holds at 0.8.
float Animator::ClipTime(const StateRun& run) const {
    const AnimatorState& s = bound_->states[static_cast<std::size_t>(run.state)];
    const double length = s.length();
    return static_cast<float>(s.loop ? std::fmod(run.time, length) : std::min(run.time, length));
}

AnimatorStateInfo Animator::InfoOf(const StateRun& run) const {
    AnimatorStateInfo info;
    if (!bound_ || run.state < 0) return info;
    const AnimatorState& s = bound_->states[static_cast<std::size_t>(run.state)];
    info.name = s.name;
    info.length = s.length();
    // Not wrapped, so the whole part counts finished loops: 2.0 s in a 0.8 s state gives 2.5.
    info.normalizedTime = static_cast<float>(run.time / s.length());
    info.speed = StateSpeed(run.state);
    info.loop = s.loop;
    return info;
}

// During a blend this is still the state being left; NextState gives the one coming in. Another
// layer or no controller gives a default info.
AnimatorStateInfo Animator::CurrentState(int layer) {
    if ((layer != 0 && layer != -1) || !EnsureBound()) return {};
    return InfoOf(current_);
}

AnimatorStateInfo Animator::NextState(int layer) {
    if ((layer != 0 && layer != -1) || !EnsureBound() || transition_ < 0) return {};
    return InfoOf(next_);
}

bool Animator::IsInTransition(int layer) const { return (layer == 0 || layer == -1) && transition_ >= 0; }

// ---- Step ----

bool Animator::Live(unsigned serial) const {
    // True while nothing since serial was taken has reset the animator, assigned another
    // controller or switched it off. After false, references into hooks_, params_ and the old
    // controller may be dangling, so callers return without touching them.
    return serial == serial_ && bound_ == controller.get() && isActiveAndEnabled();
}

bool Animator::Enter(const StateRun& run, unsigned serial) {
    ShowPlaceholder(run.state);
    auto& hooks = hooks_[static_cast<std::size_t>(run.state)];
    if (hooks.empty()) return Live(serial);
    const AnimatorStateInfo info = InfoOf(run);
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        // A hook that rebinds clears hooks_, which ends the life of the list referred to here. The
        // running hook itself survives in retired_, and Live is asked before the list is read
        // again.
        StateHook* hook = hooks[i].get();
        Guarded(*this, "OnStateEnter", info.name, [&] { hook->OnStateEnter(*this, info, 0); });
        if (!Live(serial)) return false;
    }
    return true;
}

bool Animator::Exit(const StateRun& run, unsigned serial) {
    auto& hooks = hooks_[static_cast<std::size_t>(run.state)];
    // With no hooks nothing has run that could reset the animator, so Live need not be asked.
    if (hooks.empty()) return true;
    const AnimatorStateInfo info = InfoOf(run);
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        StateHook* hook = hooks[i].get();
        Guarded(*this, "OnStateExit", info.name, [&] { hook->OnStateExit(*this, info, 0); });
        if (!Live(serial)) return false;
    }
    return true;
}

namespace {

// The component that shows a state's placeholder `field`: the animator's
// object's own, else the first one below it, so an animator on a
// character's root can colour the body drawn by a child.
Component* PlaceholderTarget(GameObject& object, std::string_view field, const FieldInfo** info,
                             const TypeInfo** owner) {
    // Searches depth first: a grandchild under the first child is found before the second child.
    if (Component* c = ByName::FindField(object, "", field, info, owner)) return c;
    for (Transform* child : object.transform().children())
        if (Component* c = PlaceholderTarget(child->gameObject(), field, info, owner)) return c;
    return nullptr;
}

}  // namespace

// Runs once per entry, and Exit does not put the old sprite or colour back. Curves applied at the
// end of the step may write over the same fields.
void Animator::ShowPlaceholder(int state) {
    const AnimatorState& s = bound_->states[static_cast<std::size_t>(state)];
    if (!s.sprite.empty()) {
        const FieldInfo* field = nullptr;
        const TypeInfo* owner = nullptr;
        if (Component* c = PlaceholderTarget(gameObject(), "sprite", &field, &owner))
            World::Current()->assets().SetAssetField(*c, *field, *owner, s.sprite);
        else
            WarnOnce("sprite", "state sprites need a component with a \"sprite\" field on the object or below it");
    }
    if (s.hasColor) {
        const FieldInfo* field = nullptr;
        const TypeInfo* owner = nullptr;
        Component* c = PlaceholderTarget(gameObject(), "color", &field, &owner);
        // Covers both failures with one warning: no component has the field, or the field found
        // does not hold a Color.
        if (Color* color = c ? field->Get<Color>(owner->Self(*c)) : nullptr) *color = s.color;
        else WarnOnce("color", "state colours need a component with a \"color\" colour field on the object or below it");
    }
}

// Gathers events in the window after from, up to and including to. With steps 0 to 0.5 and 0.5 to
// 1.0, an event at 0.5 fires in the first step alone. A fresh run includes from, or an event at
// time 0 would be missed. events_ keeps pointers into the clip.
void Animator::CollectEvents(const StateRun& run, double from, double to, bool includeFrom) {
    const AnimatorState& s = bound_->states[static_cast<std::size_t>(run.state)];
    if (!s.clip || s.clip->events.empty() || to < from) return;
    const double length = s.clip->length;
    auto inside = [&](double t) { return (includeFrom ? t >= from : t > from) && t <= to; };
    if (!s.loop) {
        for (const ClipEvent& e : s.clip->events)
            if (inside(e.time)) events_.push_back({&e});
        return;
    }
    // Looping time is not wrapped, so each loop's events are shifted by whole lengths. With length
    // 1, an event at 0.2 and a window from 0.9 to 2.3, loops 0 to 2 give 0.2, 1.2 and 2.2, of
    // which the last two fire.
    long first = static_cast<long>(std::floor(from / length));
    const long last = static_cast<long>(std::floor(to / length));
    first = std::max(first, last - kMaxLoopsPerStep);
    for (long k = first; k <= last; ++k)
        for (const ClipEvent& e : s.clip->events)
            if (inside(static_cast<double>(k) * length + e.time)) events_.push_back({&e});
}

// Calls the methods in the order collected. If one of them resets the animator, the rest are
// dropped unread, as their pointers may no longer be valid; the next step clears the list before
// collecting.
bool Animator::FireEvents(unsigned serial) {
    for (std::size_t i = 0; i < events_.size(); ++i) {
        const ClipEvent& e = *events_[i].event;
        if (ByName::CallOnComponents(gameObject(), e.method, e.argument) == 0)
            WarnOnce("method:" + e.method, "animation event " + e.method + " finds no component with that method");
        if (!Live(serial)) return false;
    }
    events_.clear();
    return true;
}

bool Animator::ExitTimeReached(const AnimatorTransition& t, double prevNormalized, double normalized) const {
    const bool loop = bound_->states[static_cast<std::size_t>(current_.state)].loop;
    // In a loop, an exit time below 1 is passed once per round, and only the step that crosses it
    // counts. For 0.75, going from 1.7 to 1.8 moves the floor from 0 to 1 and passes; from 1.8 to
    // 1.9 it stays 1 and fails. A condition met later waits for the next round.
    if (loop && t.exitTime < 1)
        return std::floor(prevNormalized - t.exitTime + kTimeSlack) < std::floor(normalized - t.exitTime + kTimeSlack);
    // Otherwise the exit time is a threshold that stays reached. An exit time of 2 on a loop means
    // after two full rounds.
    return normalized + kTimeSlack >= t.exitTime;
}

// All conditions must hold, and an empty list passes. Triggers are only read here, so a transition
// that is turned down does not use them up.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const TransitionCondition& c : t.conditions) {
        const ParamValue& p = params_[static_cast<std::size_t>(c.parameter)];
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If:
            case ConditionMode::Trigger: ok = p.i != 0; break;
            case ConditionMode::IfNot: ok = p.i == 0; break;
            case ConditionMode::Greater: ok = c.isFloat ? p.f > c.threshold : p.i > c.threshold; break;
            case ConditionMode::Less: ok = c.isFloat ? p.f < c.threshold : p.i < c.threshold; break;
            // Equality is tested on ints, with the threshold cut towards zero: 2.9 compares as 2.
            case ConditionMode::Equals: ok = p.i == static_cast<int>(c.threshold); break;
            case ConditionMode::NotEqual: ok = p.i != static_cast<int>(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

// Any-state transitions come before the state's own, and within each list the first that passes
// wins. The result is an index into the controller's transitions, or -1.
int Animator::ChooseTransition(double prevNormalized, double normalized) const {
    auto passes = [&](const AnimatorTransition& t) {
        return (!t.hasExitTime || ExitTimeReached(t, prevNormalized, normalized)) && ConditionsHold(t);
    };
    for (int index : bound_->anyStateTransitions) {
        const AnimatorTransition& t = bound_->transitions[static_cast<std::size_t>(index)];
        // Without this skip, an any-state transition whose condition stays true would restart its
        // own target again and again.
        if (t.to == current_.state && !t.canTransitionToSelf) continue;
        if (passes(t)) return index;
    }
    for (int index : bound_->states[static_cast<std::size_t>(current_.state)].transitions)
        if (passes(bound_->transitions[static_cast<std::size_t>(index)])) return index;
    return -1;
}

bool Animator::StartTransition(int index, unsigned serial) {
    const AnimatorTransition& t = bound_->transitions[static_cast<std::size_t>(index)];
    // Uses up the triggers before any hook runs, so a trigger set inside OnStateEnter is kept for
    // a later step.
    for (const TransitionCondition& c : t.conditions)
        if (c.mode == ConditionMode::Trigger) params_[static_cast<std::size_t>(c.parameter)].i = 0;
    const StateRun destination{t.to, 0, true};
    // A blend keeps current_ running and enters the destination beside it; Step ends the source
    // when the blend is over. The fields are set before Enter, so hooks already see IsInTransition
    // as true. Only transitions with a positive duration reach transition_, which Step relies on
    // when it divides by it.
    if (t.duration > 0) {
        transition_ = index;
        transitionElapsed_ = 0;
        next_ = destination;
        return Enter(next_, serial);
    }
    const StateRun old = current_;
    current_ = destination;
    if (old.state == t.to) {
        // A restart of the same state: its old run ends before the new one begins.
        return Exit(old, serial) && Enter(current_, serial);
    }
    // The new state begins as the transition starts; the old one ends as it ends.
    return Enter(current_, serial) && Exit(old, serial);
}

bool Animator::ApplyPlay(unsigned serial) {
    // Taken and cleared before any hook runs, so a Play called from a hook is kept for the next
    // step instead of being wiped here.
    const int state = pendingPlay_;
    const float normalizedTime = pendingPlayTime_;
    pendingPlay_ = -1;
    // Exits only what was entered: nothing before the first entry, and both states during a blend,
    // since the destination was entered when the blend began.
    if (entered_) {
        if (transition_ >= 0) {
            const StateRun source = current_;
            const StateRun destination = next_;
            transition_ = -1;
            if (!Exit(source, serial) || !Exit(destination, serial)) return false;
        } else if (!Exit(current_, serial)) {
            return false;
        }
    }
    entered_ = true;
    // Half of a 2 s state starts at 1 s. The run is marked fresh, so an event exactly at 1 s
    // fires, while earlier ones are passed over.
    current_ = StateRun{state, normalizedTime * bound_->states[static_cast<std::size_t>(state)].length(), true};
    return Enter(current_, serial);
}

void Animator::Step(float deltaTime) {
    // No hook of this animator is running at the start of a step, so hooks set aside by an earlier
    // Build can go now.
    retired_.clear();
    if (!EnsureBound()) return;
    World& world = *World::Current();
    // Taken after EnsureBound, since a build there raises serial_ and would make every Live check
    // of this step fail.
    const unsigned serial = serial_;
    // A Play requested before the first step replaces the default state, whose OnStateEnter is
    // then not called.
    if (pendingPlay_ >= 0) {
        if (!ApplyPlay(serial)) return;
    } else if (!entered_) {
        entered_ = true;
        if (!Enter(current_, serial)) return;
    }

    // State time and the events it passes.
    const double length = bound_->states[static_cast<std::size_t>(current_.state)].length();
    const double before = current_.time;
    current_.time += static_cast<double>(deltaTime) * StateSpeed(current_.state);
    events_.clear();
    CollectEvents(current_, before, current_.time, current_.freshStart);
    current_.freshStart = false;
    if (transition_ >= 0) {
        const double nextBefore = next_.time;
        // The incoming state moves at its own speed, but the blend clock below follows the
        // animator's speed alone, so state speeds do not stretch a transition.
        next_.time += static_cast<double>(deltaTime) * StateSpeed(next_.state);
        CollectEvents(next_, nextBefore, next_.time, next_.freshStart);
        next_.freshStart = false;
        transitionElapsed_ += static_cast<double>(deltaTime) * std::max(0.0f, speed);
    }
    // Fires once both clocks have moved, so event methods see the new times. Events of the current
    // state come before those of the incoming one.
    if (!FireEvents(serial)) return;

    // One change of state per step: a blend ends, or a transition starts.
    if (transition_ >= 0) {
        const float duration = bound_->transitions[static_cast<std::size_t>(transition_)].duration;
        // The incoming run becomes current with the time it has gathered, so its clip goes on
        // without a jump. No new transition is chosen until the next step.
        if (transitionElapsed_ + kTimeSlack >= duration) {
            const StateRun source = current_;
            current_ = next_;
            next_ = StateRun{};
            transition_ = -1;
            if (!Exit(source, serial)) return;
        }
    } else {
        // Passes the span covered by this step in units of the state's length, which is what the
        // crossing test of exit times needs.
        const int chosen = ChooseTransition(before / length, current_.time / length);
        if (chosen >= 0 && !StartTransition(chosen, serial)) return;
    }

    // Asked again because the block above may have started or ended a blend. One that has just
    // started applies with weight 0; at 0.1 s of 0.25 s the weight is 0.4.
    if (transition_ >= 0) {
        const float duration = bound_->transitions[static_cast<std::size_t>(transition_)].duration;
        const float weight = std::clamp(static_cast<float>(transitionElapsed_ / duration), 0.0f, 1.0f);
        curves_.Apply(world, current_.state, ClipTime(current_), next_.state, ClipTime(next_), weight);
    } else {
        curves_.Apply(world, current_.state, ClipTime(current_), -1, 0, 0);
    }
}

}  // namespace engine
