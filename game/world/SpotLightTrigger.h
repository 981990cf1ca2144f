#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "engine/task/RoutineHandle.h"

namespace engine {
class Animator;
class Collider;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// One step of a spotlight's blink pattern, seconds lit and dark.
struct LightingPattern {
    float OnTime = 0;
    float Offtime = 0;

    static void Describe(engine::TypeBuilder<LightingPattern>& t);
};

// A spotlight that blinks, lit and dark in turn, from its creation until
// LightOff; LightOn starts the blinking again from the state it is in. With
// a pattern the times come from the pattern's entries in turn: the entry
// moves on each time the light leaves its initial state.
class SpotLightTrigger : public engine::Component {
public:
    // Seconds dark and lit without a pattern.
    float LightOffTime = 1;
    float LightOnTime = 1;
    // Its animator, with the states "SpotLightOn" and "SpotLightOff".
    engine::Ref<engine::Animator> SpotLightAnim;
    // Lit now; the authored value is the state it starts in.
    bool IsOn = true;
    // The hero is inside the lit zone (run time).
    bool IsInTrigger = false;
    bool HavePattern = false;
    std::vector<LightingPattern> Patterns;
    // The pattern entry in use (run time).
    int index = 0;
    // IsOn as it was when created.
    bool InitialOn = true;

    // Starts blinking from the current state, replacing a blink under way.
    void LightOn();
    // Dark, and no more blinking.
    void LightOff();
    // The lit-zone test: the hero in the light is written to the log.
    void Check();

    void OnCreated() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<SpotLightTrigger>& t);

private:
    bool UsesPattern() const { return HavePattern && !Patterns.empty(); }
    void Advance();
    void Play(const char* state);
    // The blink: each wait, then the switch, in turn, for as long as it runs.
    engine::Routine Blink();
    engine::RoutineHandle blink_;
};

}  // namespace game
