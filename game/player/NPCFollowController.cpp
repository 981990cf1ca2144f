/*
 * Each free frame measures the x distance to the followed transform, lets Choose turn it into one
 * of three flags and a speed, moves by that speed and copies the flags to the animator. The flags
 * and CurrentSpeed persist between frames, and Choose relies on this to keep an earlier choice.
 * CloseIn and outside scripts change the same fields, so their choice lasts until the distance
 * reaches a band that overrides it.
 */
#include "game/player/NPCFollowController.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/PlayAsNPCController.h"
#include "game/player/PlayerController.h"

namespace game {

void NPCFollowController::OnCreated() {
    // Recorded before the early return, because OnFrame needs it for facing even when another
    // object supplies the player.
    localSacleX = transform().localScale().x;
    if (!setPlayerFromStart) return;
    if (auto* hero = engine::FindFirst<PlayerController>()) {
        player = &hero->transform();
        return;
    }
    // The companion's template carries her played controller too (switched
    // off in a follower): a follower never follows itself.
    for (PlayAsNPCController* companion : engine::FindAll<PlayAsNPCController>()) {
        if (&companion->gameObject() == &gameObject()) continue;
        player = &companion->transform();
        return;
    }
}

void NPCFollowController::OnFrame() {
    // Returning this early also leaves the rope as it is, so a cutscene can show it, and keeps the
    // animator bools as last written.
    if (isOnEvent) return;
    if (engine::GameObject* rope = ropes.get()) rope->SetActive(false);
    const engine::Transform* followed = player.get();
    if (!followed) {
        if (!warnedNoPlayer_) {
            engine::Log::Warning(gameObject().name, ": NPCFollowController follows nobody (no player); it stands");
            warnedNoPlayer_ = true;
        }
        // Written every frame without a target, so a follower that loses its player while moving
        // stops instead of keeping its old speed.
        idle = true;
        walk = run = false;
        CurrentSpeed = 0;
    } else {
        const float targetX = followed->position().x;
        engine::Vector3 at = transform().position();
        // Chosen before the move, so this frame's step already uses the new speed.
        Choose(std::fabs(targetX - at.x));
        // A target at exactly the same x counts as not ahead, so the follower faces left. Facing
        // is updated while standing too.
        const bool ahead = targetX > at.x;
        engine::Vector3 scale = transform().localScale();
        scale.x = ahead ? localSacleX : -localSacleX;
        transform().SetLocalScale(scale);
        at.x += (ahead ? 1.0f : -1.0f) * CurrentSpeed * engine::Time::deltaTime();
        transform().SetPosition(at);
    }
    SetAnimationParameters();
}

// Distances that match no inner test change nothing, which gives the hysteresis. With WalkDistance
// 2, RunDistance 5, distanceThresholdWalk 3 and distanceThresholdIdle 1, running starts at 6; at
// 5.5 a runner keeps running and a walker keeps walking; at 4 both walk; at 2.5 or 1.5 the last
// choice stands; at 1 the follower stops.
void NPCFollowController::Choose(float d) {
    if (d >= RunDistance) {
        if (d >= RunDistance + distanceThresholdIdle) {
            idle = walk = false;
            run = true;
            CurrentSpeed = RunSpeed;
        }
    } else if (d >= WalkDistance) {
        if (d >= distanceThresholdWalk) Walk();
    } else if (d <= distanceThresholdIdle) {
        walk = run = false;
        idle = true;
        CurrentSpeed = 0;
    }
}

void NPCFollowController::Walk() {
    idle = run = false;
    walk = true;
    CurrentSpeed = WalkSpeed;
}

// Relies on Choose leaving the flags alone between the two bands: with a stopping distance of 1
// and a walking distance of 2, a follower standing at 1.5 is set walking here and goes on until
// Choose sees 1 or less.
void NPCFollowController::CloseIn() {
    if (isOnEvent || walk || run || GetDistance() <= distanceThresholdIdle) return;
    Walk();
}

float NPCFollowController::GetDistance() const {
    const engine::Transform* followed = player.get();
    // For CloseIn, the 0 of a missing target reads as already within reach, given a stopping
    // distance of 0 or more.
    return followed ? std::fabs(followed->position().x - transform().position().x) : 0.0f;
}

NPCFollowController* NPCFollowController::FindInScene() {
    for (NPCFollowController* follower : engine::FindAll<NPCFollowController>()) {
        const auto* played = follower->gameObject().GetComponent<PlayAsNPCController>();
        // The follow component's own enabled state is not tested; what counts is that the played
        // controller beside it is absent or switched off.
        if (!played || !played->enabled()) return follower;
    }
    return nullptr;
}

// The stored scale may be negative, so callers get the size without a facing.
float NPCFollowController::GetLocalScaleX() const { return std::fabs(localSacleX); }

void NPCFollowController::SetAnimBool(const char* name, bool value) {
    // The animator is looked up on each call; on an object without one the write is dropped.
    if (auto* a = gameObject().GetComponent<engine::Animator>()) a->SetBool(name, value);
}

void NPCFollowController::SetAnimationParameters() {
    SetAnimBool("Idle", idle);
    SetAnimBool("Walk", walk);
    SetAnimBool("Run", run);
}

// Movement is not stopped here: isOnEvent, the flags and the speed stay as they are.
void NPCFollowController::Death() {
    if (engine::GameObject* blood = bloods.get()) blood->SetActive(true);
    SetAnimBool("Death", true);
}

// The hanging bools must be lowered here because SetAnimationParameters never writes them.
// Clearing isOnEvent hands "Idle" back to OnFrame, which overwrites it from the flags on its next
// run.
void NPCFollowController::Saved() {
    SetAnimBool("Hang_Idle", false);
    SetAnimBool("Hang_Scared", false);
    SetAnimBool("Idle", true);
    isOnEvent = false;
}

void NPCFollowController::PlaySFX(int index) {
    if (clips.empty()) return;
    // Checked before the random pick, so a bad index plays nothing, not even the last clip. The
    // sign test comes first because the cast would turn a negative index into a huge one.
    if (index < 0 || static_cast<std::size_t>(index) >= clips.size()) {
        engine::Log::Warning(gameObject().name, ": no follower sound ", index, " (", clips.size(), " clips)");
        return;
    }
    engine::AudioClip* clip = clips[static_cast<std::size_t>(index)].get();
    // With four clips, index 1 gives clip 1 or clip 3 at even odds, while index 3 gives clip 3
    // either way.
    if (engine::Random::value() < 0.5f) clip = clips.back().get();
    engine::AudioSource* source = audioSource.get();
    if (!source) {
        engine::Log::Warning(gameObject().name, ": no audio source for the follower's sounds");
        return;
    }
    source->clip = clip;
    source->Play();
}

void NPCFollowController::Describe(engine::TypeBuilder<NPCFollowController>& t) {
    t.Base<engine::Component>();
    using F = NPCFollowController;
    t.Field("WalkDistance", &F::WalkDistance);
    t.Field("RunDistance", &F::RunDistance);
    t.Field("WalkSpeed", &F::WalkSpeed);
    t.Field("RunSpeed", &F::RunSpeed);
    t.Field("distanceThresholdWalk", &F::distanceThresholdWalk);
    t.Field("distanceThresholdIdle", &F::distanceThresholdIdle);
    t.Field("CurrentSpeed", &F::CurrentSpeed);
    t.Field("isOnEvent", &F::isOnEvent);
    t.Field("player", &F::player);
    t.Field("idle", &F::idle);
    t.Field("walk", &F::walk);
    t.Field("run", &F::run);
    t.Field("bloods", &F::bloods);
    t.Field("ropes", &F::ropes);
    t.Field("setPlayerFromStart", &F::setPlayerFromStart);
    t.Field("clips", &F::clips);
    t.Field("audioSource", &F::audioSource);
    t.Field("localSacleX", &F::localSacleX);
    t.Method("SetAnimationParameters", &F::SetAnimationParameters);
    t.Method("Death", &F::Death);
    t.Method("Saved", &F::Saved);
    t.Method("PlaySFX", &F::PlaySFX);
    t.Method("SetLocalScaleX", &F::SetLocalScaleX);
}

}  // namespace game
