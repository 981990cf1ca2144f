#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/input/PointerEvents.h"
#include "game/core/BaseItem.h"

namespace engine {
class AudioSource;
class Canvas;
class Image;
class RectTransform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class InventoryController;
class PostInteractionEventBase;

// An item icon on a panel that the player drags onto a drop area: the
// required item, dropped inside the area, is used up, runs the panel's story
// script and shows in the area; any other item, or a drop outside, returns.
class UIDragDrop : public engine::Component,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    // The dragged icon's rectangle and the drop area's.
    engine::Ref<engine::RectTransform> dragObject;
    engine::Ref<engine::RectTransform> dropArea;
    // Shows the item's icon once the drop succeeded.
    engine::Ref<engine::Image> dropSuccess;
    // Its scale factor converts drag movement.
    engine::Ref<engine::Canvas> canvas;
    // The item this piece carries, and the item the area wants.
    engine::AssetRef<BaseItem> item;
    engine::AssetRef<BaseItem> itemRequired;
    // The icon overlaps the drop area.
    bool isWithinBoundary = false;
    // A successful drop uses the item up.
    bool removeItemFromInventory = true;
    engine::AssetRef<engine::AudioClip> success;
    engine::AssetRef<engine::AudioClip> failure;
    engine::Ref<PostInteractionEventBase> postAction;
    engine::Ref<InventoryController> inventory;
    engine::Ref<engine::AudioSource> sfx;
    // The icon's anchored position when the drag began.
    engine::Vector2 initialPosition;

    void OnCreated() override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    static void Describe(engine::TypeBuilder<UIDragDrop>& t);

private:
    bool Overlaps() const;
    void ReturnIcon();
    void Play(const engine::AssetRef<engine::AudioClip>& clip);
    void Finish();
};

}  // namespace game
