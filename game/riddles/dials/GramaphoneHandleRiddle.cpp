/*
 * Turns a crank after the pointer while the button is held and decides the riddle on release.
 * Clicked arms the drag, OnFrame measures the angle and tints the image, and a release inside the
 * window sets ok and starts GramaphoneSound, which sets the step flag, waits out the sound and
 * hides the object. Two flags carry the state: clicked lasts for one drag, while ok stays set and
 * blocks further drags.
 */
#include "game/riddles/dials/GramaphoneHandleRiddle.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/riddles/frame/RiddleMath.h"

namespace game {

void GramaphoneHandleRiddle::OnEnable() {
    GameEventManager::OnCommonCanvasDisable();
    GameEventManager::OnIsOnCanvas();
    if (closeButton) closeButton->SetActive(true);
}

void GramaphoneHandleRiddle::OnDisable() {
    GameEventManager::OnCommonCanvasEnable();
    GameEventManager::OnIsOffCanvas();
}

void GramaphoneHandleRiddle::Clicked() {
    if (!ok) clicked = true;
}

void GramaphoneHandleRiddle::OnFrame() {
    if (!clicked || ok) return;
    if (!RiddleChecks::Linked(baseTransform, *this, "baseTransform") || !RiddleChecks::Linked(tip, *this, "tip"))
        return;
    // Both vectors start at the pivot, so the angle between them does not depend on where the
    // handle sits on the screen.
    const engine::Vector3 base = baseTransform->position();
    current = engine::Input::PointerPosition() - base;
    tipPos = tip->position() - base;
    // About the up axis, vectors in the screen plane give the unsigned angle, 0-180.
    handleAngle_ = RiddleMath::SignedDragAngle(tipPos, current, engine::Vector3::up());
    if (handleAngle_ < 0) handleAngle_ += 360;
    if (handleTransform) handleTransform->SetLocalEulerZ(handleAngle_);
    // Both ends count: 125 and 135 lock, 124.9 does not. The colour and the release below use this
    // one result, so what the image shows is what decides.
    const bool inWindow = handleAngle_ >= kWindowFrom && handleAngle_ <= kWindowTo;
    if (playSongImage) playSongImage->color = inWindow ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1};
    if (!engine::Input::ButtonReleased(0)) return;
    if (inWindow) {
        ok = true;
        if (closeButton) closeButton->SetActive(false);
        StartRoutine(GramaphoneSound());
    }
    // A miss ends the drag too, so the next try needs a new Clicked.
    clicked = false;
}

engine::Routine GramaphoneHandleRiddle::GramaphoneSound() {
    // The flag is set before the wait, so it already holds while the record plays.
    RiddleChecks::SetStep(stepIndexRiddle, true);
    if (postAction)
        if (auto* record = postAction->gameObject().GetComponent<engine::AudioSource>()) record->Play();
    // Without hasPreDefinedTime the wait is 8 seconds even if sfxTime is set; with it, an sfxTime
    // of 3.5 waits 3.5 seconds.
    co_await engine::WaitSeconds(hasPreDefinedTime ? sfxTime : 8.0f);
    if (postAction) postAction->DoAction();
    if (replayButton) replayButton->SetActive(true);
    // Hidden, the riddle ends the modal state and shows the HUD.
    gameObject().SetActive(false);
}

void GramaphoneHandleRiddle::Describe(engine::TypeBuilder<GramaphoneHandleRiddle>& t) {
    t.Base<engine::Component>();
    t.Field("clicked", &GramaphoneHandleRiddle::clicked);
    t.Field("baseTransform", &GramaphoneHandleRiddle::baseTransform);
    t.Field("handleTransform", &GramaphoneHandleRiddle::handleTransform);
    t.Field("tip", &GramaphoneHandleRiddle::tip);
    t.Field("current", &GramaphoneHandleRiddle::current);
    t.Field("tipPos", &GramaphoneHandleRiddle::tipPos);
    t.Field("stepIndexRiddle", &GramaphoneHandleRiddle::stepIndexRiddle);
    t.Field("closeButton", &GramaphoneHandleRiddle::closeButton);
    t.Field("postAction", &GramaphoneHandleRiddle::postAction);
    t.Field("playSongImage", &GramaphoneHandleRiddle::playSongImage);
    t.Field("hasPreDefinedTime", &GramaphoneHandleRiddle::hasPreDefinedTime);
    t.Field("sfxTime", &GramaphoneHandleRiddle::sfxTime);
    t.Field("replayButton", &GramaphoneHandleRiddle::replayButton);
    t.Field("ok", &GramaphoneHandleRiddle::ok);
    t.Method("Clicked", &GramaphoneHandleRiddle::Clicked);
}

}  // namespace game
