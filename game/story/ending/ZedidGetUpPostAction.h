#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class UnlockingMechanicController;

// The hero's pain as he tries to get up: every tap of the marker game
// plays the next of his pain sounds, in order, round and round.
class ZedidGetUpPostAction : public engine::Component {
public:
    engine::Ref<UnlockingMechanicController> unlockingMechanicController;
    std::vector<engine::AssetRef<engine::AudioClip>> painClips;
    engine::AssetRef<engine::AudioClip> finalTry;

    // The next pain sound.
    void OnTryToGetUp();
    // The last effort's sound.
    void FinalTry();

    void OnCreated() override;
    // The taps are heard only while this component is enabled.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<ZedidGetUpPostAction>& t);

private:
    void Play(const engine::AssetRef<engine::AudioClip>& clip);

    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<UnlockingMechanicController> listeningTo_;
    int clipCounter_ = 0;
    bool emptyLogged_ = false;
};

}  // namespace game
