/*
 * Plays a sound once, provided the game data lists the bolt cutter among the hero's items, and
 * then marks the step done.
 */
#include "game/story/cabins/GirlSingingPostAction.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/core/InventoryItem.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void GirlSingingPostAction::DoAction() {
    if (isActivated) return;
    const InventoryItem* cutter = boltCutter.get();
    // An unset item reference counts as not carried, so the step stays open for another try.
    if (!cutter || !GameData::GetInstance()->HasItem(*cutter)) return;
    if (engine::AudioSource* song = sfx.get()) song->Play();
    MarkDone(*this);
}

void GirlSingingPostAction::Describe(engine::TypeBuilder<GirlSingingPostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("sfx", &GirlSingingPostAction::sfx);
    t.Field("boltCutter", &GirlSingingPostAction::boltCutter);
}

}  // namespace game
