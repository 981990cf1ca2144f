/*
 * Runs one endless routine, Blink, that waits, flips IsOn and plays the matching animation. The
 * trigger callbacks keep IsInTrigger up to date, and Check combines the two flags. It is called
 * both when the light comes on and when the player enters, so either order is noticed.
 */
#include "game/world/SpotLightTrigger.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/world/PropZone.h"

namespace game {

void LightingPattern::Describe(engine::TypeBuilder<LightingPattern>& t) {
    t.Field("OnTime", &LightingPattern::OnTime);
    t.Field("Offtime", &LightingPattern::Offtime);
}

void SpotLightTrigger::OnCreated() {
    // Kept before the blink starts flipping IsOn, since Blink uses it to decide at which switch
    // the pattern advances.
    InitialOn = IsOn;
    blink_ = StartRoutine(Blink());
}

void SpotLightTrigger::LightOn() {
    StopRoutine(blink_);
    // The wait starts over in full. After LightOff, IsOn is false, so the light stays dark for one
    // off time before it comes on.
    blink_ = StartRoutine(Blink());
}

void SpotLightTrigger::LightOff() {
    IsOn = false;
    Play("SpotLightOff");
    StopAllRoutines();
}

void SpotLightTrigger::Advance() {
    if (!UsesPattern()) return;
    index = (index + 1) % static_cast<int>(Patterns.size());
}

void SpotLightTrigger::Play(const char* state) {
    if (engine::Animator* a = SpotLightAnim.get()) a->Play(state);
}

// Each turn reads its time from the entry in use, then switches; the entry
// moves on as the light leaves its initial state, before the next wait.
engine::Routine SpotLightTrigger::Blink() {
    while (true) {
        // Brings an index outside the list back to the first entry before it is used as a
        // subscript.
        if (index < 0 || index >= static_cast<int>(Patterns.size())) index = 0;
        const LightingPattern* entry = UsesPattern() ? &Patterns[static_cast<std::size_t>(index)] : nullptr;
        if (IsOn) {
            co_await engine::WaitSeconds(entry ? entry->OnTime : LightOnTime);
            IsOn = false;
            Play("SpotLightOff");
            // Starting lit with entries (2, 1) and (3, 4), the light is on 2, off 4, on 3, off 1,
            // then repeats: each dark time comes from the entry after the lit one.
            if (InitialOn) Advance();
        } else {
            co_await engine::WaitSeconds(entry ? entry->Offtime : LightOffTime);
            IsOn = true;
            Play("SpotLightOn");
            if (!InitialOn) Advance();
            Check();
        }
    }
}

void SpotLightTrigger::Check() {
    if (IsOn && IsInTrigger) engine::Log::Info("player lose");
}

void SpotLightTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!PropZone::IsPlayerTagged(other)) return;
    IsInTrigger = true;
    Check();
}

void SpotLightTrigger::OnTriggerExit(engine::Collider& other) {
    if (PropZone::IsPlayerTagged(other)) IsInTrigger = false;
}

void SpotLightTrigger::Describe(engine::TypeBuilder<SpotLightTrigger>& t) {
    using C = SpotLightTrigger;
    t.Base<engine::Component>();
    t.Field("LightOffTime", &C::LightOffTime);
    t.Field("LightOnTime", &C::LightOnTime);
    t.Field("SpotLightAnim", &C::SpotLightAnim);
    t.Field("IsOn", &C::IsOn);
    t.Field("IsInTrigger", &C::IsInTrigger);
    t.Field("HavePattern", &C::HavePattern);
    t.Field("Patterns", &C::Patterns);
    t.Field("index", &C::index);
    t.Field("InitialOn", &C::InitialOn);
    t.Method("LightOn", &C::LightOn);
    t.Method("LightOff", &C::LightOff);
    t.Method("Check", &C::Check);
}

}  // namespace game
