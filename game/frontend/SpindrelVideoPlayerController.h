#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"

namespace engine {
class GameObject;
class VideoPlayer;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The logo screen: lets the logo video play to its end, swaps it for the
// notice, holds the notice for a while, fades out and moves on.
class SpindrelVideoPlayerController : public engine::Component {
public:
    // Seconds the notice stays on screen before the fade-out starts.
    static constexpr float kNoticeSeconds = 7;
    // Seconds between the start of the fade-out and the next scene's load.
    static constexpr float kFadeOutSeconds = 1;

    // Plays the logo clip (plays itself when enabled).
    engine::Ref<engine::VideoPlayer> videoPlayer;
    // The surface that shows the video; hidden when the video has ended.
    engine::Ref<engine::GameObject> videoPlayerTexture;
    // The notice shown after the video.
    engine::Ref<engine::GameObject> Zevavodar;
    // The scene loaded at the end (the router).
    std::string nextSceneName;

    // Starts VideoPlayerHandler. Not at creation: the video player of the
    // same load may be enabled (and so start playing) only after this
    // component was created, and the video must not be judged over before
    // it began.
    void OnStart() override;

    static void Describe(engine::TypeBuilder<SpindrelVideoPlayerController>& t);

private:
    // Waits out the video, shows the notice, fades out and loads nextSceneName.
    engine::Routine VideoPlayerHandler();
};

}  // namespace game
