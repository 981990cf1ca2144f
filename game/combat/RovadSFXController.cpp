/*
 * Plays the boss's sounds on three separate sources, so a step, a hit and the music can sound
 * together, while two sounds on the same source replace each other. Most calls choose a clip and
 * start it at once; the delayed teleport prepares its source first and leaves the start to a
 * routine. A missing source or clip gives a warning and no sound.
 */
#include "game/combat/RovadSFXController.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/task/Routine.h"
#include "game/combat/ClipList.h"

namespace game {

void RovadSFXController::PlayClipOf(int index) {
    // A false result covers both a missing source and an index without a clip. The index is part
    // of the warning's key, so clip 2 and clip 5 are reported separately.
    if (!PlayFromList(sfx.get(), clips, index))
        warnings_.Warn("clip " + std::to_string(index), "RovadSFXController on ", gameObject().name,
                       ": no sfx source or no clip ", index, " in clips");
}

void RovadSFXController::PlayWalk() {
    engine::AudioSource* source = sfx.get();
    if (!source || walkClips.empty()) {
        warnings_.Warn("walk", "RovadSFXController on ", gameObject().name, ": no sfx source or no walkClips");
        return;
    }
    // The upper bound passed is the size, so this relies on RangeI leaving it out: with three
    // clips the draw must give 0, 1 or 2. The empty check above keeps the range from being empty.
    source->clip = walkClips[static_cast<std::size_t>(engine::Random::RangeI(0, static_cast<int>(walkClips.size())))];
    source->Play();
}

void RovadSFXController::PlayChase() {
    // Unlike the other sounds, no clip is assigned: the source plays the one it already holds.
    if (engine::AudioSource* source = music.get()) source->Play();
    else warnings_.Warn("music", "RovadSFXController on ", gameObject().name, ": no music source");
}

void RovadSFXController::PlayOnSecond(const engine::AssetRef<engine::AudioClip>& clip) {
    engine::AudioSource* source = sfx2.get();
    if (!source) {
        warnings_.Warn("sfx2", "RovadSFXController on ", gameObject().name, ": no sfx2 source");
        return;
    }
    // Whatever sfx2 was playing is cut off, so the latest of the falls, stuns, hits and teleports
    // wins.
    source->Stop();
    source->clip = clip;
    source->Play();
}

void RovadSFXController::PlayTPDelayed(float delay) {
    engine::AudioSource* source = sfx2.get();
    if (!source) {
        warnings_.Warn("sfx2", "RovadSFXController on ", gameObject().name, ": no sfx2 source");
        return;
    }
    // The old sound stops and the clip is set now; only Play waits. The routine therefore starts
    // whatever clip sfx2 holds when the delay ends.
    source->Stop();
    source->clip = teleport;
    StartRoutine(PlayLater(delay));
}

engine::Routine RovadSFXController::PlayLater(float delay) {
    co_await engine::WaitSeconds(delay);
    // The source is fetched again after the wait because the reference may have gone empty in the
    // meantime.
    if (engine::AudioSource* source = sfx2.get()) source->Play();
}

void RovadSFXController::Describe(engine::TypeBuilder<RovadSFXController>& t) {
    using S = RovadSFXController;
    t.Base<engine::Component>();
    t.Field("clips", &S::clips);
    t.Field("walkClips", &S::walkClips);
    t.Field("sfx", &S::sfx);
    t.Field("sfx2", &S::sfx2);
    t.Field("music", &S::music);
    t.Field("teleport", &S::teleport);
    t.Field("fall", &S::fall);
    t.Field("stun", &S::stun);
    t.Field("knifeHitGround", &S::knifeHitGround);
    t.Field("knifeHitCeiling", &S::knifeHitCeiling);
    t.Field("headHit", &S::headHit);
    t.Field("bodyHit", &S::bodyHit);
    t.Field("arrowHitShock", &S::arrowHitShock);

    // These strings are the names reflection knows the methods by, so they must stay in step with
    // whatever calls them by name. The private helpers are not registered.
    t.Method("Stab1", &S::Stab1);
    t.Method("Stab2", &S::Stab2);
    t.Method("Stab3", &S::Stab3);
    t.Method("Stab4", &S::Stab4);
    t.Method("Stab5", &S::Stab5);
    t.Method("Hit_Ladder", &S::Hit_Ladder);
    t.Method("PlayWalk", &S::PlayWalk);
    t.Method("PlayChase", &S::PlayChase);
    t.Method("PlayTP", &S::PlayTP);
    t.Method("PlayRovadFall", &S::PlayRovadFall);
    t.Method("PlayRovadStun", &S::PlayRovadStun);
    t.Method("PlayRovadKnifeHitGround", &S::PlayRovadKnifeHitGround);
    t.Method("PlayRovadKnifeHitCeiling", &S::PlayRovadKnifeHitCeiling);
    t.Method("PlayRovadHeadHit", &S::PlayRovadHeadHit);
    t.Method("PlayRovadBodyHit", &S::PlayRovadBodyHit);
    t.Method("PlayArrowHitShock", &S::PlayArrowHitShock);
    t.Method("PlayTPDelayed", &S::PlayTPDelayed);
}

}  // namespace game
