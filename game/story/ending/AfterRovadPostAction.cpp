/*
 * Does its work only at load: when CopyFlag reports the flag as set, OnCreated parks the saws,
 * runs the optional follow-up action and puts the elevator into its after-fight mode. Otherwise
 * the arena stays as authored. Empty references are skipped one by one.
 */
#include "game/story/ending/AfterRovadPostAction.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/core/PostActionStart.h"
#include "game/player/ElevatorLoadLevel.h"
#include "game/story/common/StoryFlags.h"
#include "game/world/ChainsawRotation.h"

namespace game {

void AfterRovadPostAction::OnCreated() {
    if (!CopyFlag(*this)) return;
    for (const engine::Ref<ChainsawRotation>& saw : chainsaws)
        if (ChainsawRotation* s = saw.get()) Park(*s);
    if (PostActionStart* after = postAction.get()) after->DoAction();
    if (ElevatorLoadLevel* lift = elevator.get()) lift->SetAfterRovad(true, currentFloorIndex);
}

void AfterRovadPostAction::Park(ChainsawRotation& saw) {
    // Switched off before the position is written, because a running animator could move the saw
    // away again.
    if (engine::Animator* anim = saw.anim.get()) anim->SetEnabled(false);
    // A local position is copied as it is, so the saw lands on the mark only if both share the
    // same parent space.
    if (const engine::Transform* top = saw.topTransform.get()) saw.transform().SetLocalPosition(top->localPosition());
    // Children 0 and 1 are the blade's spin and its sparks.
    for (int child = 0; child < 2; ++child)
        if (engine::Transform* c = saw.transform().GetChild(child)) c->gameObject().SetActive(false);
    saw.SetEnabled(false);
}

void AfterRovadPostAction::Describe(engine::TypeBuilder<AfterRovadPostAction>& t) {
    using S = AfterRovadPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("chainsaws", &S::chainsaws);
    t.Field("postAction", &S::postAction);
    t.Field("elevatorButtons", &S::elevatorButtons);
    t.Field("elevator", &S::elevator);
    t.Field("currentFloorIndex", &S::currentFloorIndex);
}

}  // namespace game
