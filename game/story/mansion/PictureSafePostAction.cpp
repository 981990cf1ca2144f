/*
 * Toggles a painting between two positions and keeps the safe behind it in step. DoAction starts
 * one Slide at a time; Slide flips isOpen_ only after the movement, then writes the flag and shows
 * or hides the safe from it. OnCreated reads the same flag to resume with the painting aside.
 */
#include "game/story/mansion/PictureSafePostAction.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/player/InteractionController.h"
#include "game/story/cabins/ShowHide.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void PictureSafePostAction::OnCreated() {
    CopyFlag(*this);
    if (InteractionController* p = painting.get()) animator_ = p->gameObject().GetComponent<engine::Animator>();
    if (!ReadStep(stepIndexDoorState)) return;
    if (engine::Animator* a = animator_.get()) a->SetTrigger("opened");
    // The painting stands aside whether or not the safe behind it is open
    // already, so the next tap slides it back and clears the door state.
    isOpen_ = true;
    if (!ReadStep(stepIndexSafe)) ShowObjectOf(safe, true);
}

void PictureSafePostAction::EnablePaintingColliders(bool enabled) {
    InteractionController* p = painting.get();
    if (!p) return;
    // The painting may carry several box colliders, so they are switched together for the length
    // of a slide.
    for (engine::BoxCollider* box : p->gameObject().GetComponents<engine::BoxCollider>()) box->SetEnabled(enabled);
}

void PictureSafePostAction::DoAction() {
    if (isMoving_) return;
    StartRoutine(Slide());
}

engine::Routine PictureSafePostAction::Slide() {
    isMoving_ = true;
    EnablePaintingColliders(false);
    if (engine::Animator* a = animator_.get()) a->SetTrigger("move");
    // When closing, the safe disappears as the painting starts to move; when opening, it appears
    // only after the full three seconds.
    if (isOpen_) ShowObjectOf(safe, false);
    co_await engine::WaitSeconds(kMoveSeconds);
    isMoving_ = false;
    EnablePaintingColliders(true);
    isOpen_ = !isOpen_;
    // From closed, isOpen_ turns true, so the flag is set; the next slide turns it false and the
    // same call clears the flag.
    WriteFlag(GameData::GetInstance()->steps, stepIndexDoorState, isOpen_, *this, "steps");
    ShowObjectOf(safe, isOpen_);
}

void PictureSafePostAction::Describe(engine::TypeBuilder<PictureSafePostAction>& t) {
    using S = PictureSafePostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("painting", &S::painting);
    t.Field("safe", &S::safe);
    t.Field("stepIndexDoorState", &S::stepIndexDoorState);
    t.Field("stepIndexSafe", &S::stepIndexSafe);
}

}  // namespace game
