/*
 * Sets the chair moving, puts the candles out and plays a sound once its condition step is set.
 * PutCandlesOut is shared with the restore in OnCreated, which brings back the dark candles but
 * neither the movement nor the sound.
 */
#include "game/story/cabins/RockingChairAnimationPostAction.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Light2D.h"
#include "game/story/cabins/ShowHide.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void RockingChairAnimationPostAction::OnCreated() {
    if (!CopyFlag(*this)) return;
    PutCandlesOut();
    // Only a restore hides this object; after a live run it stays active and the isActivated test
    // turns later calls away.
    gameObject().SetActive(false);
}

void RockingChairAnimationPostAction::DoAction() {
    if (!ReadStep(conditionStepIndex) || isActivated) return;
    if (engine::Animator* anim = rockingChairAnim.get()) anim->SetTrigger("Move");
    MarkDone(*this);
    PutCandlesOut();
    if (engine::AudioSource* sound = sfx.get()) sound->Play();
}

void RockingChairAnimationPostAction::PutCandlesOut() {
    if (candleLights.size() != candleLights2D.size())
        engine::Log::Warning(gameObject().name, ": ", candleLights.size(), " candles but ", candleLights2D.size(),
                             " candle lights; the missing entries are passed over");
    // The longer list sets the count, so no entry is lost to a mismatch. With 3 flames and 2
    // lights, i = 2 hides the last flame and then skips the light; with 2 flames and 3 lights, i =
    // 2 only switches off the last light.
    const std::size_t count = std::max(candleLights.size(), candleLights2D.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (i < candleLights.size()) Show(candleLights[i], false);
        if (i >= candleLights2D.size()) continue;
        if (engine::Light2D* light = candleLights2D[i].get()) light->SetEnabled(false);
    }
}

void RockingChairAnimationPostAction::Describe(engine::TypeBuilder<RockingChairAnimationPostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("rockingChairAnim", &RockingChairAnimationPostAction::rockingChairAnim);
    t.Field("conditionStepIndex", &RockingChairAnimationPostAction::conditionStepIndex);
    t.Field("candleLights", &RockingChairAnimationPostAction::candleLights);
    t.Field("candleLights2D", &RockingChairAnimationPostAction::candleLights2D);
    t.Field("sfx", &RockingChairAnimationPostAction::sfx);
}

}  // namespace game
