/*
 * Opens the way behind the bookshelf in one of two ways. DoAction plays the slide through
 * OpenHiddenDoor once the step's flag reads as set, while OnCreated goes straight to the end state
 * through AlreadyDone when the flag was set before the scene loaded. Both end with the door's
 * interaction shown.
 */
#include "game/story/cabins/BookShelfPuzzlePostAction.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"
#include "game/player/InteractionController.h"
#include "game/story/cabins/ShowHide.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void BookShelfPuzzlePostAction::OnCreated() {
    const bool done = CopyFlag(*this);
    // The door is hidden on both paths before AlreadyDone runs; in the other order a restored
    // scene would lose its door.
    ShowObjectOf(interactionAfterDone, false);
    if (done) AlreadyDone();
}

void BookShelfPuzzlePostAction::DoAction() {
    // Before the riddle is solved the flag is clear and the shelf stays shut.
    if (isActivated || opening_ || !ReadStep(stepIndex)) return;
    StartRoutine(OpenHiddenDoor());
}

engine::Routine BookShelfPuzzlePostAction::OpenHiddenDoor() {
    // Covers the three seconds before isActivated is set, so a repeated call cannot start a second
    // slide.
    opening_ = true;
    GameEventManager::OnIsOnCanvas();
    co_await engine::WaitSeconds(2);
    if (engine::Animator* anim = bookShelfAnim.get()) anim->SetBool("Move", true);
    ShowObjectOf(interactionAfterDone, true);
    co_await engine::WaitSeconds(1);
    GameEventManager::OnIsOffCanvas();
    isActivated = true;
    opening_ = false;
}

void BookShelfPuzzlePostAction::AlreadyDone() {
    // The animator goes off before the shelf is placed, since a running one could write its own
    // pose over the new position.
    if (engine::Animator* anim = bookShelfAnim.get()) anim->SetEnabled(false);
    engine::GameObject* shelf = bookShelf.get();
    if (const engine::Transform* aside = bookShelfDonePosition.get(); shelf && aside)
        shelf->transform().SetPosition(aside->position());
    ShowObjectOf(interactionAfterDone, true);
    ShowObjectOf(interactionBookShelf, false);
}

void BookShelfPuzzlePostAction::Describe(engine::TypeBuilder<BookShelfPuzzlePostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("bookShelfAnim", &BookShelfPuzzlePostAction::bookShelfAnim);
    t.Field("bookShelfDonePosition", &BookShelfPuzzlePostAction::bookShelfDonePosition);
    t.Field("interactionAfterDone", &BookShelfPuzzlePostAction::interactionAfterDone);
    t.Field("interactionBookShelf", &BookShelfPuzzlePostAction::interactionBookShelf);
    t.Field("bookShelf", &BookShelfPuzzlePostAction::bookShelf);
    t.Method("AlreadyDone", &BookShelfPuzzlePostAction::AlreadyDone);
}

}  // namespace game
