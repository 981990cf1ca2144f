#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/combat/ClipList.h"
#include "game/core/OnceWarnings.h"

namespace engine {
class AudioClip;
class AudioSource;
class Routine;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// Rovad's sounds, played by animation events and the boss fight: five
// stabs and the ladder hit and his steps on `sfx`, teleports, falls, stuns
// and hits on `sfx2`, the chase music on `music`.
class RovadSFXController : public engine::Component {
public:
    // 0-4 the five stabs, 5 the ladder hit.
    ClipList clips;
    ClipList walkClips;
    engine::Ref<engine::AudioSource> sfx;
    engine::Ref<engine::AudioSource> sfx2;
    engine::Ref<engine::AudioSource> music;
    engine::AssetRef<engine::AudioClip> teleport;
    engine::AssetRef<engine::AudioClip> fall;
    engine::AssetRef<engine::AudioClip> stun;
    engine::AssetRef<engine::AudioClip> knifeHitGround;
    engine::AssetRef<engine::AudioClip> knifeHitCeiling;
    engine::AssetRef<engine::AudioClip> headHit;
    engine::AssetRef<engine::AudioClip> bodyHit;
    engine::AssetRef<engine::AudioClip> arrowHitShock;

    void Stab1() { PlayClipOf(0); }
    void Stab2() { PlayClipOf(1); }
    void Stab3() { PlayClipOf(2); }
    void Stab4() { PlayClipOf(3); }
    void Stab5() { PlayClipOf(4); }
    void Hit_Ladder() { PlayClipOf(5); }
    // A step: one of walkClips, drawn uniformly.
    void PlayWalk();
    void PlayChase();
    void PlayTP() { PlayOnSecond(teleport); }
    void PlayRovadFall() { PlayOnSecond(fall); }
    void PlayRovadStun() { PlayOnSecond(stun); }
    void PlayRovadKnifeHitGround() { PlayOnSecond(knifeHitGround); }
    void PlayRovadKnifeHitCeiling() { PlayOnSecond(knifeHitCeiling); }
    void PlayRovadHeadHit() { PlayOnSecond(headHit); }
    void PlayRovadBodyHit() { PlayOnSecond(bodyHit); }
    void PlayArrowHitShock() { PlayOnSecond(arrowHitShock); }
    // The teleport sound, `delay` seconds of game time from now.
    void PlayTPDelayed(float delay);

    static void Describe(engine::TypeBuilder<RovadSFXController>& t);

private:
    // Stops `sfx`, sets element `index` of clips and plays it.
    void PlayClipOf(int index);
    // Stops `sfx2`, sets `clip` and plays it.
    void PlayOnSecond(const engine::AssetRef<engine::AudioClip>& clip);
    engine::Routine PlayLater(float delay);

    OnceWarnings warnings_;
};

}  // namespace game
