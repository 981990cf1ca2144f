/*
 * Applies the generator's flag to the lights a single time, at creation; a flag set later has no
 * effect here until the component is created again.
 */
#include "game/story/factory/FactoryLightsPostAction.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Light2D.h"
#include "game/core/PostInteractionEventBase.h"

namespace game {

void FactoryLightsPostAction::OnCreated() {
    // With the flag clear nothing is switched off: lamps and glow keep the state the scene gave
    // them.
    if (!PostInteractionEventBase::ReadStep(stepIndexGenerator)) return;
    for (const engine::Ref<engine::Light2D>& strip : fluorescentLampStrips)
        if (engine::Light2D* lamp = strip.get()) lamp->SetEnabled(true);
    if (engine::GameObject* glow = doorButtonLight.get()) glow->SetActive(true);
}

void FactoryLightsPostAction::Describe(engine::TypeBuilder<FactoryLightsPostAction>& t) {
    using C = FactoryLightsPostAction;
    t.Base<engine::Component>();
    t.Field("stepIndexGenerator", &C::stepIndexGenerator);
    t.Field("fluorescentLampStrips", &C::fluorescentLampStrips);
    t.Field("doorButtonLight", &C::doorButtonLight);
}

}  // namespace game
