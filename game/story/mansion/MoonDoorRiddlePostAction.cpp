/*
 * Opens the way past a solved gear riddle, with one method serving both play and load. DoAction
 * has a one-off part, which closes the riddle and plays the sound, and a lasting part, which swaps
 * the door objects. OnCreated calls it again when the flag is already set.
 */
#include "game/story/mansion/MoonDoorRiddlePostAction.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/InteractionController.h"
#include "game/player/InventoryController.h"
#include "game/riddles/board/GearRiddleController.h"
#include "game/story/cabins/ShowHide.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void MoonDoorRiddlePostAction::OnCreated() {
    if (CopyFlag(*this)) DoAction();
}

void MoonDoorRiddlePostAction::DoAction() {
    InteractionController* door = doorRiddle.get();
    // Guards the one-off part, so an activated door goes straight to the swap below.
    if (!isActivated && door) {
        engine::GameObject* riddle = door->RiddleObject.get();
        if (riddle) riddle->SetActive(false);
        // The riddle was just switched off, so the search passes true to include inactive objects.
        if (GearRiddleController* gears = riddle ? riddle->GetComponentInChildren<GearRiddleController>(true) : nullptr)
            gears->Close();
        door->RiddleDone();
        if (InventoryController* inventory = engine::FindFirst<InventoryController>()) inventory->RefreshInventory();
        if (engine::AudioSource* sound = gameObject().GetComponent<engine::AudioSource>()) sound->Play();
    }
    // These set fixed states, so repeating them on a load does no harm.
    ShowObjectOf(doorRiddle, false);
    ShowObjectOf(goToMoonRoom, true);
    Show(fullMoonDoor, true);
}

void MoonDoorRiddlePostAction::Describe(engine::TypeBuilder<MoonDoorRiddlePostAction>& t) {
    using S = MoonDoorRiddlePostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("doorRiddle", &S::doorRiddle);
    t.Field("goToMoonRoom", &S::goToMoonRoom);
    t.Field("fullMoonDoor", &S::fullMoonDoor);
}

}  // namespace game
