/*
 * Makes a sound object for a story moment and keeps its progress in two flag lists, steps for
 * played and audioActive for playing. DoAction checks the optional condition, PlayUnlessPlayed
 * decides from the flags whether the sound is due, and CreateSound builds the source. A sound that
 * neither loops nor has a next link then gets a FinishAfter routine, which ends in
 * OnEventFinished.
 */
#include "game/story/common/AudioTriggerEventPostAction.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/story/common/StoryFlags.h"

namespace game {
namespace {

std::vector<bool>& Steps() { return GameData::GetInstance()->steps; }
std::vector<bool>& Playing() { return GameData::GetInstance()->audioActive; }

}  // namespace

// It does not read its step flag: every decision reads the flags afresh.
void AudioTriggerEventPostAction::OnCreated() {
    if (playAtStart) StartRoutine(StartLater());
}

engine::Routine AudioTriggerEventPostAction::StartLater() {
    co_await engine::WaitSeconds(kStartDelaySeconds);
    DoAction();
}

void AudioTriggerEventPostAction::DoAction() {
    // An unmet condition drops this trigger and does not queue it; the sound needs another one
    // later.
    if (HasCondition && !ReadFlag(Steps(), ConditionStepIndex, *this, "steps")) return;
    PlayUnlessPlayed();
}

// Without an earlier link, an unplayed or simple sound starts. With one, isSimple makes no
// difference: the sound must be unplayed and the earlier link marked playing.
void AudioTriggerEventPostAction::PlayUnlessPlayed() {
    const bool played = ReadFlag(Steps(), stepIndex, *this, "steps");
    if (!hasPreviousActiveAudio) {
        if (!played || isSimple) CreateSound();
        return;
    }
    if (played || !ReadFlag(Playing(), previousActiveAudioIndex, *this, "audioActive")) return;
    // The earlier link of the chain counts as played through.
    WriteFlag(Playing(), previousActiveAudioIndex, false, *this, "audioActive");
    // If this link is 4 and the earlier one is 3, audioActive[3] goes false and steps[3] true, so
    // link 3 is neither current nor due again.
    WriteFlag(Steps(), previousActiveAudioIndex, true, *this, "steps");
    CreateSound();
}

void AudioTriggerEventPostAction::CreateSound() {
    if (hasNext) {
        // A link already marked playing is not started again by a repeated trigger.
        if (ReadFlag(Playing(), stepIndex, *this, "audioActive")) return;
        WriteFlag(Playing(), stepIndex, true, *this, "audioActive");
    }
    // One object at a time: triggers that come while the last sound exists are ignored, so the
    // sound does not overlap itself.
    if (AudioTriggerEvent) return;
    engine::Transform* at = actionTransform.get();
    if (!at) {
        warnings_.Warn("place", gameObject().name, ": a sound trigger without an action position plays nothing");
        return;
    }
    engine::GameObject* object = engine::GameObject::Create("AudioTriggerEvent");
    object->transform().SetPosition(at->position());
    auto* source = object->AddComponent<engine::AudioSource>();
    source->clip = audioClip;
    if (mixer) source->outputAudioMixerGroup = mixer;
    source->priority = priority;
    source->pitch = pitch;
    source->panStereo = stereoPan;
    source->volume = volume;
    source->spatialBlend = spatialBlend;
    source->bypassEffects = bypassEffects;
    source->bypassReverbZones = bypassReverbZones;
    source->playOnEnable = playOnAwake;
    source->loop = loop;
    source->minDistance = minDistance;
    source->maxDistance = maxDistance;
    // Started explicitly, so the sound plays now even when playOnAwake is off.
    source->Play();
    AudioTriggerEvent = object;
    if (loop) return;  // plays until something destroys it
    // Without a clip the length is 0, so the object goes and the finish follows without a wait for
    // sound.
    const float length = audioClip ? audioClip->length() : 0;
    engine::Destroy(object, length);
    // A link with a next one skips this: its playing mark must stay until the next link clears it
    // in PlayUnlessPlayed.
    if (!hasNext) StartRoutine(FinishAfter(length));
}

engine::Routine AudioTriggerEventPostAction::FinishAfter(float seconds) {
    co_await engine::WaitSeconds(seconds);
    OnEventFinished();
}

void AudioTriggerEventPostAction::OnEventFinished() {
    // A simple sound leaves before the flags are written, so its step stays unset.
    if (isSimple) {
        if (engine::GameObject* object = AudioTriggerEvent.get())
            engine::Destroy(object, audioClip ? audioClip->length() : 0);
        return;
    }
    MarkDone(*this);
    WriteFlag(Playing(), stepIndex, false, *this, "audioActive");
}

void AudioTriggerEventPostAction::FinishAndSave() {
    MarkDone(*this);
    WriteFlag(Playing(), stepIndex, false, *this, "audioActive");
    if (engine::GameObject* object = AudioTriggerEvent.get()) engine::Destroy(object);
    // Cleared at once so that CreateSound does not take the outgoing object for a sound still
    // playing.
    AudioTriggerEvent = nullptr;
}

void AudioTriggerEventPostAction::FinishSimple() {
    // Looping sounds outlast the hero's leaving; FinishAndSave is the call here that ends them. No
    // flag is written on this path.
    if (loop) return;
    if (engine::GameObject* object = AudioTriggerEvent.get()) engine::Destroy(object);
    AudioTriggerEvent = nullptr;
}

void AudioTriggerEventPostAction::Describe(engine::TypeBuilder<AudioTriggerEventPostAction>& t) {
    using A = AudioTriggerEventPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("audioClip", &A::audioClip);
    t.Field("mixer", &A::mixer);
    t.Field("priority", &A::priority);
    t.Field("pitch", &A::pitch);
    t.Field("stereoPan", &A::stereoPan);
    t.Field("volume", &A::volume);
    t.Field("spatialBlend", &A::spatialBlend);
    t.Field("bypassEffects", &A::bypassEffects);
    t.Field("bypassReverbZones", &A::bypassReverbZones);
    t.Field("playOnAwake", &A::playOnAwake);
    t.Field("loop", &A::loop);
    t.Field("minDistance", &A::minDistance);
    t.Field("maxDistance", &A::maxDistance);
    t.Field("HasCondition", &A::HasCondition);
    t.Field("ConditionStepIndex", &A::ConditionStepIndex);
    t.Field("hasPreviousActiveAudio", &A::hasPreviousActiveAudio);
    t.Field("previousActiveAudioIndex", &A::previousActiveAudioIndex);
    t.Field("playAtStart", &A::playAtStart);
    t.Field("AudioTriggerEvent", &A::AudioTriggerEvent);
    t.Field("canFinish", &A::canFinish);
    t.Field("hasNext", &A::hasNext);
    t.Field("isSimple", &A::isSimple);
    t.Method("OnEventFinished", &A::OnEventFinished);
    t.Method("FinishAndSave", &A::FinishAndSave);
    t.Method("FinishSimple", &A::FinishSimple);
}

}  // namespace game
