/*
 * Drives the body between two patrol ends, watches for the hero and picks the sounds. Patrol swaps
 * ends on arrival and now and then lets CheckStop begin a LookBack, during which the flag next
 * holds the patrol still. A sighting from either routine goes through TargetSighted, which stops
 * both and sends the body on an aggressive chase. OnFrame ends that chase near a stop boundary;
 * GiveUp then sends him back to patrolTo, where PatrolArea starts patrol and sounds afresh.
 */
#include "game/combat/RiduPatrolController.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/task/Routine.h"
#include "game/combat/RiduController.h"
#include "game/player/PlayerController.h"

namespace game {
namespace {

using Status = RiduController::RiduStatus;

// How near a stop boundary's x he must come to give a chase up, world units.
constexpr float kStopBoundaryReach = 1.0f;
// Silence between two screams, seconds.
constexpr float kScreamGap = 0.5f;

// The distance and side tests here use x alone, so a hero high above him counts as near when their
// x values are close.
float X(const engine::Transform& t) { return t.position().x; }

}  // namespace

// ---- Hooks ----

void RiduPatrolController::OnCreated() {
    ridu = gameObject().GetComponent<RiduController>();
    if (RiduController* body = ridu.get()) {
        body->target = patrolTo;
        body->FaceTarget();
    } else {
        warnings_.Warn("ridu", "RiduPatrolController on ", gameObject().name, ": no RiduController beside it");
    }
    audioSource = gameObject().GetComponent<engine::AudioSource>();
}

void RiduPatrolController::OnFrame() {
    // Tested only during a chase, so an ordinary patrol may pass a boundary without turning back.
    if (targetSighted && HasReachedStopBoundary()) GiveUp();
}

void RiduPatrolController::OnDisable() { Stop(sound_); }

void RiduPatrolController::Stop(engine::RoutineHandle& handle) {
    StopRoutine(handle);
    handle = {};
}

// ---- Operations ----

void RiduPatrolController::PatrolArea() {
    if (!patrolFrom || !patrolTo) {
        warnings_.Warn("ends", "RiduPatrolController on ", gameObject().name, ": patrolFrom or patrolTo is missing");
        return;
    }
    // Old routines go first: two patrols would both swap the target, and two sound routines would
    // both restart the sources.
    Stop(patrol_);
    Stop(sound_);
    patrol_ = StartRoutine(Patrol());
    sound_ = StartRoutine(SoundRoutine());
}

void RiduPatrolController::StopPatrol() { Stop(patrol_); }

void RiduPatrolController::StopSFX() {
    if (engine::AudioSource* source = audioSource.get()) source->Stop();
    Stop(sound_);
}

// ---- Tests ----

bool RiduPatrolController::IsWalking() const {
    const RiduController* body = ridu.get();
    return body && (body->riduStatus == Status::crouch_walk || body->riduStatus == Status::crouch_walk_angry);
}

bool RiduPatrolController::HasReachedTarget(const engine::Transform* goal) const {
    const RiduController* body = ridu.get();
    if (!body || !goal) return false;
    // The tolerance is one frame's crawl: at speed 1 and 0.02 s, x 9.99 counts as having reached
    // 10. A smaller fixed one could be stepped over.
    return std::fabs(X(body->transform()) - X(*goal)) <= body->crouchWalkSpeed * engine::Time::deltaTime();
}

bool RiduPatrolController::HasReachedStopBoundary() const {
    const RiduController* body = ridu.get();
    if (!body) return false;
    for (const engine::Ref<engine::Transform>& boundary : stopBoundary)
        if (boundary && std::fabs(X(*boundary) - X(body->transform())) <= kStopBoundaryReach) return true;
    return false;
}

bool RiduPatrolController::IsRiduFacingZedid() const {
    const RiduController* body = ridu.get();
    const PlayerController* hero = zedid.get();
    if (!body || !hero) return false;
    const float riduX = X(body->transform());
    const float heroX = X(hero->transform());
    const float scaleX = body->transform().localScale().x;
    return (riduX < heroX && scaleX > 0) || (riduX > heroX && scaleX < 0);
}

bool RiduPatrolController::CheckForTargetSighting() {
    if (hasSeenTarget) return false;
    const PlayerController* hero = zedid.get();
    const RiduController* body = ridu.get();
    if (!hero) {
        warnings_.Warn("zedid", "RiduPatrolController on ", gameObject().name, ": no hero (zedid) to watch for");
        return false;
    }
    if (!body) return false;
    if (std::fabs(X(hero->transform()) - X(body->transform())) > patrolFieldOfViewDistance) return false;
    const bool facing = IsRiduFacingZedid();
    const PlayerStatus status = hero->_PlayerStatus;
    // Within range, running is noticed from behind as well, walking only in front of him, and in
    // any other status the hero passes unnoticed. At equal x he counts as not facing, so a run is
    // heard but a walk isn't seen.
    const bool heard = status == PlayerStatus::run && !facing;
    const bool seen = (status == PlayerStatus::walk || status == PlayerStatus::run) && facing;
    if (!heard && !seen) return false;
    // Set before the chase begins, so that no later check begins it again. A true result means
    // TargetSighted has stopped the patrol and look-back routines, one of which may be the caller,
    // so the caller must return at once.
    hasSeenTarget = true;
    TargetSighted();
    return true;
}

void RiduPatrolController::TargetSighted() {
    PlayerController* hero = zedid.get();
    RiduController* body = ridu.get();
    if (!hero || !body) return;
    target = &hero->transform();
    Stop(stop_);
    Stop(patrol_);
    // This clears the walking bools, so it has to come before Chase; afterwards it would undo the
    // aggressive one.
    body->StopFollowing();
    body->crouchWalkSpeed = aggressiveCrawlSpeed;
    body->Chase(&hero->transform(), true);
    targetSighted = true;
    // A look-back stopped above can no longer set this, and the next patrol would keep waiting for
    // it.
    next = true;
}

void RiduPatrolController::CheckForStop() {
    // Patrol calls this once a frame outside a stop: with an interval of 3 and frames of 0.02 s, a
    // check comes after about 150 frames. The timer restarts whether or not he stops.
    if (timer >= stopInterval) {
        CheckStop();
        timer = 0;
    } else {
        timer += engine::Time::deltaTime();
    }
}

void RiduPatrolController::CheckStop() {
    if (!IsWalking() || hasSeenTarget) return;
    // A draw below stopChance stops him: with 0.25, a draw of 0.1 does and one of 0.25 doesn't.
    if (engine::Random::value() >= stopChance) return;
    // Cleared before LookBack starts, because LookBack or a sighting sets it again.
    next = false;
    if (RiduController* body = ridu.get()) body->StopFollowing();
    stop_ = StartRoutine(LookBack());
}

void RiduPatrolController::GiveUp() {
    // With both flags cleared the hero can be noticed again, but no routine looks for him until
    // the retreat ends and PatrolArea starts.
    targetSighted = false;
    hasSeenTarget = false;
    target = nullptr;
    Stop(patrol_);
    StopSFX();
    if (RiduController* body = ridu.get()) body->StopFollowing();
    StartRoutine(RetreatRoutine());
}

// ---- Routines ----

engine::Routine RiduPatrolController::Patrol() {
    co_await engine::NextFrame();
    target = patrolTo;
    if (RiduController* body = ridu.get()) body->Chase(patrolTo.get());
    if (!hasSeenTarget && CheckForTargetSighting()) co_return;
    for (;;) {
        if (!next) {
            // A stop is under way; it watches for the hero itself.
            co_await engine::NextFrame();
            continue;
        }
        RiduController* body = ridu.get();
        // On arrival only the target changes; the walking bool is still set, so no new Chase is
        // needed. While he isn't walking, standing near an end doesn't count as arriving.
        if (body && IsWalking() && !hasSeenTarget && HasReachedTarget(target.get())) {
            target = target.get() == patrolTo.get() ? patrolFrom : patrolTo;
            body->target = target;
            body->FaceTarget();
        }
        if (!hasSeenTarget) CheckForStop();
        co_await engine::NextFrame();
        if (!hasSeenTarget && CheckForTargetSighting()) co_return;
    }
}

// With delays of 1 and 2 s he stands for 1 s, turns, turns back at 3 s and crawls on to the same
// end. A delay of 0 skips its loop and with it that loop's watch for the hero.
engine::Routine RiduPatrolController::LookBack() {
    // A sighting stops this routine (TargetSighted) and begins the chase.
    for (float elapsed = 0; elapsed < changeFaceStartDelay;) {
        if (CheckForTargetSighting()) co_return;
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    if (RiduController* body = ridu.get()) body->FlipFace();
    for (float elapsed = 0; elapsed < changeFaceBetweenDelay;) {
        if (CheckForTargetSighting()) co_return;
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    next = true;
    if (RiduController* body = ridu.get()) {
        body->FlipFace();
        body->Chase(target.get());
    }
}

engine::Routine RiduPatrolController::RetreatRoutine() {
    if (RiduController* body = ridu.get()) {
        body->target = patrolTo;
        body->FaceTarget();
        body->Chase(patrolTo.get());
    }
    // Ends on arrival, or with the object: he always crawls toward patrolTo.
    while (!HasReachedTarget(patrolTo.get())) co_await engine::NextFrame();
    PatrolArea();
}

int RiduPatrolController::PickClip(const ClipList& clips, int previous, const char* list) {
    if (clips.empty()) {
        warnings_.Warn(list, "RiduPatrolController on ", gameObject().name, ": no ", list, " to play");
        return -1;
    }
    const int count = static_cast<int>(clips.size());
    int pick = engine::Random::RangeI(0, count);
    // A repeat moves on by one and wraps: with 3 clips, picking 2 after 2 gives 0. A single clip
    // still repeats, and a previous of -1 matches nothing.
    if (pick == previous) pick = (pick + 1) % count;
    return pick;
}

// Runs two separate countdowns of the seconds left: screams play only during a chase, while the
// music changes tracks whether he chases or not.
engine::Routine RiduPatrolController::SoundRoutine() {
    float screamTimer = 0;
    float trackTimer = 0;
    int previousScream = -1;
    int previousTrack = -1;
    for (;;) {
        const float dt = engine::Time::deltaTime();
        engine::AudioSource* source = audioSource.get();
        if (targetSighted && source) {
            if (screamTimer <= 0) {
                source->loop = false;
                const int pick = PickClip(screams, previousScream, "screams");
                if (pick >= 0) {
                    previousScream = pick;
                    const engine::AudioClip* clip = screams[static_cast<std::size_t>(pick)].get();
                    source->clip = screams[static_cast<std::size_t>(pick)];
                    source->Stop();
                    source->Play();
                    // A clip of 2 s puts the next scream 2.5 s away. An empty entry counts as 0 s,
                    // leaving just the gap.
                    screamTimer = (clip ? clip->length() : 0) + kScreamGap;
                }
            } else {
                screamTimer -= dt;
            }
        } else if (!targetSighted && source && !source->isPlaying()) {
            // Reached only when the source is silent, so the loop isn't restarted each frame. The
            // first scream of a chase cuts it off and turns looping off.
            source->loop = true;
            source->clip = patrolIde;
            source->Play();
        }
        if (engine::AudioSource* music = bgm.get()) {
            if (trackTimer <= 0) {
                const int pick = PickClip(bgms, previousTrack, "bgms");
                if (pick >= 0) {
                    previousTrack = pick;
                    const engine::AudioClip* clip = bgms[static_cast<std::size_t>(pick)].get();
                    music->clip = bgms[static_cast<std::size_t>(pick)];
                    music->Play();
                    trackTimer = clip ? clip->length() : 0;
                }
            } else {
                trackTimer -= dt;
            }
        }
        co_await engine::NextFrame();
    }
}

// ---- Description ----

void RiduPatrolController::Describe(engine::TypeBuilder<RiduPatrolController>& t) {
    using P = RiduPatrolController;
    t.Base<engine::Component>();
    t.Field("spawnLocation", &P::spawnLocation);
    t.Field("patrolFrom", &P::patrolFrom);
    t.Field("patrolTo", &P::patrolTo);
    t.Field("patrolFieldOfViewDistance", &P::patrolFieldOfViewDistance);
    t.Field("stopBoundary", &P::stopBoundary);
    t.Field("stopChance", &P::stopChance);
    t.Field("stopInterval", &P::stopInterval);
    t.Field("aggressiveCrawlSpeed", &P::aggressiveCrawlSpeed);
    t.Field("changeFaceStartDelay", &P::changeFaceStartDelay);
    t.Field("changeFaceBetweenDelay", &P::changeFaceBetweenDelay);
    t.Field("target", &P::target);
    t.Field("hasSeenTarget", &P::hasSeenTarget);
    t.Field("zedid", &P::zedid);
    t.Field("patrolIde", &P::patrolIde);
    t.Field("screams", &P::screams);
    t.Field("bgms", &P::bgms);
    t.Field("bgm", &P::bgm);
    t.Field("ridu", &P::ridu);
    t.Field("targetSighted", &P::targetSighted);
    t.Field("next", &P::next);
    t.Field("timer", &P::timer);
    t.Field("audioSource", &P::audioSource);

    t.Method("PatrolArea", &P::PatrolArea);
    t.Method("StopPatrol", &P::StopPatrol);
    t.Method("StopSFX", &P::StopSFX);
}

}  // namespace game
