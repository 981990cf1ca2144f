/*
 * Spins a screw for the length of its sound, hides its first child and reports its index to the
 * counters that were found. UnRollScrew is the entry and starts TurnOut, which runs across frames.
 * Nothing here clears isRolling, so a second tap cannot have the same screw counted twice.
 */
#include "game/riddles/locks/ScrewRollAnimation.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/core/InventoryItem.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/riddles/locks/VentDoorMechanic.h"
#include "game/riddles/locks/VentDoorPuzzle.h"

namespace game {

void ScrewRollAnimation::OnCreated() {
    ventDoor = engine::FindFirst<VentDoorPuzzle>();
    ventDoorMechanic = engine::FindFirst<VentDoorMechanic>();
}

void ScrewRollAnimation::UnRollScrew(int index) {
    if (isRolling) return;
    // Only the image component goes off; the object stays active to run the routine.
    if (auto* image = GetComponent<engine::Image>()) image->SetEnabled(false);
    timer = 0;
    isRolling = true;
    StartRoutine(TurnOut(index));
}

engine::Routine ScrewRollAnimation::TurnOut(int index) {
    engine::AudioSource* sound = GetComponent<engine::AudioSource>();
    // Without a source or clip the length stays 0: the loop still turns the screw for one frame,
    // then ends as the timer passes 0.
    float length = 0;
    if (RiddleChecks::Linked(sound != nullptr, *this, "sound source")) {
        sound->Play();
        if (sound->clip) length = sound->clip->length();
    }
    // Bounded by the clip's length: the timer grows every frame.
    while (timer <= length) {
        // One full turn per second, so a 1.5 s clip gives about one and a half turns.
        transform().Rotate(engine::Time::deltaTime() * 360.0f);
        timer += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    if (transform().childCount() > 0) transform().GetChild(0)->gameObject().SetActive(false);
    // Both counters are told if both exist; the screw is hidden first, as the fourth report can
    // end the riddle.
    if (ventDoor) ventDoor->Unrolled(index);
    if (ventDoorMechanic) ventDoorMechanic->Unrolled(index);
}

void ScrewRollAnimation::Describe(engine::TypeBuilder<ScrewRollAnimation>& t) {
    t.Base<engine::Component>();
    t.Field("duration", &ScrewRollAnimation::duration);
    t.Field("timer", &ScrewRollAnimation::timer);
    t.Field("screwDriver", &ScrewRollAnimation::screwDriver);
    t.Field("ventDoor", &ScrewRollAnimation::ventDoor);
    t.Field("ventDoorMechanic", &ScrewRollAnimation::ventDoorMechanic);
    t.Field("isRolling", &ScrewRollAnimation::isRolling);
    t.Method("UnRollScrew", &ScrewRollAnimation::UnRollScrew);
}

}  // namespace game
