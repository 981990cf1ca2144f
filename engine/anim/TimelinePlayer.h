#pragma once

#include <string>
#include <vector>

#include "engine/anim/TimelineAsset.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Scene;

// Ties a track of the player's timeline, by name, to a scene object: the
// object switched by an activation track, the object whose sound source an
// audio track plays, whose animator an animation track drives, or whose
// components receive a signal track's calls.
struct TimelineBinding {
    // The track's authored name.
    std::string track;
    // The object the track acts on.
    Ref<GameObject> target;
    static void Describe(TypeBuilder<TimelineBinding>& t);
};

// Whether a player is running its timeline.
enum class TimelineState { Stopped, Playing };

// Plays a timeline on game time, advanced by the animation module after
// the animators (frame step 8). Cues (audio, animation, signals) happen
// exactly once each per play, in time order, also when one frame passes
// several; activation tracks follow the time and are put back as they were
// when the player stops. It stops by itself at the timeline's end.
class TimelinePlayer : public Component {
public:
    // The timeline played.
    AssetRef<TimelineAsset> timeline;
    // Plays from the start each time the component is enabled; disabling always stops.
    bool playOnEnable = true;
    // The objects of the timeline's tracks, by track name.
    std::vector<TimelineBinding> bindings;

    // Starts from the beginning when stopped; nothing while playing.
    void Play();
    // Stops, puts the activation tracks' objects back as they were, time 0.
    void Stop();
    // Seconds since the start of this play.
    double time() const { return time_; }
    TimelineState state() const { return playing_ ? TimelineState::Playing : TimelineState::Stopped; }

    // Advances by `deltaTime` seconds of game time (the animation module calls this).
    void Advance(float deltaTime);
    // `scene` is about to be unloaded: a player in it stops now, while every
    // object still stands, and a player elsewhere forgets the objects of it
    // it would have put back (the animation module calls this).
    void SceneUnloading(const Scene& scene);

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<TimelinePlayer>& t);

private:
    GameObject* Bound(int track);
    void WarnOnce(const std::string& key, const std::string& message);
    void ApplyActivation();
    void Perform(const TimelineTrack& track, int trackIndex, const TimelineCue& cue);

    const TimelineAsset* playing_ = nullptr;  // the timeline of this play; null when stopped
    double time_ = 0;
    std::size_t nextCue_ = 0;  // index in cueOrder of the first cue not yet done
    unsigned serial_ = 0;      // bumped by Play and Stop, so a cue that restarts the player ends the step
    // Activation tracks' objects and their active switch before the play.
    std::vector<std::pair<ObjectId, bool>> restore_;
    std::vector<std::string> warned_;
};

}  // namespace engine
