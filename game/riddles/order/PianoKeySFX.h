#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/task/Routine.h"

namespace engine {
class AudioClip;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// A one-shot key sound: plays a clip on its own sound source once and then
// removes its object.
class PianoKeySFX : public engine::Component {
public:
    void PlaySFX(engine::AssetRef<engine::AudioClip> clip);

    static void Describe(engine::TypeBuilder<PianoKeySFX>& t);

private:
    engine::Routine PlayThenGo(engine::AssetRef<engine::AudioClip> clip);
};

}  // namespace game
