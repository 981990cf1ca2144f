/*
 * Runs the hand-print scene as one coroutine in three stages: a sequence that is waited for, a
 * panel that is waited for, and a closing sequence that is only started. OnCreated switches the
 * whole object off when the flag is already set.
 */
#include "game/story/mansion/ZedidDirozRightMansionDoorIntro.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"
#include "game/narrative/SequentialEventBuilder.h"
#include "game/story/common/StoryFlags.h"
#include "game/story/common/StoryWaits.h"

namespace game {

void ZedidDirozRightMansionDoorIntro::OnCreated() {
    if (CopyFlag(*this)) gameObject().SetActive(false);
}

void ZedidDirozRightMansionDoorIntro::PlayHandPrintCutscene() { StartRoutine(HandPrintCutscene()); }

engine::Routine ZedidDirozRightMansionDoorIntro::HandPrintCutscene() {
    co_await engine::WaitFixedStep();
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    if (SequentialEventBuilder* before = beforeHandPrint.get()) before->ExecuteEvents();
    co_await WaitForSequence(beforeHandPrint);
    co_await engine::WaitSeconds(1);
    // Without a panel this stage is skipped and the closing steps follow directly.
    if (engine::GameObject* panel = handPrint.get()) {
        panel->SetActive(true);
        // The panel's own controls close it; the bound only keeps a broken
        // panel from holding the story.
        co_await WaitForCondition(
            [this] {
                // The ref is read anew at each check, so a destroyed panel counts as closed, and
                // so does one hidden through its parent.
                const engine::GameObject* shown = handPrint.get();
                return !shown || !shown->activeInHierarchy();
            },
            kSequenceTimeoutSeconds, "the hand-print panel to close");
    }
    // Not waited for: the routine ends here while these steps may still be running, so nothing
    // that depends on their result can simply be added below.
    if (SequentialEventBuilder* after = afterHandPrint.get()) after->ExecuteEvents();
}

void ZedidDirozRightMansionDoorIntro::Describe(engine::TypeBuilder<ZedidDirozRightMansionDoorIntro>& t) {
    using S = ZedidDirozRightMansionDoorIntro;
    t.Base<PostInteractionEventBase>();
    t.Field("beforeHandPrint", &S::beforeHandPrint);
    t.Field("afterHandPrint", &S::afterHandPrint);
    t.Field("handPrint", &S::handPrint);
    t.Method("PlayHandPrintCutscene", &S::PlayHandPrintCutscene);
}

}  // namespace game
