/*
 * Ties a helper object to the record's step flag and drives the audio source on the same object.
 * Creation, the action and PlayAudio each refresh the helper first, so it follows the flag as it
 * stands at that moment.
 */
#include "game/story/mansion/GramaphoneVinylPostAction.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/story/cabins/ShowHide.h"
#include "game/story/common/StoryFlags.h"

namespace game {

engine::AudioSource* GramaphoneVinylPostAction::Sound() const {
    return gameObject().GetComponent<engine::AudioSource>();
}

void GramaphoneVinylPostAction::ShowHelper() { Show(gramaphoneHelper, ReadStep(vinylStepIndex)); }

void GramaphoneVinylPostAction::OnCreated() {
    // The result is not needed here: the helper depends on vinylStepIndex, not on this object's
    // own flag.
    CopyFlag(*this);
    ShowHelper();
}

void GramaphoneVinylPostAction::DoAction() { ShowHelper(); }

void GramaphoneVinylPostAction::PlayAudio() {
    ShowHelper();
    if (engine::AudioSource* sound = Sound()) sound->Play();
}

void GramaphoneVinylPostAction::PlayAudioHelper() {
    if (engine::AudioSource* sound = Sound()) {
        if (audioCounter_ == 0) {
            sound->Stop();
            sound->Play();
        } else {
            sound->Pause();
        }
    }
    // Flips between 0 and 1: the first call sees 0 and plays, the second sees 1 and pauses, the
    // third plays again. It advances even when there is no audio source.
    audioCounter_ = (audioCounter_ + 1) % 2;
}

void GramaphoneVinylPostAction::Describe(engine::TypeBuilder<GramaphoneVinylPostAction>& t) {
    using S = GramaphoneVinylPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("gramaphoneHelper", &S::gramaphoneHelper);
    t.Field("vinylStepIndex", &S::vinylStepIndex);
    t.Method("PlayAudio", &S::PlayAudio);
    t.Method("PlayAudioHelper", &S::PlayAudioHelper);
}

}  // namespace game
