/*
 * Opens the bars when the moon is placed and closes them when it is taken back, any number of
 * times. OnCreated restores one of three states from the saved steps: door already used, moon in
 * place, or moon not placed. Placing and taking back work on the same objects in opposite
 * directions, and a counter tells the first placement in a scene from later ones.
 */
#include "game/story/factory/BarDoorMoonPlacementPostAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/player/InteractionController.h"
#include "game/player/ObjectDrop.h"
#include "game/story/common/StoryFlags.h"

namespace game {

namespace {
void ShowObjectOf(engine::Component* component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}
}  // namespace

void BarDoorMoonPlacementPostAction::OnCreated() {
    // Has to be read before AlreadyPlaced moves the bars, or the open position would be remembered
    // as the closed one.
    if (engine::Transform* b = bars.get()) defaultPosition = b->position();
    CopyFlag(*this);
    if (ReadStep(stepIndexMoonDoor)) {
        ShowObjectOf(moonWant.get(), false);
        ShowObjectOf(pickUpMoon.get(), false);
        // With the door step saved, the door is left with an unmet condition and no post action,
        // and neither the moon nor its drop target is offered.
        if (InteractionController* door = barDoorLoadLevel.get()) {
            door->hasCondition = true;
            door->isSatisfied = false;
            door->hasPostAction = false;
        }
        return;
    }
    if (isActivated) {
        pickUpInteractionEventCounterStart = 1;
        AlreadyPlaced();
    } else {
        pickUpInteractionEventCounterStart = 0;
    }
}

void BarDoorMoonPlacementPostAction::AlreadyPlaced() {
    if (engine::Transform* b = bars.get())
        if (engine::Transform* open = openPosition.get()) b->SetPosition(open->position());
    if (engine::GameObject* moon = placedMoon.get()) moon->SetActive(true);
    ShowObjectOf(pickUpMoon.get(), true);
}

void BarDoorMoonPlacementPostAction::DoAction() {
    AlreadyPlaced();
    // The first placement in a fresh scene only raises the counter from 0 to 1; the second, after
    // a take-back, subscribes the pick-up again. A scene loaded with the moon in place starts at
    // 1, so its first new placement already does so.
    if (pickUpInteractionEventCounterStart != 0) {
        if (InteractionController* pickUp = pickUpMoon.get()) pickUp->ReSubscribeToPickUpEvent();
    } else {
        pickUpInteractionEventCounterStart = 1;
    }
}

void BarDoorMoonPlacementPostAction::MoonPickedUp() {
    if (engine::Transform* b = bars.get()) b->SetPosition(defaultPosition);
    if (engine::GameObject* moon = placedMoon.get()) moon->SetActive(false);
    // Clears the saved step as well as the local flag, so a later load finds the bars closed.
    WriteFlag(GameData::GetInstance()->steps, stepIndex, false, *this, "steps");
    isActivated = false;
    if (InteractionController* door = barDoorLoadLevel.get()) {
        door->isSatisfied = false;
        door->hasPostAction = true;
    }
    if (ObjectDrop* want = moonWant.get()) {
        // A drop target hides its parent when it finds its want fulfilled as
        // the scene loads: that holder is shown again too, or a moon placed
        // before the load could never be placed again once taken back.
        engine::GameObject& target = want->gameObject();
        if (!target.activeInHierarchy()) {
            if (engine::GameObject* holder = target.parentObject()) holder->SetActive(true);
            target.SetActive(true);
        }
        // Comes after the target and its holder are shown, making the want open again for the next
        // placement.
        want->ResetWant();
    }
}

void BarDoorMoonPlacementPostAction::Describe(engine::TypeBuilder<BarDoorMoonPlacementPostAction>& t) {
    using C = BarDoorMoonPlacementPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("bars", &C::bars);
    t.Field("openPosition", &C::openPosition);
    t.Field("placedMoon", &C::placedMoon);
    t.Field("pickUpMoon", &C::pickUpMoon);
    t.Field("barDoorLoadLevel", &C::barDoorLoadLevel);
    t.Field("moonWant", &C::moonWant);
    t.Field("stepIndexMoonDoor", &C::stepIndexMoonDoor);
    t.Field("defaultPosition", &C::defaultPosition);
    t.Field("pickUpInteractionEventCounterStart", &C::pickUpInteractionEventCounterStart);
    t.Method("MoonPickedUp", &C::MoonPickedUp);
    t.Method("AlreadyPlaced", &C::AlreadyPlaced);
}

}  // namespace game
