/*
 * Runs the ending of the piano riddle as a timed routine and rebuilds its result at load. DoAction
 * closes the riddle after two seconds, opens the frame, records the step and, a second later,
 * satisfies the hidden door's condition. OnCreated reaches the finished scene without any waits
 * when the step is already set.
 */
#include "game/story/mansion/PianoRiddleDonePostAction.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/InteractionController.h"
#include "game/riddles/order/PianoRiddleController.h"
#include "game/story/cabins/ShowHide.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void PianoRiddleDonePostAction::OnCreated() {
    if (!CopyFlag(*this)) return;
    // At load the frame gets the bool, while the live path fires the "Open" trigger.
    if (engine::Animator* frame = womanFrameAnim.get()) frame->SetBool("Opened", true);
    ShowObjectOf(hiddenDoorLoadLevel, true);
    ShowObjectOf(pianoRiddle, false);
    gameObject().SetActive(false);
}

void PianoRiddleDonePostAction::DoAction() { StartRoutine(FrameOpens()); }

engine::Routine PianoRiddleDonePostAction::FrameOpens() {
    co_await engine::WaitSeconds(2);
    if (PianoRiddleController* piano = pianoRiddleController.get()) piano->CloseRiddle();
    ShowObjectOf(pianoRiddle, false);
    if (engine::Animator* frame = womanFrameAnim.get()) frame->SetTrigger("Open");
    // Recorded before the last wait, so a creation that finds the flag shows the door itself.
    MarkDone(*this);
    co_await engine::WaitSeconds(1);
    if (InteractionController* door = hiddenDoorLoadLevel.get()) door->SatisfiyCondition();
}

void PianoRiddleDonePostAction::Describe(engine::TypeBuilder<PianoRiddleDonePostAction>& t) {
    using S = PianoRiddleDonePostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("womanFrameAnim", &S::womanFrameAnim);
    t.Field("hiddenDoorLoadLevel", &S::hiddenDoorLoadLevel);
    t.Field("pianoRiddle", &S::pianoRiddle);
    t.Field("pianoRiddleController", &S::pianoRiddleController);
}

}  // namespace game
