#pragma once

#include <functional>
#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/platform/VideoClip.h"

namespace engine {

// Plays a video clip on the unscaled clock: isPlaying holds from Play (or
// from being enabled) until the clip's length has passed. The pictures go
// to whatever the frame sink of the world does with them (the renderer
// shows them through a sprite or an image on the same object).
class VideoPlayer : public Component {
public:
    // Called with the player, the frame's index and its content path each
    // time the frame to show changes.
    using FrameSink = std::function<void(VideoPlayer&, int frame, const std::string& path)>;

    AssetRef<VideoClip> clip;
    // Starts playing each time the player becomes enabled.
    bool playOnEnable = true;

    // Starts the clip from its beginning. Nothing plays without a clip.
    void Play();
    void Stop();
    // From Play until the clip's length has passed (unscaled time), unless stopped.
    bool isPlaying() const;
    // Seconds since Play, up to the clip's length; 0 when stopped.
    double time() const;
    // The index of the frame to show now, or -1 when none.
    int frame() const;

    // Sets the current world's frame sink (the renderer installs one).
    static void SetFrameSink(FrameSink sink);

    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

    static void Describe(TypeBuilder<VideoPlayer>& t);

private:
    bool playing_ = false;
    double startTime_ = 0;  // unscaled time of Play
    int shownFrame_ = -1;
};

}  // namespace engine
