/*
 * Plays a timeline on scene objects: Play records the active states that activation tracks may
 * change, Advance moves the clock, applies intervals and performs due cues, and Stop puts the
 * recorded states back. Switching an object or performing a cue can run code that calls back into
 * this player. Play and Stop therefore change serial_, and the loops in Advance and
 * ApplyActivation give up when it differs from the value they began with. playing_ is null while
 * stopped, and Bound needs it set.
 */
#include "engine/anim/TimelinePlayer.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/ByName.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void TimelineBinding::Describe(TypeBuilder<TimelineBinding>& t) {
    t.Field("track", &TimelineBinding::track);
    t.Field("target", &TimelineBinding::target);
}

void TimelinePlayer::Describe(TypeBuilder<TimelinePlayer>& t) {
    t.Base<Component>();
    t.Field("timeline", &TimelinePlayer::timeline);
    t.Field("playOnEnable", &TimelinePlayer::playOnEnable);
    t.Field("bindings", &TimelinePlayer::bindings);
    t.Method("Play", &TimelinePlayer::Play);
    t.Method("Stop", &TimelinePlayer::Stop);
}

void TimelinePlayer::OnEnable() {
    if (playOnEnable) Play();
}

void TimelinePlayer::OnDisable() { Stop(); }

// Neither Play nor Stop empties warned_, so replaying does not repeat a message. The prefixes in
// the keys keep different problems with the same track apart.
void TimelinePlayer::WarnOnce(const std::string& key, const std::string& message) {
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
    warned_.push_back(key);
    Log::Warning("TimelinePlayer on ", gameObject().name, ": ", message);
}

GameObject* TimelinePlayer::Bound(int track) {
    const std::string& name = playing_->tracks[static_cast<std::size_t>(track)].name;
    for (const TimelineBinding& b : bindings)
        if (b.track == name) {
            // The first binding with the track's name decides: if its object is gone, later
            // bindings of the same name are not tried.
            if (GameObject* o = b.target.get()) return o;
            WarnOnce("gone:" + name, "the object bound to track \"" + name + "\" is gone");
            return nullptr;
        }
    WarnOnce("unbound:" + name, "track \"" + name + "\" is not bound to an object");
    return nullptr;
}

void TimelinePlayer::Play() {
    // A call during playback changes nothing; restarting takes a Stop first.
    if (playing_) return;
    if (!timeline) {
        WarnOnce("timeline", "Play ignored: no timeline");
        return;
    }
    // The run works from playing_, so assigning another asset to `timeline` takes effect at the
    // next Play.
    playing_ = timeline.get();
    for (const TimelineBinding& b : bindings)
        if (playing_->FindTrack(b.track) < 0)
            WarnOnce("track:" + b.track, "the timeline has no track \"" + b.track + "\" to bind");
    time_ = 0;
    nextCue_ = 0;
    ++serial_;
    restore_.clear();
    // Active states are noted before the first Advance switches anything. Tracks still unbound
    // here get no entry, so Stop will not restore their objects.
    for (std::size_t t = 0; t < playing_->tracks.size(); ++t)
        if (playing_->tracks[t].kind == TimelineTrackKind::Activation)
            if (GameObject* o = Bound(static_cast<int>(t))) restore_.emplace_back(o->objectId(), o->activeSelf());
}

void TimelinePlayer::Stop() {
    if (!playing_) return;
    playing_ = nullptr;
    time_ = 0;
    nextCue_ = 0;
    ++serial_;
    // The list is moved to a local because SetActive can run hooks that call Play, which refills
    // restore_ during the loop. With playing_ already null, a nested Stop, for example from
    // OnDisable, returns at once.
    std::vector<std::pair<ObjectId, bool>> restore;
    restore.swap(restore_);
    // Ids are resolved afresh, so objects destroyed during playback are passed over.
    for (const auto& [id, active] : restore)
        if (auto* o = dynamic_cast<GameObject*>(detail::ResolveInCurrentWorld(id)))
            if (o->activeSelf() != active) o->SetActive(active);
}

