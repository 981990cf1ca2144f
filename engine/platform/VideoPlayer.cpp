/*
 * Works out playback from the clock instead of counting frames: Play() notes the start time, and
 * time(), frame() and isPlaying() derive their answers from the time passed since. OnAfterFrame()
 * compares the derived frame with the last one shown and calls the world's sink on a change.
 */
#include "engine/platform/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

namespace {
struct VideoFrameSink {
    VideoPlayer::FrameSink sink;
};
double Now() {
    World* world = World::Current();
    return world ? world->time().unscaledTime : 0;
}
}  // namespace

void VideoPlayer::Describe(TypeBuilder<VideoPlayer>& t) {
    t.Base<Component>();
    t.Field("clip", &VideoPlayer::clip);
    t.Field("playOnEnable", &VideoPlayer::playOnEnable);
    t.Method("Play", &VideoPlayer::Play);
    t.Method("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::SetFrameSink(FrameSink sink) {
    if (World* world = World::Current()) world->Local<VideoFrameSink>().sink = std::move(sink);
}

void VideoPlayer::Play() {
    if (!clip) {
        Log::Warning("video player of ", gameObject().name, " has no clip to play");
        return;
    }
    playing_ = true;
    startTime_ = Now();
    // -1 matches no frame index, so a replay sends frame 0 again even if it was the last one
    // shown.
    shownFrame_ = -1;
    Log::Debug("video play: ", gameObject().name, " ", clip->name(), " (", clip->length, " s)");
}

void VideoPlayer::Stop() {
    playing_ = false;
    shownFrame_ = -1;
}

bool VideoPlayer::isPlaying() const {
    // playing_ stays true past the end, so frame() goes on giving the last picture while this
    // turns false.
    return playing_ && clip && Now() - startTime_ < clip->length;
}

double VideoPlayer::time() const {
    if (!playing_ || !clip) return 0;
    return std::min<double>(Now() - startTime_, clip->length);
}

int VideoPlayer::frame() const {
    if (!playing_ || !clip || clip->frames.empty()) return -1;
    // At 12 frames per second, 0.25 s gives 3; a clip of two pictures clamps that to 1, its last.
    const double at = time() * std::max(0.0f, clip->frameRate);
    const int last = static_cast<int>(clip->frames.size()) - 1;
    return std::clamp(static_cast<int>(std::floor(at)), 0, last);
}

void VideoPlayer::OnEnable() {
    if (playOnEnable && clip) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::OnAfterFrame() {
    const int now = frame();
    if (now == shownFrame_ || now < 0) return;
    // Set before the sink runs, so that a sink calling Play() or Stop() keeps their reset to -1.
    shownFrame_ = now;
    World* world = World::Current();
    if (!world) return;
    if (const FrameSink& sink = world->Local<VideoFrameSink>().sink) sink(*this, now, clip->frames[static_cast<std::size_t>(now)]);
}

}  // namespace engine
