/*
 * Plays a sequence once inside a cutscene bracket when the player holds the required key, then
 * sets the flag. On a later load OnCreated finds that flag, poses the door open and switches the
 * object off.
 */
#include "game/story/mansion/ZedidDizzyPostAction.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/BaseItem.h"
#include "game/core/GameData.h"
#include "game/narrative/SequentialEventBuilder.h"
#include "game/story/common/CutsceneBracket.h"
#include "game/story/common/StoryFlags.h"
#include "game/story/common/StoryWaits.h"

namespace game {

void ZedidDizzyPostAction::OnCreated() {
    if (!CopyFlag(*this)) return;
    if (engine::Animator* door = woodDoor.get()) door->SetBool("Opened", true);
    gameObject().SetActive(false);
}

void ZedidDizzyPostAction::DoAction() {
    const BaseItem* key = butterflyRoomKey.get();
    // playing_ covers the time from the start of the sequence to MarkDone, when isActivated is not
    // yet set. An unassigned key refuses the tap just as a missing one does.
    if (isActivated || playing_ || !key || !GameData::GetInstance()->HasItem(*key)) return;
    StartRoutine(Dizzy());
}

engine::Routine ZedidDizzyPostAction::Dizzy() {
    playing_ = true;
    CutsceneOptions options;
    options.takeCamera = false;
    CutsceneBracket bracket = CutsceneBracket::Begin(options);
    if (SequentialEventBuilder* steps = cutscene.get()) steps->ExecuteEvents();
    co_await WaitForSequence(cutscene);
    // Marked only after the sequence has been waited for, and before the bracket gives control
    // back.
    MarkDone(*this);
    bracket.End();
    playing_ = false;
}

void ZedidDizzyPostAction::Describe(engine::TypeBuilder<ZedidDizzyPostAction>& t) {
    using S = ZedidDizzyPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("cutscene", &S::cutscene);
    t.Field("woodDoor", &S::woodDoor);
    t.Field("butterflyRoomKey", &S::butterflyRoomKey);
}

}  // namespace game
