/*
 * Takes the light's intensity once as the upper limit, then writes a new value below it each
 * frame.
 */
#include "game/services/LightFlicker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Light2D.h"

namespace game {

void LightFlicker::OnCreated() {
    lightComp = gameObject().GetComponent<engine::Light2D>();
    // Replaces an authored baseIntensity whenever the object has a light.
    if (engine::Light2D* light = lightComp.get()) baseIntensity = light->intensity;
}

void LightFlicker::OnFrame() {
    if (!flicker) return;
    engine::Light2D* light = lightComp.get();
    if (!light) return;
    // The first coordinate is drawn anew each frame, so successive values jump instead of gliding.
    const float n = engine::PerlinNoise(engine::Random::RangeF(0.0f, 1000.0f), engine::Time::time());
    // The clamp keeps the result within the range even if the noise strays past 0 or 1. With base
    // 1, flickerIntensity 0.5 and n 0.3 it is 0.5 + 0.15 = 0.65.
    light->intensity = (baseIntensity - flickerIntensity) + engine::Mathf::Clamp01(n) * flickerIntensity;
}

void LightFlicker::Describe(engine::TypeBuilder<LightFlicker>& t) {
    t.Base<engine::Component>();
    t.Field("flicker", &LightFlicker::flicker);
    t.Field("flickerIntensity", &LightFlicker::flickerIntensity);
    t.Field("baseIntensity", &LightFlicker::baseIntensity);
    t.Field("lightComp", &LightFlicker::lightComp);
}

}  // namespace game
