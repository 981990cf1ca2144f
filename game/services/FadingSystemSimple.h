#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"

namespace engine {
class Animator;
class GameObject;
class Image;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The simple screen fader: a full-screen image under the scene canvas whose
// animator fades it in and out. Scene loads, the menu, death and story
// scripts drive it directly. Its animator has the bools "out" and "in" and
// the floats "outSpeed" and "inSpeed" (playback speed factors of the two
// fades); the fades themselves are authored clips.
class FadingSystemSimple : public engine::Component {
public:
    // Seconds the screen stays faded out in a fade-out-and-in.
    float fadingTime = 0;
    // The fader object itself, taken when the component is created.
    engine::Ref<engine::GameObject> fading;

    // Shows the fader, makes its image catch taps, and starts the fade-out.
    void FadeOut();
    // Starts the fade-in; the image still catches taps until a timed fade ends.
    void FadeIn();
    // Fades out at normal speed, stays out for `time` seconds, fades in and
    // lets taps through again.
    void FadeOutFadeIn(float time);
    // The same with the two fades' speed factors (1 is the authored speed).
    void FadeOutFadeIn(float time, float fadeInSpeed, float fadeOutSpeed);
    // Sets the two speed factors, then fades in (0 holds the fade-in).
    void FadeInTimedWithSpeed(float fadeInSpeed, float fadeOutSpeed);

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<FadingSystemSimple>& t);

private:
    // Waits fadingTime seconds, fades in and releases taps.
    engine::Routine FinishFade();
    void SetSpeeds(float fadeInSpeed, float fadeOutSpeed);
    engine::Animator* FaderAnimator() const;
    engine::Image* FaderImage() const;
};

}  // namespace game
