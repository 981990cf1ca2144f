/*
 * Plays one use as a timed routine, with using_ barring a second one while it runs. The flag is
 * marked at the end, and the next creation that finds it set hides the toilet.
 */
#include "game/story/basement/WCUsePostAction.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/player/InteractionController.h"
#include "game/services/FadingSystemSimple.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void WCUsePostAction::OnCreated() {
    if (!CopyFlag(*this)) return;
    if (InteractionController* popup = popupInteraction.get()) popup->gameObject().SetActive(false);
    // Comes after the pop-up, which is a separate reference and needs hiding on its own.
    gameObject().SetActive(false);
}

void WCUsePostAction::DoAction() {
    // One use at a time: a second tap in the fade would play it twice over.
    if (using_) return;
    using_ = true;
    StartRoutine(Use());
}

engine::Routine WCUsePostAction::Use() {
    if (FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>()) fader->FadeOutFadeIn(kFadeSeconds);
    // The waits of 1 s and 4 s add up to kFadeSeconds, so the remark appears as the fade's time
    // runs out.
    co_await engine::WaitSeconds(1);

    if (auto* flush = GetComponent<engine::AudioSource>()) flush->Play();
    co_await engine::WaitSeconds(4);

    if (DialogueInteractionController* remark = selfDialogue.get()) remark->gameObject().SetActive(true);
    // Marked only after the whole use, so one broken off midway doesn't count.
    MarkDone(*this);
    using_ = false;
}

void WCUsePostAction::Describe(engine::TypeBuilder<WCUsePostAction>& t) {
    using T = WCUsePostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("popupInteraction", &T::popupInteraction);
    t.Field("selfDialogue", &T::selfDialogue);
}

}  // namespace game
