/*
 * Toggles one step flag per tap and keeps the sprite in line with it, both after a tap and on
 * load.
 */
#include "game/story/mansion/BirdEyePostAction.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Light2D.h"
#include "game/core/GameData.h"
#include "game/story/cabins/ShowHide.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void BirdEyePostAction::OnCreated() { Show(redEyesSprite, CopyFlag(*this)); }

void BirdEyePostAction::DoAction() {
    // The new state is the opposite of the stored step: a step that reads true gives false, which
    // is written back and copied to isActivated.
    const bool glow = !ReadStep(stepIndex);
    WriteFlag(GameData::GetInstance()->steps, stepIndex, glow, *this, "steps");
    isActivated = glow;
    if (!eyesPointLights.empty()) Show(redEyesSprite, glow);
}

void BirdEyePostAction::Describe(engine::TypeBuilder<BirdEyePostAction>& t) {
    using S = BirdEyePostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("eyesPointLights", &S::eyesPointLights);
    t.Field("redEyesSprite", &S::redEyesSprite);
}

}  // namespace game
