#pragma once

#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerEvents.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Image;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class BaseItem;
class InventoryController;
class InventorySlot;
class PostInteractionEventBase;

// A drop target inside a riddle screen that wants one inventory item. The
// item is dragged from the screen's own slot; released over the target, the
// right item is used up and the target shows its done look, kept in step
// flag stepIndexPlaced; another item only plays the refusal. Without
// useStepIndex a right drop runs the linked script and nothing more, every
// time.
class DragUIWantObject : public engine::Component,
                         public engine::IPointerEnterHandler,
                         public engine::IPointerExitHandler {
public:
    engine::AssetRef<BaseItem> requiredItem;
    // Made opaque white when done.
    engine::Ref<engine::Image> wantDoneImage;
    // Shows the item in the screen's own slot.
    engine::Ref<engine::Image> inventoryImage;
    // The drag source inside the screen.
    engine::Ref<InventorySlot> slot;
    // Played on audioSource, the object's own sound source.
    engine::AssetRef<engine::AudioClip> dropOk;
    engine::AssetRef<engine::AudioClip> dropError;
    engine::Ref<engine::AudioSource> audioSource;
    // Shown when done, when set.
    engine::Ref<engine::GameObject> inSceneSprite;
    int stepIndexPlaced = 0;
    bool useStepIndex = true;
    engine::Ref<PostInteractionEventBase> postAction;
    engine::Ref<InventoryController> inventoryController;
    // The item being dragged when the pointer came in.
    std::string dragItemName;
    bool mouseIn = false;
    bool done = false;

    bool IsDone() const { return done; }
    // Pointer enter and exit.
    void OnPointerIn();
    void OnPointerOut();

    void OnCreated() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnPointerEnter(engine::PointerEventData&) override { OnPointerIn(); }
    void OnPointerExit(engine::PointerEventData&) override { OnPointerOut(); }

    static void Describe(engine::TypeBuilder<DragUIWantObject>& t);

private:
    InventoryController* Inventory();
    void ShowSlot(bool shown);
    void DoneLook();
    void Drop();
};

}  // namespace game
