/*
 * Plays one linked voice clip through a linked audio source on request, and stays silent when the
 * source is absent.
 */
#include "game/story/cabins/PapermanSFXController.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

void PapermanSFXController::PlaySuicideVoice() {
    engine::AudioSource* source = sfx.get();
    if (!source) return;
    // Assigned on each call, so a clip left on the source earlier is replaced.
    source->clip = clip;
    source->Play();
}

void PapermanSFXController::Describe(engine::TypeBuilder<PapermanSFXController>& t) {
    t.Base<engine::Component>();
    t.Field("clip", &PapermanSFXController::clip);
    t.Field("sfx", &PapermanSFXController::sfx);
    t.Method("PlaySuicideVoice", &PapermanSFXController::PlaySuicideVoice);
}

}  // namespace game
