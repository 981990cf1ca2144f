/*
 * Adds a sound source to its object at creation and starts or stops it on request. PlayDoorSound
 * and StopDoorSound both reach the source through sfx, so they do nothing while it is empty.
 */
#include "game/services/SimplePlayAudioViaCode.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/services/AudioData.h"

namespace game {

void SimplePlayAudioViaCode::OnCreated() {
    // A missing catalogue is only logged here; the source is still requested below.
    if (!AudioData::Catalogue())
        engine::Log::Warning("SimplePlayAudioViaCode on ", gameObject().name, ": no audio catalogue (GameData.audioClips)");
    sfx = AudioData::AddEffectSource(gameObject(), &AudioData::garageDoorSFX);
}

void SimplePlayAudioViaCode::PlayDoorSound() {
    engine::AudioSource* source = sfx.get();
    if (!source) return;
    // The source is added without looping, so the flag is set before playing; otherwise the sound
    // would end after one pass.
    source->loop = true;
    source->Play();
}

void SimplePlayAudioViaCode::StopDoorSound() {
    if (engine::AudioSource* source = sfx.get()) source->Stop();
}

void SimplePlayAudioViaCode::Describe(engine::TypeBuilder<SimplePlayAudioViaCode>& t) {
    t.Base<engine::Component>();
    t.Field("sfx", &SimplePlayAudioViaCode::sfx);
    t.Method("PlayDoorSound", &SimplePlayAudioViaCode::PlayDoorSound);
    t.Method("StopDoorSound", &SimplePlayAudioViaCode::StopDoorSound);
}

}  // namespace game
