/*
 * Plays the hero's footsteps and one-shot sounds through two audio sources. Footsteps are drawn at
 * random from list, moved to list2 and played on the first source, and the bag refills once every
 * clip has had its turn. The one-shots take their clips from this component's fields or the shared
 * catalogue and pass through PlaySFX, which picks the source and ignores empty clips.
 */
#include "game/player/PlayerSoundsController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/services/AudioData.h"

namespace game {

namespace {

using Clip = PlayerSoundsController::Clip;

// A clip of the shared audio catalogue, or none without one.
Clip Shared(Clip AudioData::*clip) {
    // Fetched on every call rather than kept; without a catalogue the empty clip returned makes
    // PlaySFX do nothing.
    AudioData* catalogue = AudioData::Catalogue();
    return catalogue ? catalogue->*clip : Clip{};
}

}  // namespace

void PlayerSoundsController::OnCreated() { ResetNumber(); }

// Appends to list without clearing it, so it relies on list being empty on entry, as it is once a
// cycle has drawn every index. A leftover index would be in the bag twice.
void PlayerSoundsController::ResetNumber() {
    for (int i = 0; i < static_cast<int>(audioClips.size()); ++i) {
        list.push_back(i);
        list2.erase(std::remove(list2.begin(), list2.end(), i), list2.end());
    }
    Index = 0;
}

// With three clips, list starts as 0, 1, 2. Drawing position 1 leaves 0, 2 in list and 1 in list2,
// and Index becomes 1. After the third draw Index reaches 3 and the bag refills.
void PlayerSoundsController::SoundEvent() {
    const int n = static_cast<int>(audioClips.size());
    if (n == 0 || list.empty()) return;
    // The upper bound is the number of clips not yet played: with four clips and two played, it is
    // 2. The clamp below keeps the position inside list even if the two lists and audioClips
    // disagree in size.
    const int position = engine::Random::RangeI(0, n - static_cast<int>(list2.size()));
    const int picked = list.at(static_cast<std::size_t>(std::clamp(position, 0, static_cast<int>(list.size()) - 1)));
    list2.push_back(picked);
    list.erase(std::find(list.begin(), list.end(), picked));
    if (engine::AudioSource* source = sound.get()) {
        // Index still counts the footsteps before this one, so it points at the entry just
        // appended: on the third footstep it is 2, the last of three.
        source->clip = audioClips[static_cast<std::size_t>(list2[static_cast<std::size_t>(Index)])];
        source->Play();
    }
    // Counts the footstep even when there was no source to play it. The refill does not remember
    // the last clip, so it may also open the next cycle.
    if (++Index >= n) ResetNumber();
}

void PlayerSoundsController::PlaySFX(const Clip& clip, engine::AudioSource* source) {
    // The source argument only selects; its own value is never played on. The first source is
    // shared with the footsteps, so a one-shot there and a footstep replace each other's clip.
    engine::AudioSource* target = source ? sound2.get() : sound.get();
    // Returns before the assignment, so an empty clip leaves the source with the clip it had.
    if (!target || !clip) return;
    target->clip = clip;
    target->Play();
}

void PlayerSoundsController::PlaySecond(const Clip& clip) {
    // Any source selects the second one; a hero without it plays nothing.
    if (engine::AudioSource* second = sound2.get()) PlaySFX(clip, second);
}

void PlayerSoundsController::StopPlayerSounds() {
    // Only the first source is touched; a one-shot on the second is left alone.
    if (engine::AudioSource* source = sound.get()) {
        source->Stop();
        source->clip = nullptr;
    }
}

Clip PlayerSoundsController::Entry(const std::vector<Clip>& clips, int index) {
    // An index outside the list gives an empty clip instead of reading past the end: with two
    // entries in sfx, the second scream at index 2 is simply silent.
    return index >= 0 && index < static_cast<int>(clips.size()) ? clips[static_cast<std::size_t>(index)] : Clip{};
}

void PlayerSoundsController::PlayAxeSwing() { PlaySFX(Shared(&AudioData::AxeSwing)); }
void PlayerSoundsController::PlayAxeOK() { PlaySFX(Shared(&AudioData::AxeOk)); }
void PlayerSoundsController::PlayAxeDone() { PlaySFX(Shared(&AudioData::AxeDone)); }
void PlayerSoundsController::PlayAxeFail() { PlaySFX(Shared(&AudioData::AxeFail)); }
void PlayerSoundsController::PlayZedidFall() { PlaySFX(Shared(&AudioData::ZedidFall)); }
void PlayerSoundsController::PlayJumpSound() {
    // Without this check an empty list would still be indexed below.
    if (jumpAudioClips.empty()) return;
    PlaySFX(jumpAudioClips[static_cast<std::size_t>(engine::Random::RangeI(0, static_cast<int>(jumpAudioClips.size())))]);
}
void PlayerSoundsController::PlayFallSound() { PlaySFX(Entry(sfx, 0)); }
void PlayerSoundsController::PlayScreamSound1() { PlaySFX(Entry(sfx, 1)); }
void PlayerSoundsController::PlayScreamSound2() { PlaySFX(Entry(sfx, 2)); }
void PlayerSoundsController::PlayGeneratorSound() { PlaySFX(generator); }
void PlayerSoundsController::PlayInjectionSound() { PlaySFX(injection); }
void PlayerSoundsController::PlayShotgun() { PlaySFX(shotgun); }
void PlayerSoundsController::PlayBedSound() { PlaySFX(bedSound); }

void PlayerSoundsController::PlayClimb() { PlaySecond(zedidClimb); }
void PlayerSoundsController::PlayGrab() { PlaySecond(zedidGrab); }
void PlayerSoundsController::PlayGrabFree() { PlaySecond(zedidGrabFree); }
void PlayerSoundsController::PlayChoppedHead() { PlaySecond(choppedHead); }
void PlayerSoundsController::PlayBeforePunch() { PlaySecond(beforePunch); }
void PlayerSoundsController::PlayPunch() { PlaySecond(punch); }
void PlayerSoundsController::PlayCaughtByRovad() { PlaySecond(caughtByRovad); }
void PlayerSoundsController::PlayPressButton() { PlaySecond(buttonBeep); }
void PlayerSoundsController::PlayHitPlanks() { PlaySecond(hitPlanks); }
void PlayerSoundsController::PlayAmmoPickUp() { PlaySecond(ammoPickUp); }
void PlayerSoundsController::PlayEmptyClip() { PlaySecond(emptyClip); }
// Needs both sources: with no first source the argument is null, so PlaySFX falls back to that
// same missing source and plays nothing.
void PlayerSoundsController::PlayZedidPunchSoundGround() { PlaySFX(zedidPunchGround, sound.get()); }

void PlayerSoundsController::Describe(engine::TypeBuilder<PlayerSoundsController>& t) {
    t.Base<engine::Component>();
    using S = PlayerSoundsController;
    t.Field("jumpAudioClips", &S::jumpAudioClips);
    t.Field("audioClips", &S::audioClips);
    t.Field("sfx", &S::sfx);
    t.Field("generator", &S::generator);
    t.Field("injection", &S::injection);
    t.Field("bedSound", &S::bedSound);
    t.Field("shotgun", &S::shotgun);
    t.Field("zedidClimb", &S::zedidClimb);
    t.Field("zedidGrab", &S::zedidGrab);
    t.Field("zedidGrabFree", &S::zedidGrabFree);
    t.Field("choppedHead", &S::choppedHead);
    t.Field("punch", &S::punch);
    t.Field("beforePunch", &S::beforePunch);
    t.Field("caughtByRovad", &S::caughtByRovad);
    t.Field("buttonBeep", &S::buttonBeep);
    t.Field("hitPlanks", &S::hitPlanks);
    t.Field("zedidPunchGround", &S::zedidPunchGround);
    t.Field("ammoPickUp", &S::ammoPickUp);
    t.Field("emptyClip", &S::emptyClip);
    t.Field("sound", &S::sound);
    t.Field("sound2", &S::sound2);
    // The bag's state is registered along with the clips and sources, not just the settings.
    t.Field("list", &S::list);
    t.Field("list2", &S::list2);
    t.Field("Index", &S::Index);
    // Registered names are plain strings, so renaming a method in C++ does not change the name it
    // is found by here.
    t.Method("StopPlayerSounds", &S::StopPlayerSounds);
    t.Method("SoundEvent", &S::SoundEvent);
    t.Method("PlayAxeSwing", &S::PlayAxeSwing);
    t.Method("PlayAxeOK", &S::PlayAxeOK);
    t.Method("PlayAxeDone", &S::PlayAxeDone);
    t.Method("PlayAxeFail", &S::PlayAxeFail);
    t.Method("PlayZedidFall", &S::PlayZedidFall);
    t.Method("PlayJumpSound", &S::PlayJumpSound);
    t.Method("PlayFallSound", &S::PlayFallSound);
    t.Method("PlayScreamSound1", &S::PlayScreamSound1);
    t.Method("PlayScreamSound2", &S::PlayScreamSound2);
    t.Method("PlayGeneratorSound", &S::PlayGeneratorSound);
    t.Method("PlayInjectionSound", &S::PlayInjectionSound);
    t.Method("PlayShotgun", &S::PlayShotgun);
    t.Method("PlayBedSound", &S::PlayBedSound);
    t.Method("PlayClimb", &S::PlayClimb);
    t.Method("PlayGrab", &S::PlayGrab);
    t.Method("PlayGrabFree", &S::PlayGrabFree);
    t.Method("PlayChoppedHead", &S::PlayChoppedHead);
    t.Method("PlayBeforePunch", &S::PlayBeforePunch);
    t.Method("PlayPunch", &S::PlayPunch);
    t.Method("PlayCaughtByRovad", &S::PlayCaughtByRovad);
    t.Method("PlayPressButton", &S::PlayPressButton);
    t.Method("PlayHitPlanks", &S::PlayHitPlanks);
    t.Method("PlayAmmoPickUp", &S::PlayAmmoPickUp);
    t.Method("PlayEmptyClip", &S::PlayEmptyClip);
    t.Method("PlayZedidPunchSoundGround", &S::PlayZedidPunchSoundGround);
}

}  // namespace game
