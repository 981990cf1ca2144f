#pragma once

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class InteractionController;

// The solved bookshelf slides aside and the hidden door behind it shows.
// The bookshelf riddle sets this script's flag before it calls.
class BookShelfPuzzlePostAction : public PostInteractionEventBase {
public:
    // Its bool "Move" slides the shelf.
    engine::Ref<engine::Animator> bookShelfAnim;
    // Where the shelf stands once it has slid.
    engine::Ref<engine::Transform> bookShelfDonePosition;
    // The hidden door.
    engine::Ref<InteractionController> interactionAfterDone;
    // The shelf's riddle interaction.
    engine::Ref<InteractionController> interactionBookShelf;
    engine::Ref<engine::GameObject> bookShelf;

    void DoAction() override;
    // The finished look: the shelf aside, the door shown, the riddle gone.
    void AlreadyDone();

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<BookShelfPuzzlePostAction>& t);

private:
    engine::Routine OpenHiddenDoor();

    bool opening_ = false;
};

}  // namespace game
