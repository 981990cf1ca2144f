/*
 * Runs two independent camera effects as routines. A shake records a rest position, offsets the
 * object around it each frame and finally restores it; isShaking refuses a second shake meanwhile
 * and tells OnDisable() whether there is one to undo. A blink waits, looks up the scene's image by
 * name and switches it on and off. Blinks have no such guard, so each call starts another routine
 * on the same image.
 */
#include "game/services/CameraShake.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"

namespace game {

namespace {
constexpr const char* kBlinkObjectName = "Camera Effect Blink";
}

void CameraShake::OnCreated() {
    if (!camTransform) camTransform = &transform();
}

void CameraShake::OnEnable() {
    if (engine::Transform* t = camTransform.get()) originalPos = t->localPosition();
}

void CameraShake::OnDisable() {
    // Without a running shake the transform is left alone, so a position set by other code is not
    // overwritten.
    if (!isShaking) return;
    StopRoutine(shake_);
    transform().SetLocalPosition(originalPos);
    isShaking = false;
}

void CameraShake::DoCameraShakeEffect() { DoCameraShakeEffect(shakeDuration, shakeAmount); }

void CameraShake::DoCameraShakeEffect(float duration, float intensity) {
    if (isShaking) return;
    // Read again for each shake, because the camera may have moved since the component was
    // enabled.
    if (engine::Transform* t = camTransform.get()) originalPos = t->localPosition();
    shake_ = StartRoutine(Shake(duration, intensity));
}

engine::Routine CameraShake::Shake(float duration, float intensity) {
    isShaking = true;
    while (duration > 0) {
        // Each offset starts from the rest position, not from the last jittered one, so the shakes
        // do not add up to a drift; the offset is never longer than `intensity`.
        transform().SetLocalPosition(originalPos + engine::Random::insideUnitSphere() * intensity);
        // With decreaseFactor 2, a duration of 1 lasts half a second. The factor must be positive
        // for the shake to end.
        duration -= engine::Time::deltaTime() * decreaseFactor;
        co_await engine::NextFrame();
    }
    isShaking = false;
    transform().SetLocalPosition(originalPos);
}

void CameraShake::CameraBlink(float startTime, float timeBetweenBlink, int loops) {
    StartRoutine(Blink(startTime, timeBetweenBlink, loops));
}

engine::Routine CameraShake::Blink(float startTime, float timeBetweenBlink, int loops) {
    co_await engine::WaitSeconds(startTime);
    // Looked up after the wait, so the image only has to exist once startTime has passed.
    engine::GameObject* holder = engine::GameObject::Find(kBlinkObjectName);
    if (!holder) co_return;
    blink = holder->GetComponent<engine::Image>();
    if (!blink) {
        engine::Log::Warning("CameraShake: \"", kBlinkObjectName, "\" has no image");
        co_return;
    }
    // The image may go with its scene while the blink waits.
    auto show = [this](bool on) {
        if (engine::Image* image = blink.get()) image->SetEnabled(on);
    };
    // The first flash comes straight after startTime, and later ones wait out a dark gap first.
    // With startTime 1, timeBetweenBlink 0.1 and two loops, the image is on from about 1.0 to 1.1
    // s and from 1.2 to 1.3 s. Zero loops show nothing.
    for (int counter = 1; counter <= loops; ++counter) {
        if (counter == 1) {
            show(true);
            co_await engine::WaitSeconds(timeBetweenBlink);
        } else {
            co_await engine::WaitSeconds(timeBetweenBlink);
            show(true);
            co_await engine::WaitSeconds(timeBetweenBlink);
        }
        show(false);
        co_await engine::NextFrame();
    }
}

void CameraShake::Describe(engine::TypeBuilder<CameraShake>& t) {
    t.Base<engine::Component>();
    t.Field("camTransform", &CameraShake::camTransform);
    t.Field("shakeDuration", &CameraShake::shakeDuration);
    t.Field("shakeAmount", &CameraShake::shakeAmount);
    t.Field("decreaseFactor", &CameraShake::decreaseFactor);
    t.Field("isShaking", &CameraShake::isShaking);
    t.Field("originalPos", &CameraShake::originalPos);
    t.Field("blink", &CameraShake::blink);
    t.Method("DoCameraShakeEffect", static_cast<void (CameraShake::*)()>(&CameraShake::DoCameraShakeEffect));
}

}  // namespace game
