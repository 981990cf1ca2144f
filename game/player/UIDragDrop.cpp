/*
 * Moves an icon with the pointer and decides on release whether the drop counts. Each drag
 * movement refreshes isWithinBoundary, and the end of the drag reads that flag instead of
 * measuring again. A refused drop puts the icon back where the drag began; an accepted one runs
 * its effects in turn and then disables the component.
 */
#include "game/player/UIDragDrop.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/player/InventoryController.h"

namespace game {

void UIDragDrop::OnCreated() {
    if (auto* own = gameObject().GetComponent<engine::Image>()) {
        // Without an item the image keeps the sprite it already had.
        if (item) own->sprite = item->itemIcon;
        else engine::Log::Warning("UIDragDrop on ", gameObject().name, ": no item to show");
    }
    sfx = gameObject().GetComponent<engine::AudioSource>();
    inventory = engine::FindFirst<InventoryController>();
}

void UIDragDrop::OnBeginDrag(engine::PointerEventData&) {
    if (engine::RectTransform* icon = dragObject.get()) initialPosition = icon->anchoredPosition();
}

void UIDragDrop::OnDrag(engine::PointerEventData& e) {
    engine::RectTransform* icon = dragObject.get();
    if (!icon) return;
    // With a scale factor of 2, a pointer movement of 10 moves the icon by 5 canvas units, so it
    // stays under the pointer. A missing canvas or a scale of zero or less counts as 1, which also
    // keeps the division valid.
    const float scale = canvas && canvas->scaleFactor > 0 ? canvas->scaleFactor : 1.0f;
    icon->SetAnchoredPosition(icon->anchoredPosition() + e.delta / scale);
    isWithinBoundary = Overlaps();
}

// By world corners: neither rectangle lies wholly to one side of the other.
bool UIDragDrop::Overlaps() const {
    engine::RectTransform* icon = dragObject.get();
    engine::RectTransform* area = dropArea.get();
    if (!icon || !area) return false;
    // The comparisons are strict, so rectangles that only share an edge still overlap: a right
    // edge at 5 against a left edge at 5 gives 5 < 5, which is false.
    const auto a = icon->GetWorldCorners();
    const auto b = area->GetWorldCorners();
    // Corners run bottom left, top left, top right, bottom right.
    return !(a[2].x < b[0].x || b[2].x < a[0].x || a[2].y < b[0].y || b[2].y < a[0].y);
}

void UIDragDrop::OnEndDrag(engine::PointerEventData&) {
    if (!isWithinBoundary) {
        ReturnIcon();
        return;
    }
    // Items match by itemId, so two different assets with the same id are accepted. The null tests
    // come first because both references are followed in the last one, and the success path below
    // relies on item being set.
    if (!item || !itemRequired || itemRequired->itemId != item->itemId) {
        Play(failure);
        ReturnIcon();
        return;
    }
    // The HUD may be created after this panel in the same load: look again.
    if (!inventory) inventory = engine::FindFirst<InventoryController>();
    if (removeItemFromInventory)
        if (InventoryController* screen = inventory.get()) screen->UseItem(item);
    if (PostInteractionEventBase* script = postAction.get()) script->DoAction();
    if (engine::Image* area = dropSuccess.get()) {
        area->sprite = item->itemIcon;
        area->SetEnabled(true);
    }
    Play(success);
    Finish();
}

void UIDragDrop::ReturnIcon() {
    if (engine::RectTransform* icon = dragObject.get()) icon->SetAnchoredPosition(initialPosition);
}

void UIDragDrop::Play(const engine::AssetRef<engine::AudioClip>& clip) {
    engine::AudioSource* source = sfx.get();
    if (!source) return;
    // Success and failure share one source, so a sound still running from an earlier drop is cut
    // off before the clip is swapped.
    source->Stop();
    source->clip = clip;
    source->Play();
}

// The piece is done: it no longer catches the pointer and vanishes.
void UIDragDrop::Finish() {
    if (auto* own = gameObject().GetComponent<engine::Image>()) {
        own->raycastTarget = false;
        own->color = engine::Color{0, 0, 0, 0};
    }
    // Only this component is disabled. The game object stays active, since the success sound was
    // just started on a source on that same object.
    SetEnabled(false);
}

void UIDragDrop::Describe(engine::TypeBuilder<UIDragDrop>& t) {
    using D = UIDragDrop;
    t.Base<engine::Component>();
    t.Field("dragObject", &D::dragObject);
    t.Field("dropArea", &D::dropArea);
    t.Field("dropSuccess", &D::dropSuccess);
    t.Field("canvas", &D::canvas);
    t.Field("item", &D::item);
    t.Field("itemRequired", &D::itemRequired);
    t.Field("isWithinBoundary", &D::isWithinBoundary);
    t.Field("removeItemFromInventory", &D::removeItemFromInventory);
    t.Field("success", &D::success);
    t.Field("failure", &D::failure);
    t.Field("postAction", &D::postAction);
    t.Field("inventory", &D::inventory);
    t.Field("sfx", &D::sfx);
    t.Field("initialPosition", &D::initialPosition);
}

}  // namespace game
