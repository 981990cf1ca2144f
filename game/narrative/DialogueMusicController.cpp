/*
 * Waits for a dialogue to end, then lowers a sound source's volume frame by frame and destroys the
 * object that carries it. OnEnable samples the source's volume and derives the fade rate; OnFrame
 * uses both, so enabling has to come first. The fade keeps its own volume and writes it to the
 * source.
 */
#include "game/narrative/DialogueMusicController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/narrative/DialogueInteractionController.h"

namespace game {

void DialogueMusicController::OnEnable() {
    audioSource = GetComponent<engine::AudioSource>();
    currentVolume = audioSource ? audioSource->volume : 0;
    // A volume of 0.6 with a fadeTime of 1.5 loses 0.4 per second.
    speed = fadeTime > 0 ? currentVolume / fadeTime : 0;
}

void DialogueMusicController::OnFrame() {
    // A panel that is gone will never report its end: its music fades too.
    const DialogueInteractionController* panel = dialogue.get();
    // The flag is latched, so a panel reset for another conversation does not interrupt a fade
    // under way.
    if (!panel || panel->hasDialogueFinished) finished = true;
    if (!finished) return;
    // A fade of no length silences the copy at once.
    currentVolume = fadeTime > 0 ? currentVolume - speed * engine::Time::deltaTime() : 0;
    engine::AudioSource* source = audioSource.get();
    if (source) source->volume = std::max(0.0f, currentVolume);
    // A lost source also ends the fade, and done limits the destroy request to one.
    if ((!source || source->volume <= 0) && !done) {
        done = true;
        engine::Destroy(gameObject());
    }
}

void DialogueMusicController::Describe(engine::TypeBuilder<DialogueMusicController>& t) {
    t.Base<engine::Component>();
    t.Field("dialogue", &DialogueMusicController::dialogue);
    t.Field("fadeTime", &DialogueMusicController::fadeTime);
    t.Field("speed", &DialogueMusicController::speed);
    t.Field("audioSource", &DialogueMusicController::audioSource);
    t.Field("currentVolume", &DialogueMusicController::currentVolume);
    t.Field("done", &DialogueMusicController::done);
    t.Field("finished", &DialogueMusicController::finished);
}

}  // namespace game
