/*
 * Plays the fall of the plank that blocks the door and leaves the hall in its blocked state. A
 * live run goes from DoAction through DoAction2 and Cinematic to the routine
 * WoodFlankFallPostAction, which finishes in AfterCinematic; a restore goes from OnCreated
 * straight to CompletedAction. Both ends share Blocked, so plank, flag and boundary come out the
 * same. The member falling_ spans the live run.
 */
#include "game/story/cottage/DoorBlockWoodPostAction.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/core/GameData.h"
#include "game/core/InventoryItem.h"
#include "game/player/InteractionController.h"
#include "game/player/PlayerController.h"
#include "game/story/common/AudioTriggerEventPostAction.h"
#include "game/story/common/StoryFlags.h"
#include "game/story/cottage/HallLinks.h"

namespace game {

void DoorBlockWoodPostAction::OnCreated() {
    main = engine::Camera::Main();
    if (CopyFlag(*this)) CompletedAction();
}

// A component disabled in mid-fall may not get as far as AfterCinematic, so the bracket is closed
// here as well. End is therefore also called when no cutscene was begun or when it has already
// ended.
void DoorBlockWoodPostAction::OnDisable() { cutscene_.End(); }

void DoorBlockWoodPostAction::DoAction() {
    if (!isActivated) DoAction2();
}

void DoorBlockWoodPostAction::DoAction2() {
    if (!ReadStep(requiredStepIndex)) return;
    if (isActivated) {
        CompletedAction();
        return;
    }
    const InventoryItem* item = requiredItem.get();
    // MarkDone comes only in Blocked, about three seconds after the fall begins, so falling_ has
    // to refuse the calls made in between; otherwise a second cinematic would start over the
    // first.
    if (!falling_ && item && GameData::GetInstance()->HasItem(item->itemName)) Cinematic();
}

void DoorBlockWoodPostAction::TurnOffCandles() {
    SetShown(Candle, false);
    SetShown(Candle2, false);
}

void DoorBlockWoodPostAction::Cinematic() {
    falling_ = true;
    player = engine::FindFirst<PlayerController>();
    if (PlayerController* hero = player.get()) hero->FullStop();
    // The reference stored in OnCreated is the one AfterCinematic uses to switch this camera on
    // again.
    SetShown(main, false);
    SetShown(cineCam, true);
    // The bracket is asked only to hide the HUD: the hero has been halted by FullStop and the
    // cameras are swapped by hand, so holdHero and takeCamera stay off.
    cutscene_ = CutsceneBracket::Begin(
        CutsceneOptions{.hideHud = true, .letterbox = false, .holdHero = false, .takeCamera = false});
    if (engine::Animator* plank = WoodAnim.get()) plank->SetBool("Fall", true);
    StartRoutine(WoodFlankFallPostAction());
}

// Two fixed waits: it cannot hang.
engine::Routine DoorBlockWoodPostAction::WoodFlankFallPostAction() {
    co_await engine::WaitSeconds(2);
    // Lines the camera up with the hero at the fixed height and keeps its depth. With the hero at
    // x 4 and the camera at (1, 0, -10), it moves to (4, -2.25, -10); without a hero it keeps x 1.
    if (engine::Camera* camera = cineCam.get()) {
        engine::Vector3 at = camera->transform().position();
        if (PlayerController* hero = player.get()) at.x = hero->transform().position().x;
        at.y = kCinematicY;
        camera->transform().SetPosition(at);
    }
    co_await engine::WaitSeconds(1);
    AfterCinematic();
}

void DoorBlockWoodPostAction::Blocked() {
    SetShown(Wood, true);
    SetShown(LeftPlank, false);
    MarkDone(*this);
    engine::Transform* boundary = playerBoundariesTopLeft.get();
    // The marker takes the other marker's position outright instead of being shifted by an amount,
    // so running Blocked again leaves it in the same place. If either marker is absent, the
    // boundary stays where it was.
    if (const engine::Transform* after = playerBoundariesTopLeftAfterDoorBlock.get(); boundary && after)
        boundary->SetPosition(after->position());
}

void DoorBlockWoodPostAction::AfterCinematic() {
    Blocked();
    SetShown(cineCam, false);
    SetShown(main, true);
    SetShown(nextInteraction, true);
    SetShown(doorLockedInteraction, false);
    cutscene_.End();
    falling_ = false;
}

// Puts the candles out itself, because on this path no fall animation is started whose event would
// do it.
void DoorBlockWoodPostAction::CompletedAction() {
    Blocked();
    SetShown(nextInteraction, true);
    SetShown(doorLockedInteraction, false);
    TurnOffCandles();
}

void DoorBlockWoodPostAction::Describe(engine::TypeBuilder<DoorBlockWoodPostAction>& t) {
    using C = DoorBlockWoodPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("Wood", &C::Wood);
    t.Field("LeftPlank", &C::LeftPlank);
    t.Field("requiredStepIndex", &C::requiredStepIndex);
    t.Field("requiredItem", &C::requiredItem);
    t.Field("DelayTime", &C::DelayTime);
    t.Field("audioPostAction", &C::audioPostAction);
    t.Field("audioActionStepIndex", &C::audioActionStepIndex);
    t.Field("playerBoundariesTopLeft", &C::playerBoundariesTopLeft);
    t.Field("playerBoundariesTopLeftAfterDoorBlock", &C::playerBoundariesTopLeftAfterDoorBlock);
    t.Field("nextInteraction", &C::nextInteraction);
    t.Field("cineCam", &C::cineCam);
    t.Field("WoodAnim", &C::WoodAnim);
    t.Field("offset", &C::offset);
    t.Field("offsetXReverse", &C::offsetXReverse);
    t.Field("offsetX", &C::offsetX);
    t.Field("targetPos", &C::targetPos);
    t.Field("main", &C::main);
    t.Field("player", &C::player);
    t.Field("Candle", &C::Candle);
    t.Field("Candle2", &C::Candle2);
    t.Field("camera02", &C::camera02);
    t.Field("pos02", &C::pos02);
    t.Field("doorLockedInteraction", &C::doorLockedInteraction);
    t.Method("TurnOffCandles", &C::TurnOffCandles);
    t.Method("DoAction2", &C::DoAction2);
}

}  // namespace game
