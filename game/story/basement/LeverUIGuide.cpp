/*
 * Shows a guide object together with its own camera and hides both once the target's x is within a
 * threshold of an end x. EnableUI turns the pair on, and OnFrame then checks the distance until it
 * turns them off. The guide's own active state is the record of whether it is showing.
 */
#include "game/story/basement/LeverUIGuide.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace game {

void LeverUIGuide::Show(bool shown) {
    if (engine::GameObject* guide = uiGuide.get()) guide->SetActive(shown);
    if (engine::Camera* camera = guideCamera.get()) camera->gameObject().SetActive(shown);
}

void LeverUIGuide::EnableUI() { Show(true); }

void LeverUIGuide::OnFrame() {
    engine::GameObject* guide = uiGuide.get();
    engine::Transform* hero = target.get();
    if (!guide || !guide->activeSelf() || !hero) return;
    // Only x counts, from either side: with an end of 10 and a threshold of 2, x from 8 to 12
    // hides it.
    if (std::fabs(hero->position().x - guideEndPositions) <= distanceThreshold) Show(false);
}

void LeverUIGuide::Describe(engine::TypeBuilder<LeverUIGuide>& t) {
    using T = LeverUIGuide;
    t.Base<engine::Component>();
    t.Field("guideEndPositions", &T::guideEndPositions);
    t.Field("distanceThreshold", &T::distanceThreshold);
    t.Field("target", &T::target);
    t.Field("guideCamera", &T::guideCamera);
    t.Field("uiGuide", &T::uiGuide);
    t.Method("EnableUI", &T::EnableUI);
}

}  // namespace game
