/*
 * Passes two animation events on to the linked car script and keeps no state of its own. With no
 * script linked, an event only logs a warning.
 */
#include "game/story/diroz/PoliceCarCutsceneEvents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/story/diroz/PoliceCarKeyPostAction.h"

namespace game {

void PoliceCarCutsceneEvents::OpenDialogue() {
    if (PoliceCarKeyPostAction* car = script.get()) car->OpenDialogue();
    else engine::Log::Warning(gameObject().name, ": no police car script linked");
}

void PoliceCarCutsceneEvents::FinishCutscene() {
    if (PoliceCarKeyPostAction* car = script.get()) car->FinishCutscene();
    else engine::Log::Warning(gameObject().name, ": no police car script linked");
}

void PoliceCarCutsceneEvents::Describe(engine::TypeBuilder<PoliceCarCutsceneEvents>& t) {
    using S = PoliceCarCutsceneEvents;
    t.Base<engine::Component>();
    t.Field("script", &S::script);
    // Both handlers are registered under string names, so renaming a method here does not by
    // itself change the name it is looked up by.
    t.Method("OpenDialogue", &S::OpenDialogue);
    t.Method("FinishCutscene", &S::FinishCutscene);
}

}  // namespace game
