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

// The hero's sounds, on his object (the animator's, so that the walk and
// run clips' SoundEvent events and the one-shot events reach it): the
// footsteps from a shuffle bag, so each clip plays once per cycle in a new
// order, and the one-shots on his first or second source.
class PlayerSoundsController : public engine::Component {
public:
    using Clip = engine::AssetRef<engine::AudioClip>;

    // One is picked at random for a jump.
    std::vector<Clip> jumpAudioClips;
    // The footsteps.
    std::vector<Clip> audioClips;
    // 0 the fall, 1 and 2 the two screams.
    std::vector<Clip> sfx;
    Clip generator;
    Clip injection;
    Clip bedSound;
    Clip shotgun;
    Clip zedidClimb;
    Clip zedidGrab;
    Clip zedidGrabFree;
    Clip choppedHead;
    Clip punch;
    Clip beforePunch;
    Clip caughtByRovad;
    Clip buttonBeep;
    Clip hitPlanks;
    Clip zedidPunchGround;
    Clip ammoPickUp;
    Clip emptyClip;
    // The hero's first and second sources.
    engine::Ref<engine::AudioSource> sound;
    engine::Ref<engine::AudioSource> sound2;
    // Footstep indices not yet played in this cycle, and those played, in order.
    std::vector<int> list;
    std::vector<int> list2;
    // Footsteps played in this cycle.
    int Index = 0;

    // With no source, `clip` plays on `sound`; with any source given, on
    // `sound2` when there is one, else nothing plays.
    void PlaySFX(const Clip& clip, engine::AudioSource* source = nullptr);
    // Stops the first source and clears its clip.
    void StopPlayerSounds();
    // The next footstep of the bag.
    void SoundEvent();

    // One-shots on the first source.
    void PlayAxeSwing();
    void PlayAxeOK();
    void PlayAxeDone();
    void PlayAxeFail();
    void PlayZedidFall();
    void PlayJumpSound();
    void PlayFallSound();
    void PlayScreamSound1();
    void PlayScreamSound2();
    void PlayGeneratorSound();
    void PlayInjectionSound();
    void PlayShotgun();
    void PlayBedSound();
    // One-shots on the second source.
    void PlayClimb();
    void PlayGrab();
    void PlayGrabFree();
    void PlayChoppedHead();
    void PlayBeforePunch();
    void PlayPunch();
    void PlayCaughtByRovad();
    void PlayPressButton();
    void PlayHitPlanks();
    void PlayAmmoPickUp();
    void PlayEmptyClip();
    // Passes the first source, which selects the second like any source.
    void PlayZedidPunchSoundGround();

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<PlayerSoundsController>& t);

private:
    // Starts a footstep cycle: every index back in `list`, none in `list2`.
    void ResetNumber();
    // On the second source.
    void PlaySecond(const Clip& clip);
    // Entry `index` of `clips`, or none.
    static Clip Entry(const std::vector<Clip>& clips, int index);
};

}  // namespace game
