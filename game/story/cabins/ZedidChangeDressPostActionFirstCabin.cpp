/*
 * Plays a dialogue and then a turning mannequin, using one DoAction for both halves. The panel's
 * postAction tells the halves apart: OnCreated empties it, the first call fills it with this
 * script and opens the panel, and the next call finds it filled and finishes the moment. On a
 * reload with the flag set, DoAction2 builds the finished look instead.
 */
#include "game/story/cabins/ZedidChangeDressPostActionFirstCabin.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void ZedidChangeDressPostActionFirstCabin::OnCreated() {
    if (CopyFlag(*this)) DoAction2();
    // The dialogue learns its end script only from the first call, so the
    // authored panel cannot finish the moment before it has been opened.
    if (DialogueInteractionController* panel = dialogue.get()) {
        // The empty reference is what DoAction takes as "not opened yet"; left filled, the first
        // call would skip the dialogue.
        panel->postAction = {};
        panel->finishByPostAction = true;
    }
}

void ZedidChangeDressPostActionFirstCabin::DoAction() {
    // Checked on both calls, so the step must still be set when the dialogue ends.
    if (!ReadStep(conditionStepIndex)) return;
    // Without a panel there is nothing to wait for, and the first call goes straight to the
    // finish.
    if (DialogueInteractionController* panel = dialogue.get(); panel && !panel->postAction) {
        // The end script is in place before the panel is shown, so the panel has it from its first
        // moment on screen.
        panel->postAction = engine::Ref<PostInteractionEventBase>(this);
        panel->finishByPostAction = true;
        panel->gameObject().SetActive(true);
        return;
    }
    MarkDone(*this);
    if (engine::GameObject* figure = mannequin.get())
        if (auto* anim = figure->GetComponent<engine::Animator>()) anim->SetBool("Rotate", true);
    if (engine::AudioSource* song = girlLalaSound.get()) song->Play();
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
    gameObject().SetActive(false);
}

void ZedidChangeDressPostActionFirstCabin::DoAction2() {
    if (engine::GameObject* figure = mannequin.get()) {
        engine::Vector3 scale = figure->transform().localScale();
        // Mirroring stands in for the animated turn: a scale of 1 becomes -1. A second call would
        // turn the figure back, so run this once per scene load.
        scale.x = -scale.x;
        figure->transform().SetLocalScale(scale);
    }
    gameObject().SetActive(false);
}

void ZedidChangeDressPostActionFirstCabin::Describe(engine::TypeBuilder<ZedidChangeDressPostActionFirstCabin>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("dialogue", &ZedidChangeDressPostActionFirstCabin::dialogue);
    t.Field("conditionStepIndex", &ZedidChangeDressPostActionFirstCabin::conditionStepIndex);
    t.Field("mannequin", &ZedidChangeDressPostActionFirstCabin::mannequin);
    t.Field("girlLalaSound", &ZedidChangeDressPostActionFirstCabin::girlLalaSound);
    t.Method("DoAction2", &ZedidChangeDressPostActionFirstCabin::DoAction2);
}

}  // namespace game
