/*
 * Runs the logo screen as one routine, started from OnStart. VideoPlayerHandler polls the video
 * frame by frame, swaps the video surface for the notice, waits, then hands nextSceneName to
 * FadeOutAndLoad.
 */
#include "game/frontend/SpindrelVideoPlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/story/common/FadeOutAndLoad.h"

namespace game {

using namespace engine;

void SpindrelVideoPlayerController::Describe(TypeBuilder<SpindrelVideoPlayerController>& t) {
    t.Base<Component>();
    t.Field("videoPlayer", &SpindrelVideoPlayerController::videoPlayer);
    t.Field("videoPlayerTexture", &SpindrelVideoPlayerController::videoPlayerTexture);
    t.Field("Zevavodar", &SpindrelVideoPlayerController::Zevavodar);
    t.Field("nextSceneName", &SpindrelVideoPlayerController::nextSceneName);
}

void SpindrelVideoPlayerController::OnStart() { StartRoutine(VideoPlayerHandler()); }

Routine SpindrelVideoPlayerController::VideoPlayerHandler() {
    // Cannot hang: a playing video reports isPlaying only until its clip's
    // length has passed.
    while (videoPlayer && videoPlayer->isPlaying()) co_await NextFrame();

    // Each reference is tested by itself, so a missing one skips just its own step and the screen
    // still moves on. Without a video player the loop above ends at once and the notice comes up
    // straight away.
    if (VideoPlayer* player = videoPlayer.get()) player->SetEnabled(false);
    if (GameObject* texture = videoPlayerTexture.get()) texture->SetActive(false);
    if (GameObject* notice = Zevavodar.get()) notice->SetActive(true);
    else Log::Warning(gameObject().name, ": no notice to show after the logo video");

    // The fade follows this wait, so the load comes about 7 + 1 = 8 seconds after the notice
    // appears.
    co_await WaitSeconds(kNoticeSeconds);
    co_await FadeOutAndLoad(*this, nextSceneName, kFadeOutSeconds);
}

}  // namespace game
