/*
 * GoToFade sets fading_ and starts the one routine that ends the scene: silence, fade, a wait of
 * kFadeSeconds, then the load of nextScene. fading_ is never cleared, so later signals to the same
 * instance do nothing.
 */
#include "game/story/ending/FinalCutsceneController.h"

#include "engine/assets/SceneSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/services/FadingSystemSimple.h"
#include "game/story/ending/EndingSounds.h"

namespace game {

void FinalCutsceneController::GoToFade() {
    // A timeline scrubbed back over its signal would fire it again: one load.
    if (fading_) return;
    fading_ = true;
    StartRoutine(FadeAndNext());
}

engine::Routine FinalCutsceneController::FadeAndNext() {
    // Comes before the fade so that the wait is silent too, unless something starts a new sound
    // meanwhile.
    StopEverySound();
    if (FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>()) fader->FadeOut();
    // The wait does not depend on a fader being found; without one the next scene still loads
    // after 2 s.
    co_await engine::WaitSeconds(kFadeSeconds);
    engine::SceneManager::LoadScene(nextScene);
}

void FinalCutsceneController::Describe(engine::TypeBuilder<FinalCutsceneController>& t) {
    using S = FinalCutsceneController;
    t.Base<engine::Component>();
    t.Field("endGameCredit", &S::endGameCredit);
    t.Field("endGameCreditLogo", &S::endGameCreditLogo);
    t.Field("holder", &S::holder);
    t.Field("toBeContinued", &S::toBeContinued);
    t.Field("creditsMusic", &S::creditsMusic);
    t.Field("nextScene", &S::nextScene);
    t.Method("GoToFade", &S::GoToFade);
}

}  // namespace game
