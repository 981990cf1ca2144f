/*
 * Brings out the ritual's object and decides when the gramophone may sound. On creation the saved
 * flag and the ritual's step pick one of three states: not used yet, nothing happens; used with
 * the ritual still open, DoAction shows it again; used with the ritual done, the gramophone hides.
 */
#include "game/story/diroz/GramaphonePostAction.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/riddles/ritual/GrandfatherRitualRiddle.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void GramaphonePostAction::OnCreated() {
    if (!CopyFlag(*this)) return;
    if (ReadStep(ritualDoneStepIndex)) gameObject().SetActive(false);
    else DoAction();
}

void GramaphonePostAction::DoAction() {
    if (engine::GameObject* ritual = ritualRiddle.get()) ritual->SetActive(true);
    else engine::Log::Warning(gameObject().name, ": no ritual linked; the gramophone shows nothing");
}

void GramaphonePostAction::CheckForGramaphonePostAction() {
    if (!isActivated || ReadStep(ritualDoneStepIndex)) return;
    engine::GameObject* ritual = ritualRiddle.get();
    // The ritual can be missing at two levels, the object or its riddle component; either way the
    // music is not started.
    auto* riddle = ritual ? ritual->GetComponent<GrandfatherRitualRiddle>() : nullptr;
    if (!riddle || !riddle->CanPlayGramaphone()) return;
    if (auto* music = gameObject().GetComponent<engine::AudioSource>()) music->Play();
}

void GramaphonePostAction::Describe(engine::TypeBuilder<GramaphonePostAction>& t) {
    using S = GramaphonePostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("ritualRiddle", &S::ritualRiddle);
    t.Field("ritualDoneStepIndex", &S::ritualDoneStepIndex);
    t.Method("CheckForGramaphonePostAction", &S::CheckForGramaphonePostAction);
}

}  // namespace game
