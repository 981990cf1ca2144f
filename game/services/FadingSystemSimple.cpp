/*
 * Drives the fader's animator through two opposite bools, each fade setting one and clearing the
 * other. A timed fade stores its duration in fadingTime, sets the speeds, starts the fade-out and
 * leaves the rest to a routine that fades in again. Animator and image are looked up anew on each
 * call through the reference set in OnCreated.
 */
#include "game/services/FadingSystemSimple.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"

namespace game {

// Replaces an authored reference, so the fader is this component's own object.
void FadingSystemSimple::OnCreated() { fading = &gameObject(); }

engine::Animator* FadingSystemSimple::FaderAnimator() const {
    engine::GameObject* object = fading.get();
    // Null stands for a missing object as well as a missing animator; the callers then skip their
    // animator step.
    engine::Animator* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
    if (!animator) engine::Log::Warning("FadingSystemSimple on ", gameObject().name, ": no animator on the fader");
    return animator;
}

engine::Image* FadingSystemSimple::FaderImage() const {
    engine::GameObject* object = fading.get();
    // The fader may be inactive when asked to fade out, so its image is
    // looked for among inactive children as well.
    return object ? object->GetComponentInChildren<engine::Image>(true) : nullptr;
}

void FadingSystemSimple::FadeOut() {
    if (engine::GameObject* object = fading.get()) object->SetActive(true);
    // Set as the fade-out starts, so taps are already caught while the screen is still darkening.
    if (engine::Image* image = FaderImage()) image->raycastTarget = true;
    if (engine::Animator* animator = FaderAnimator()) {
        // Both bools are written, since one left true by the previous fade would still ask for the
        // opposite state.
        animator->SetBool("out", true);
        animator->SetBool("in", false);
    }
}

void FadingSystemSimple::FadeIn() {
    if (engine::Animator* animator = FaderAnimator()) {
        animator->SetBool("in", true);
        animator->SetBool("out", false);
    }
}

// The two ones also undo speed factors left in the animator by an earlier call.
void FadingSystemSimple::FadeOutFadeIn(float time) { FadeOutFadeIn(time, 1, 1); }

void FadingSystemSimple::FadeOutFadeIn(float time, float fadeInSpeed, float fadeOutSpeed) {
    fadingTime = time;
    // Set before the fade starts, so the clip runs at the wanted speed from its beginning.
    SetSpeeds(fadeInSpeed, fadeOutSpeed);
    FadeOut();
    StartRoutine(FinishFade());
}

void FadingSystemSimple::FadeInTimedWithSpeed(float fadeInSpeed, float fadeOutSpeed) {
    SetSpeeds(fadeInSpeed, fadeOutSpeed);
    FadeIn();
}

void FadingSystemSimple::SetSpeeds(float fadeInSpeed, float fadeOutSpeed) {
    if (engine::Animator* animator = FaderAnimator()) {
        animator->SetFloat("inSpeed", fadeInSpeed);
        animator->SetFloat("outSpeed", fadeOutSpeed);
    }
}

engine::Routine FadingSystemSimple::FinishFade() {
    // Counts from the start of the fade-out: with fadingTime 2 and a fade-out lasting 0.5 seconds,
    // the screen is fully out for about 1.5 seconds.
    co_await engine::WaitSeconds(fadingTime);
    FadeIn();
    // Taps pass again as soon as the fade-in starts, without waiting for its end.
    if (engine::Image* image = FaderImage()) image->raycastTarget = false;
}

void FadingSystemSimple::Describe(engine::TypeBuilder<FadingSystemSimple>& t) {
    t.Base<engine::Component>();
    t.Field("fadingTime", &FadingSystemSimple::fadingTime);
    t.Field("fading", &FadingSystemSimple::fading);
    t.Method("FadeOut", &FadingSystemSimple::FadeOut);
    t.Method("FadeIn", &FadingSystemSimple::FadeIn);
    // The cast picks the one-argument overload; the bare name would be ambiguous here.
    t.Method("FadeOutFadeIn", static_cast<void (FadingSystemSimple::*)(float)>(&FadingSystemSimple::FadeOutFadeIn));
}

}  // namespace game
