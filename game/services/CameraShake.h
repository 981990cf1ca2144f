#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/task/Routine.h"

namespace engine {
class Image;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// Camera shake and screen blink, on the camera or a camera child. A shake
// jitters the component's own transform around a rest position and puts it
// back; a blink flashes the scene's image "Camera Effect Blink".
class CameraShake : public engine::Component {
public:
    // Where the rest position is read; the component's own transform when not set.
    engine::Ref<engine::Transform> camTransform;
    // Defaults of DoCameraShakeEffect(): seconds, world units, and the
    // factor on the frame time by which the duration runs down.
    float shakeDuration = 1;
    float shakeAmount = 0.05f;
    float decreaseFactor = 1;
    // A shake is running.
    bool isShaking = false;
    // The local position the shake jitters around and returns to.
    engine::Vector3 originalPos;
    // The blink image, found when a blink starts.
    engine::Ref<engine::Image> blink;

    // A shake with shakeDuration and shakeAmount.
    void DoCameraShakeEffect();
    // A shake of `duration` seconds (at decreaseFactor 1) and `intensity`
    // world units; ignored while a shake runs.
    void DoCameraShakeEffect(float duration, float intensity);
    // After `startTime` seconds, `loops` flashes of `timeBetweenBlink`
    // seconds each, separated by as long (and one frame) of darkness.
    void CameraBlink(float startTime, float timeBetweenBlink, int loops);

    void OnCreated() override;
    void OnEnable() override;
    // A shake cut short (object deactivated, component disabled) would leave
    // the camera displaced and every later shake refused: put it back.
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<CameraShake>& t);

private:
    engine::Routine Shake(float duration, float intensity);
    engine::Routine Blink(float startTime, float timeBetweenBlink, int loops);

    engine::RoutineHandle shake_;
};

}  // namespace game
