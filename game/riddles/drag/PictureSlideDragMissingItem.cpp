/*
 * Lets a loose tile be dragged into the gap of a finished sliding picture and then ends the
 * riddle. OnFrame copies the picture's finished flag into canDrag, the trigger callbacks keep
 * canPlace, and OnEndDrag uses canPlace to choose between returning the tile and filling the gap.
 * The drag handlers share Follow, which leaves the tile where it is until dragging is allowed and
 * again once it is placed.
 */
#include "game/riddles/drag/PictureSlideDragMissingItem.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/core/BaseItem.h"
#include "game/core/GameData.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/riddles/drag/PictureSlideRiddleController.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/riddles/frame/RiddleInteraction.h"

namespace game {

void PictureSlideDragMissingItem::OnEnable() {
    // With no requiredItem set the tile counts as not held, so fade is shown.
    const bool held = requiredItem && GameData::GetInstance()->HasItem(requiredItem->itemName);
    if (ok) ok->SetActive(held);
    if (fade) fade->SetActive(!held);
    defaultPos = transform().localPosition();
}

void PictureSlideDragMissingItem::OnFrame() {
    PictureSlideRiddleController* riddle = pictureSlideRiddle.get();
    canDrag = riddle && riddle->finished;
}

void PictureSlideDragMissingItem::OnTriggerEnter(engine::Collider&) { canPlace = true; }
// Stay sets the flag again during contact, so leaving one collider while still touching another
// does not leave it false.
void PictureSlideDragMissingItem::OnTriggerStay(engine::Collider&) { canPlace = true; }
void PictureSlideDragMissingItem::OnTriggerExit(engine::Collider&) { canPlace = false; }

void PictureSlideDragMissingItem::Follow(const engine::PointerEventData& e) {
    if (!canDrag || finished) return;
    // An overlay canvas has its world in screen pixels.
    transform().SetPosition({e.position.x, e.position.y, 0});
}

void PictureSlideDragMissingItem::OnBeginDrag(engine::PointerEventData& e) { Follow(e); }
void PictureSlideDragMissingItem::OnDrag(engine::PointerEventData& e) { Follow(e); }

void PictureSlideDragMissingItem::OnEndDrag(engine::PointerEventData&) {
    if (finished) return;
    if (!canPlace) {
        transform().SetLocalPosition(defaultPos);
        return;
    }
    finished = true;
    if (engine::Image* gap = empty.get()) {
        // World positions are used, so the tile lands on the gap even if the two have different
        // parents.
        transform().SetPosition(gap->transform().position());
        gap->color = engine::Color::white();
    }
    if (!canDrag) return;
    PictureSlideRiddleController* riddle = pictureSlideRiddle.get();
    if (!RiddleChecks::Linked(pictureSlideRiddle, *this, "pictureSlideRiddle")) return;
    // With this false, the picture's Close returns without raising its canvas events.
    riddle->turnOnUIEvent = false;
    if (missingTileInScene) missingTileInScene->SetActive(true);
    RiddleInteraction::RiddleDone(riddle->riddleInteraction.get());
    if (PostInteractionEventBase* script = riddle->postAction.get()) script->DoAction();
    // Hiding comes last, after the riddle is reported done and the script has been started.
    if (engine::GameObject* parent = riddle->gameObject().parentObject()) parent->SetActive(false);
}

void PictureSlideDragMissingItem::Describe(engine::TypeBuilder<PictureSlideDragMissingItem>& t) {
    using M = PictureSlideDragMissingItem;
    t.Base<engine::Component>();
    t.Field("ok", &M::ok);
    t.Field("fade", &M::fade);
    t.Field("empty", &M::empty);
    t.Field("requiredItem", &M::requiredItem);
    t.Field("missingTileInScene", &M::missingTileInScene);
    t.Field("pictureSlideRiddle", &M::pictureSlideRiddle);
    t.Field("defaultPos", &M::defaultPos);
    t.Field("canPlace", &M::canPlace);
    t.Field("finished", &M::finished);
    t.Field("canDrag", &M::canDrag);
}

}  // namespace game
