#include "game/services/SimplePlayAudioViaCode.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/services/AudioData.h"

namespace game {

void SimplePlayAudioViaCode::OnCreated() {
    auto* source = gameObject().AddComponent<engine::AudioSource>();
    source->volume = 1;
    source->playOnEnable = false;
    source->loop = false;
    if (AudioData* catalogue = AudioData::Catalogue()) {
        source->outputAudioMixerGroup = catalogue->sfxMixer;
        source->clip = catalogue->garageDoorSFX;
    } else {
        engine::Log::Warning("SimplePlayAudioViaCode on ", gameObject().name, ": no audio catalogue (GameData.audioClips)");
    }
    sfx = source;
}

void SimplePlayAudioViaCode::PlayDoorSound() {
    engine::AudioSource* source = sfx.get();
    if (!source) return;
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
