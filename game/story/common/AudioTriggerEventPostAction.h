#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/OnceWarnings.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class AudioClip;
class AudioMixerGroup;
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// A sound a story moment plays where the hero is: a trigger zone (or a
// tap, or the scene's start) runs it, and it makes a sound object at its
// action position. A plain sound effect (isSimple) plays on every trigger
// and stops when the hero leaves the zone; a one-off sound sets its step
// flag once it has played through, so it is heard once per game; a chained
// ambience (hasNext) is marked playing in GameData.audioActive until the
// next link of the chain takes over from it, so a reloaded scene knows which
// link is current.
class AudioTriggerEventPostAction : public PostInteractionEventBase {
public:
    // Seconds after the scene starts at which a playAtStart sound begins.
    static constexpr float kStartDelaySeconds = 1.5f;

    // The sound source's settings, copied onto the source it makes.
    engine::AssetRef<engine::AudioClip> audioClip;
    engine::AssetRef<engine::AudioMixerGroup> mixer;  // optional
    int priority = 128;
    float pitch = 1;
    float stereoPan = 0;
    float volume = 1;
    float spatialBlend = 0;
    bool bypassEffects = false;
    bool bypassReverbZones = false;
    bool playOnAwake = true;
    bool loop = false;
    float minDistance = 1;
    float maxDistance = 500;

    // Plays only once steps[ConditionStepIndex] is set.
    bool HasCondition = false;
    int ConditionStepIndex = 0;
    // Takes over from the chained sound whose flags are at previousActiveAudioIndex.
    bool hasPreviousActiveAudio = false;
    int previousActiveAudioIndex = 0;
    // Starts by itself kStartDelaySeconds after the scene starts.
    bool playAtStart = false;
    // The sound object made, while it exists.
    engine::Ref<engine::GameObject> AudioTriggerEvent;
    // Read and cleared by the cottage's axe moment only; nothing here uses it.
    bool canFinish = false;
    // A link of a chained ambience: marked playing, never finishes by itself.
    bool hasNext = false;
    // A plain sound effect: every trigger plays it; it never sets its flag.
    bool isSimple = false;

    void OnCreated() override;
    void DoAction() override;
    // The sound has played to its end (a one-off sound, neither looping nor chained).
    void OnEventFinished();
    // Ends the sound for good: its flags say played through, its object goes now.
    void FinishAndSave();
    // The hero left the zone: a sound that does not loop stops now.
    void FinishSimple();

    static void Describe(engine::TypeBuilder<AudioTriggerEventPostAction>& t);

private:
    // The previous-sound check, then the sound.
    void PlayUnlessPlayed();
    void CreateSound();
    engine::Routine StartLater();
    engine::Routine FinishAfter(float seconds);

    OnceWarnings warnings_;
};

}  // namespace game
