#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// Makes a character (the companion in the hero's scenes) walk after
// another: it keeps within a band of distances along x to the followed
// transform, choosing to stand, walk or run with hysteresis (a choice
// stands until the distance leaves its band by the margin), faces and moves
// toward it, and drives the animator bools "Idle", "Walk" and "Run". Story
// scripts freeze it for cutscenes (`isOnEvent`), write its choice directly
// and call its death, rescue and sound operations.
class NPCFollowController : public engine::Component {
public:
    // Below it the follower may stop, world units.
    float WalkDistance = 0;
    // From it the follower may run, world units.
    float RunDistance = 0;
    // Speeds, world units per second.
    float WalkSpeed = 0;
    float RunSpeed = 0;
    // Least distance at which walking starts, world units.
    float distanceThresholdWalk = 0;
    // Stopping distance, and the margin beyond RunDistance before running
    // starts, world units; the elevator puts the follower this far to the
    // hero's right.
    float distanceThresholdIdle = 0;
    // Speed of the current movement; 0 when standing.
    float CurrentSpeed = 0;
    // Cutscene lock: neither moves nor updates the animator while set.
    bool isOnEvent = false;
    // The transform followed.
    engine::Ref<engine::Transform> player;
    // The wanted animation, written to "Idle", "Walk" and "Run" each frame.
    bool idle = false;
    bool walk = false;
    bool run = false;
    // Shown at death.
    engine::Ref<engine::GameObject> bloods;
    // A rope prop, hidden every frame while the follower is free.
    engine::Ref<engine::GameObject> ropes;
    // Find the character to follow when created.
    bool setPlayerFromStart = true;
    // Follower sounds, and the source that plays them.
    std::vector<engine::AssetRef<engine::AudioClip>> clips;
    engine::Ref<engine::AudioSource> audioSource;
    // Its x scale when created: the facing-right scale (story scripts may set it).
    float localSacleX = 0;

    // The scene's follower, or null. The played companion carries a
    // switched-off follow component of her own (one prefab serves both):
    // she is not a follower.
    static NPCFollowController* FindInScene();

    // |followed x - own x|; 0 without a followed transform.
    float GetDistance() const;
    // Standing between her stopping and walking distances she would stay
    // where she is; this sets her walking, and her own steps bring her within
    // her stopping distance and stop her there. Nothing while on an event,
    // already moving or already within reach.
    void CloseIn();
    float GetLocalScaleX() const;
    void SetLocalScaleX(float value) { localSacleX = value; }
    // Writes idle, walk and run to the animator's bools.
    void SetAnimationParameters();
    // Shows `bloods` and raises "Death".
    void Death();
    // Out of the hanging poses, standing, free again.
    void Saved();
    // Plays clip `index`, or by an even chance the last clip instead.
    void PlaySFX(int index);

    void OnCreated() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<NPCFollowController>& t);

private:
    // The band choice for a distance `d`.
    void Choose(float d);
    // Walk only, at WalkSpeed.
    void Walk();
    void SetAnimBool(const char* name, bool value);

    bool warnedNoPlayer_ = false;
};

}  // namespace game
