#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class DialogueInteractionController;

// Fades out a dialogue's music copy once the dialogue has ended, then
// destroys the copy. The dialogue panel adds it to each copy it makes; it
// runs on the copy's own object, so the fade outlives the panel.
class DialogueMusicController : public engine::Component {
public:
    // The panel whose end starts the fade.
    engine::Ref<DialogueInteractionController> dialogue;
    // Seconds from full volume to silence.
    float fadeTime = 1.5f;
    // Volume lost per second of game time.
    float speed = 0;
    // The copy's sound source, taken when enabled.
    engine::Ref<engine::AudioSource> audioSource;
    float currentVolume = 0;
    // The copy is being destroyed.
    bool done = false;
    // The dialogue has ended (stays set).
    bool finished = false;

    void OnEnable() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<DialogueMusicController>& t);
};

}  // namespace game
