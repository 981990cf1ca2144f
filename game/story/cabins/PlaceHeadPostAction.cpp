/*
 * Shows a placed head on its holder, then decides between finishing the riddle and offering the
 * rotation. AlreadyPlaced changes only what is seen. DoAction calls it first and then, if the
 * holder is set to check, asks HeadPatterns whether the heads are all correct. A restore goes
 * through the same DoAction, with isActivated deciding whether that question is asked again.
 */
#include "game/story/cabins/PlaceHeadPostAction.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/InteractionController.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/riddles/heads/ChurchBellSFXController.h"
#include "game/riddles/heads/HeadPatterns.h"
#include "game/story/common/StoryFlags.h"

namespace game {
namespace {

void ShowSprite(engine::SpriteRenderer* renderer, const engine::AssetRef<engine::Sprite>& sprite) {
    if (!renderer) return;
    renderer->sprite = sprite;
    renderer->SetEnabled(true);
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void PlaceHeadPostAction::OnCreated() {
    if (CopyFlag(*this)) DoAction();
}

void PlaceHeadPostAction::AlreadyPlaced() {
    if (!isDoubleSided) {
        ShowSprite(headSpriteRenderer.get(), headSprite);
        return;
    }
    // isFirstHalf wins if both flags are set. With isSecondHalf alone, the second renderer gets
    // its sprite, then full is shown and both half objects are hidden, so the whole head stands in
    // for the half just set.
    if (isFirstHalf) ShowSprite(headSpriteRendererFirstHalf.get(), headSpriteFirstHalf);
    else if (isSecondHalf) ShowSprite(headSpriteRendererSecondHalf.get(), headSpriteSecondHalf);
    SetShown(full.get(), true);
    if (engine::SpriteRenderer* half = headSpriteRendererFirstHalf.get()) half->gameObject().SetActive(false);
    if (engine::SpriteRenderer* half = headSpriteRendererSecondHalf.get()) half->gameObject().SetActive(false);
}

bool PlaceHeadPostAction::IsCorrect() const { return HeadPatterns::AllCorrect(); }

void PlaceHeadPostAction::DoAction() {
    AlreadyPlaced();
    InteractionController* zoom = unFinishedPlacementZoomInteraction.get();
    // The tests run left to right: on a holder whose isActivated is set, or one not asked to
    // check, the patterns aren't consulted, the bell stays silent and the opener below is shown.
    if (!isActivated && checkForCorrectionOnDrop && IsCorrect()) {
        // The solved step is set before the bell is made, so a missing template or ringer costs
        // only the sound.
        RiddleChecks::SetStep(stepIndexCorrectAll, true);
        if (RiddleChecks::Linked(static_cast<bool>(churchBellSFXController), *this, "churchBellSFXController")) {
            engine::GameObject* bell = engine::Instantiate(*churchBellSFXController);
            // ringer ends up null both when no bell was made and when the bell lacks the
            // component, so the one test below covers both.
            auto* ringer = bell ? bell->GetComponent<ChurchBellSFXController>() : nullptr;
            if (RiddleChecks::Linked(ringer != nullptr, *this, "ChurchBellSFXController on the bell")) ringer->PlaySound();
        }
        SetShown(HeadRotationOpenCanvas.get(), false);
        if (zoom) zoom->gameObject().SetActive(false);
        MarkDone(*this);
        return;
    }
    SetShown(HeadRotationOpenCanvas.get(), true);
    if (zoom) zoom->gameObject().SetActive(false);
}

void PlaceHeadPostAction::Describe(engine::TypeBuilder<PlaceHeadPostAction>& t) {
    using S = PlaceHeadPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("headSpriteRenderer", &S::headSpriteRenderer);
    t.Field("headSprite", &S::headSprite);
    t.Field("isDoubleSided", &S::isDoubleSided);
    t.Field("isFirstHalf", &S::isFirstHalf);
    t.Field("isSecondHalf", &S::isSecondHalf);
    t.Field("full", &S::full);
    t.Field("headSpriteRendererFirstHalf", &S::headSpriteRendererFirstHalf);
    t.Field("headSpriteFirstHalf", &S::headSpriteFirstHalf);
    t.Field("headSpriteRendererSecondHalf", &S::headSpriteRendererSecondHalf);
    t.Field("headSpriteSecondHalf", &S::headSpriteSecondHalf);
    t.Field("HeadRotationOpenCanvas", &S::HeadRotationOpenCanvas);
    t.Field("unFinishedPlacementZoomInteraction", &S::unFinishedPlacementZoomInteraction);
    t.Field("checkForCorrectionOnDrop", &S::checkForCorrectionOnDrop);
    t.Field("stepIndexCorrectAll", &S::stepIndexCorrectAll);
    t.Field("churchBellSFXController", &S::churchBellSFXController);
    t.Method("AlreadyPlaced", &S::AlreadyPlaced);
}

}  // namespace game