void TimelinePlayer::SceneUnloading(const Scene& scene) {
    if (!playing_) return;
    if (gameObject().scene() == &scene) {
        // Putting objects back during the unload itself would switch on
        // objects the unload has already switched off.
        Stop();
        return;
    }
    // Playback goes on when another scene unloads; entries for its objects, or for ones already
    // gone, are dropped so a later Stop leaves them alone.
    std::erase_if(restore_, [&](const std::pair<ObjectId, bool>& r) {
        auto* o = dynamic_cast<GameObject*>(detail::ResolveInCurrentWorld(r.first));
        return !o || o->scene() == &scene;
    });
}

void TimelinePlayer::ApplyActivation() {
    const unsigned serial = serial_;
    for (std::size_t t = 0; t < playing_->tracks.size(); ++t) {
        const TimelineTrack& track = playing_->tracks[t];
        if (track.kind != TimelineTrackKind::Activation) continue;
        GameObject* o = Bound(static_cast<int>(t));
        if (!o) continue;
        bool on = false;
        // The end is exclusive: for an interval from 1 to 2 the object is on at 1 and off at 2,
        // unless another interval starts there.
        for (const auto& [start, end] : track.intervals) on = on || (time_ >= start && time_ < end);
        if (o->activeSelf() != on) o->SetActive(on);
        if (serial != serial_) return;  // a hook of the switched object stopped or restarted this player
    }
}

void TimelinePlayer::Perform(const TimelineTrack& track, int trackIndex, const TimelineCue& cue) {
    GameObject* o = Bound(trackIndex);
    if (!o) return;
    switch (track.kind) {
        case TimelineTrackKind::Audio: {
            Component* source = ByName::FindComponent(*o, "AudioSource");
            const FieldInfo* field = nullptr;
            const TypeInfo* owner = nullptr;
            if (source && source->type()) field = source->type()->FindField("clip", &owner);
            if (!source || !field) {
                WarnOnce("audio:" + track.name, "track \"" + track.name + "\" finds no AudioSource with a clip on " + o->name);
                return;
            }
            // Play is invoked only after the clip was set; when setting it fails, the cue ends
            // without a warning from here.
            if (World::Current()->assets().SetAssetField(*source, *field, *owner, cue.name) &&
                !World::Current()->registry().Invoke(*source, "Play", Variant{}))
                WarnOnce("play:" + track.name, "the AudioSource on " + o->name + " has no Play method");
            break;
        }
        case TimelineTrackKind::Animation:
            if (Animator* animator = o->GetComponent<Animator>()) animator->Play(cue.name);
            else WarnOnce("animator:" + track.name, "track \"" + track.name + "\" finds no Animator on " + o->name);
            break;
        case TimelineTrackKind::Signal: {
            // An empty Variant stands for a call without an argument, which differs from passing
            // 0.
            const Variant argument = cue.hasValue ? Variant{cue.value} : Variant{};
            if (ByName::CallOnComponents(*o, cue.name, argument) == 0)
                WarnOnce("signal:" + cue.name, "signal " + cue.name + " finds no component with that method on " + o->name);
            break;
        }
        case TimelineTrackKind::Activation: break;
    }
}

void TimelinePlayer::Advance(float deltaTime) {
    if (!playing_) return;
    const unsigned serial = serial_;
    // A negative step counts as zero, and the clock stops at the duration: 4.9 plus 0.2 in a 5
    // second timeline gives 5, so cues at 5 are still performed before Stop.
    time_ = std::min(static_cast<double>(playing_->duration), time_ + std::max(0.0f, deltaTime));
    // Activation goes before the cues, so a cue at the moment its object is switched on finds it
    // active.
    ApplyActivation();
    if (serial != serial_) return;
    // Cues up to now, each once; a cue may stop or restart the player.
    const TimelineAsset& timeline = *playing_;
    while (nextCue_ < timeline.cueOrder.size()) {
        const auto at = timeline.cueOrder[nextCue_];
        const TimelineCue& cue = timeline.Cue(at);
        // The margin absorbs rounding in the summed time: a cue at 1.0 is performed when time_ is
        // 0.9999995.
        if (cue.time > time_ + 1e-6) break;
        // Advanced before Perform, because a cue that restarts the player sets nextCue_ to 0 and a
        // later increment would skip the first cue.
        ++nextCue_;
        Perform(timeline.tracks[static_cast<std::size_t>(at.first)], at.first, cue);
        if (serial != serial_ || !isActiveAndEnabled()) return;
    }
    if (time_ >= timeline.duration) Stop();
}

}  // namespace engine
