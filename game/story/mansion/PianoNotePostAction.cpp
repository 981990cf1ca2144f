/*
 * Plays this object's own sound a single time for a hero holding the required item and records the
 * step, so that a later creation finds the flag and switches the object off.
 */
#include "game/story/mansion/PianoNotePostAction.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/BaseItem.h"
#include "game/core/GameData.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void PianoNotePostAction::OnCreated() {
    if (CopyFlag(*this)) gameObject().SetActive(false);
}

void PianoNotePostAction::DoAction() {
    const BaseItem* key = butterflyKey.get();
    // The null test has to come before HasItem, which needs a real item to look up.
    if (isActivated || !key || !GameData::GetInstance()->HasItem(*key)) return;
    if (auto* own = gameObject().GetComponent<engine::AudioSource>()) own->Play();
    MarkDone(*this);
}

void PianoNotePostAction::Describe(engine::TypeBuilder<PianoNotePostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("butterflyKey", &PianoNotePostAction::butterflyKey);
}

}  // namespace game
