#pragma once

#include "game/core/PostActionEvent.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// A general-purpose story script wired up in the scene editor: authored
// calls made when its scene starts (depending on its step flag) and authored
// calls made by DoAction.
class PostActionStart : public PostInteractionEventBase {
public:
    // DoAction does nothing while the modal state (GameData.isOnCanvas) is raised.
    bool checkIsOnCanvas = false;
    // The start calls wait for the step flag: they run only once it is set.
    bool hasCondition = true;
    // Once the step flag is set, the start calls no longer run.
    bool deactiveIfConditionDone = false;
    // Calls made when the scene starts, under the rule of OnPostActionTriggerEvent.
    PostActionEvent OnPostAction;
    // Calls made by DoAction.
    PostActionEvent OnDoAction;

    // Invokes OnDoAction, unless checkIsOnCanvas is set and the modal state is raised.
    void DoAction() override;
    // Invokes OnDoAction with no test (for animation events and timeline signals).
    void OnDoActionTriggerEvent();
    // Copies the step flag into isActivated, then invokes OnPostAction when
    // the flag is clear and hasCondition is not set, or when the flag is set
    // and deactiveIfConditionDone is not set.
    void OnPostActionTriggerEvent();

    // The start calls reach other objects of the scene, so they wait until
    // the whole load has been created and enabled.
    void OnStart() override;

    static void Describe(engine::TypeBuilder<PostActionStart>& t);
};

}  // namespace game
