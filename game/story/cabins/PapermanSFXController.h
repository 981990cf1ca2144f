#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The paperman's voice, called by an event of his animation.
class PapermanSFXController : public engine::Component {
public:
    engine::AssetRef<engine::AudioClip> clip;
    engine::Ref<engine::AudioSource> sfx;

    void PlaySuicideVoice();

    static void Describe(engine::TypeBuilder<PapermanSFXController>& t);
};

}  // namespace game
