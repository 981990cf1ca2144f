#include "game/frontend/SpindrelVideoPlayerController.h"

#include "engine/assets/SceneSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/services/FadingSystemSimple.h"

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

    if (VideoPlayer* player = videoPlayer.get()) player->SetEnabled(false);
    if (GameObject* texture = videoPlayerTexture.get()) texture->SetActive(false);
    if (GameObject* notice = Zevavodar.get()) notice->SetActive(true);
    else Log::Warning(gameObject().name, ": no notice to show after the logo video");

    co_await WaitSeconds(kNoticeSeconds);
    if (FadingSystemSimple* fader = FindFirst<FadingSystemSimple>()) fader->FadeOut();
    else Log::Warning(gameObject().name, ": no screen fader in the logo scene");
    co_await WaitSeconds(kFadeOutSeconds);
    SceneManager::LoadScene(nextSceneName);
}

}  // namespace game
