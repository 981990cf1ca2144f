/*
 * Runs the credits in two separately triggered stages. StartTimer records the finished game and
 * lets OnFrame count; once the time is up, OnFrame hides the credits, fades in and runs the
 * post-credits steps. EndOfGame then removes the HUD, silences the scene and starts the delayed
 * load of the menu.
 */
#include "game/story/ending/PostCreditsPostAction.h"

#include "engine/assets/SceneSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/narrative/SequentialEventBuilder.h"
#include "game/player/SceneInitializer.h"
#include "game/services/FadingSystemSimple.h"
#include "game/story/ending/EndingSounds.h"

namespace game {

void PostCreditsPostAction::OnCreated() { sfx = gameObject().GetComponent<engine::AudioSource>(); }

void PostCreditsPostAction::StartTimer() {
    start = true;
    // Saved before the credits run: quitting during them still counts.
    GameData::GetInstance()->SaveStepIndex(kGameFinishedFlag);
    GameData::SaveGame();
}

void PostCreditsPostAction::OnFrame() {
    if (!start) return;
    // The time is tested before it is added: with a duration of 10 and frames of 0.5 s, the
    // twentieth frame brings the timer to 10 and the twenty-first ends the credits. A duration of
    // 0 ends them on the first counted frame.
    if (timer < duration) {
        timer += engine::Time::deltaTime();
        return;
    }
    // Cleared first, so the steps below run once and not on every later frame.
    start = false;
    if (engine::GameObject* shown = credits.get()) shown->SetActive(false);
    if (FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>()) fader->FadeIn();
    if (SequentialEventBuilder* after = postCreditsCutscene.get()) after->ExecuteEvents();
    else engine::Log::Warning(gameObject().name, ": no post-credits steps");
}

void PostCreditsPostAction::EndOfGame() {
    if (ending_) return;
    ending_ = true;
    if (engine::GameObject* hud = engine::GameObject::Find(SceneInitializer::kHudInstanceName)) engine::Destroy(hud);
    // Has to come before the closing sound: that source is among those the search can find and
    // would be cut off too.
    StopEverySound();
    if (engine::AudioSource* own = sfx.get()) own->Play();
    if (FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>()) fader->FadeOut();
    StartRoutine(ToTheMenu());
}

engine::Routine PostCreditsPostAction::ToTheMenu() {
    // Leaves 5 s for the fade and the closing sound before the scene is replaced.
    co_await engine::WaitSeconds(kMenuAfterSeconds);
    engine::SceneManager::LoadScene(kMenuScene);
}

void PostCreditsPostAction::Describe(engine::TypeBuilder<PostCreditsPostAction>& t) {
    using S = PostCreditsPostAction;
    t.Base<engine::Component>();
    t.Field("duration", &S::duration);
    t.Field("credits", &S::credits);
    t.Field("postCreditsCutscene", &S::postCreditsCutscene);
    t.Method("StartTimer", &S::StartTimer);
    t.Method("EndOfGame", &S::EndOfGame);
}

}  // namespace game
