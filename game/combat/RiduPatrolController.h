#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/RoutineHandle.h"
#include "game/combat/ClipList.h"
#include "game/core/OnceWarnings.h"

namespace engine {
class AudioClip;
class AudioSource;
class Routine;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PlayerController;
class RiduController;

// Ridu's patrol brain, beside his body (RiduController, with canPatrol).
// Once PatrolArea is called he crawls between two markers, now and then
// stops to look behind him and back, hears the hero running behind him and
// sees him walking or running in front of him within a set distance, then
// crawls after him faster; at a stop boundary he gives up and crawls back
// to patrol again. The catch itself is the body's. A sound routine plays
// his idle loop or his screams, and background tracks.
class RiduPatrolController : public engine::Component {
public:
    // ---- Authored tuning and state, in the authored order ----

    // Kept for authored data; no operation reads it.
    engine::Ref<engine::Transform> spawnLocation;
    // The two ends of the patrol; patrolTo is the first goal and the retreat point.
    engine::Ref<engine::Transform> patrolFrom;
    engine::Ref<engine::Transform> patrolTo;
    // Horizontal reach of his hearing and sight, world units.
    float patrolFieldOfViewDistance = 5;
    // x positions at which he gives a chase up (within 1.0).
    std::vector<engine::Ref<engine::Transform>> stopBoundary;
    // Chance, 0..1, of a stop at each stop check.
    float stopChance = 0;
    // Seconds of walking between two stop checks.
    float stopInterval = 3;
    // Crawl speed once he has noticed the hero, world units per second; kept from then on.
    float aggressiveCrawlSpeed = 2;
    // Seconds he waits before looking back, and seconds he looks back.
    float changeFaceStartDelay = 1;
    float changeFaceBetweenDelay = 1;
    // His current goal: a patrol end or the hero.
    engine::Ref<engine::Transform> target;
    // He has noticed the hero; no more checks until the chase is given up.
    bool hasSeenTarget = false;
    // The hero whose status and position he tests.
    engine::Ref<PlayerController> zedid;
    // Idle loop while not chasing; screams while chasing; background tracks on bgm.
    engine::AssetRef<engine::AudioClip> patrolIde;
    ClipList screams;
    ClipList bgms;
    engine::Ref<engine::AudioSource> bgm;
    // The body on the same object, fetched when created.
    engine::Ref<RiduController> ridu;
    // A chase is under way.
    bool targetSighted = false;
    // Patrol moves and checks run; false during a stop.
    bool next = true;
    // Seconds walked since the last stop check.
    float timer = 0;
    // The sound source on the same object (idle loop and screams).
    engine::Ref<engine::AudioSource> audioSource;

    // ---- Operations ----

    // Starts the patrol and the sound routine. Copies already running are
    // stopped first, so a second call never doubles his checks or sounds.
    void PatrolArea();
    // Stops the patrol routine.
    void StopPatrol();
    // Stops the sound source and the sound routine.
    void StopSFX();

    // ---- Tests the routines make ----

    // Ridu's status is a crouching walk (plain or angry).
    bool IsWalking() const;
    // Ridu is within one frame's crawl of the target's x.
    bool HasReachedTarget(const engine::Transform* goal) const;
    // Ridu is within 1.0 of a stop boundary's x.
    bool HasReachedStopBoundary() const;
    // Ridu faces the hero: left of him with a positive x scale, or right of
    // him with a negative one; never at equal x.
    bool IsRiduFacingZedid() const;
    // Hearing and sight; true, and the chase begun, when the hero is noticed.
    bool CheckForTargetSighting();
    void TargetSighted();
    void CheckForStop();
    void CheckStop();

    // ---- Routines ----

    engine::Routine Patrol();
    engine::Routine LookBack();
    engine::Routine RetreatRoutine();
    engine::Routine SoundRoutine();

    // ---- Hooks ----

    void OnCreated() override;
    void OnFrame() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<RiduPatrolController>& t);

private:
    // A draw from `clips` that never repeats `previous` (-1 for none); -1,
    // warned once, when the list is empty.
    int PickClip(const ClipList& clips, int previous, const char* list);
    void GiveUp();
    void Stop(engine::RoutineHandle& handle);

    engine::RoutineHandle stop_;
    engine::RoutineHandle patrol_;
    engine::RoutineHandle sound_;
    OnceWarnings warnings_;
};

}  // namespace game
