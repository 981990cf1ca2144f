#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

// The gramophone in the rooms: once its record is on (the vinyl's flag) a
// helper shows, and authored hooks play the record and toggle it.
class GramaphoneVinylPostAction : public PostInteractionEventBase {
public:
    engine::Ref<engine::GameObject> gramaphoneHelper;
    int vinylStepIndex = 0;

    void DoAction() override;
    void OnCreated() override;
    // The helper as the record's flag says, then the record plays.
    void PlayAudio();
    // Alternate calls play the record from its start and pause it.
    void PlayAudioHelper();

    int audioCounter() const { return audioCounter_; }

    static void Describe(engine::TypeBuilder<GramaphoneVinylPostAction>& t);

private:
    void ShowHelper();
    engine::AudioSource* Sound() const;

    int audioCounter_ = 0;
};

}  // namespace game
