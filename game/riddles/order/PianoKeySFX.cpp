/*
 * Plays a given clip once on the object's own audio source and destroys the object after the
 * clip's length.
 */
#include "game/riddles/order/PianoKeySFX.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/riddles/frame/RiddleChecks.h"

namespace game {

void PianoKeySFX::PlaySFX(engine::AssetRef<engine::AudioClip> clip) { StartRoutine(PlayThenGo(clip)); }

engine::Routine PianoKeySFX::PlayThenGo(engine::AssetRef<engine::AudioClip> clip) {
    auto* source = GetComponent<engine::AudioSource>();
    if (RiddleChecks::Linked(source != nullptr, *this, "sound source")) {
        source->playOnEnable = false;
        // A looping source would start the clip again instead of ending with it.
        source->loop = false;
        source->clip = clip;
        source->Play();
    }
    // The wait and the removal also run when the source is missing; without a clip the wait is
    // zero seconds.
    co_await engine::WaitSeconds(clip ? clip->length() : 0.0f);
    engine::Destroy(gameObject());
}

void PianoKeySFX::Describe(engine::TypeBuilder<PianoKeySFX>& t) {
    t.Base<engine::Component>();
    t.Method("PlaySFX", &PianoKeySFX::PlaySFX);
}

}  // namespace game
