#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/core/BaseItem.h"
#include "game/core/InventoryItem.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class SpriteRenderer;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class InteractionController;
class InventoryController;

// A want icon in the world beside a tappable object: it takes one item (or
// one of a list) dragged out of the quick inventory. The drag over it shows
// green for a wanted item and red for another; releasing a wanted item while
// the hero stands in the object's zone satisfies the object's condition,
// uses up or upgrades the item, runs the object's story script and ends the
// want (hidden, and hidden again at every later scene start).
class ObjectDrop : public engine::Component {
public:
    // ---- Fields, in declaration order ----

    // The wanted item; a story script may rewrite it.
    engine::AssetRef<BaseItem> itemNeed;
    // The wanted item is upgraded, not used up.
    bool hasUpgradableItem = false;
    // Any entry of itemNeeds is wanted.
    bool hasMultipleItemNeed = false;
    std::vector<engine::AssetRef<InventoryItem>> itemNeeds;
    engine::Ref<engine::AudioSource> audiosource;
    engine::AssetRef<engine::AudioClip> SoundCorrect;
    float VolumeCorrect = 1;
    // Template of the one-shot sound player the accepted sound plays on.
    engine::AssetRef<engine::Prefab> AudioPlayer;
    engine::AssetRef<engine::AudioClip> SoundUncorrect;
    float VolumeUncorrect = 1;
    // Its own animator: states "Want_01" (rest) and "Want_02" (a drag over it).
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> GreenCircle;
    engine::Ref<engine::GameObject> RedCircle;
    // The interaction that wants the item.
    engine::Ref<InteractionController> WantInteraction;
    // The quick inventory is open.
    bool IsActive = false;
    engine::AssetRef<engine::Sprite> UnknowSprite;
    engine::AssetRef<engine::Sprite> NormalSprite;
    // The icon image.
    engine::Ref<engine::SpriteRenderer> image;
    // Declared for authored data; not used.
    engine::Ref<engine::Animator> anim;
    // Shown while the quick inventory is closed.
    engine::Ref<engine::GameObject> Interation;
    engine::Ref<InventoryController> _inventoryController;
    // The want icon object.
    engine::Ref<engine::GameObject> iconWant;
    // After an accepted drop, the wanting interaction is tapped (for example
    // to open the riddle the item unlocks).
    bool OpenRiddleAftarWantAction = false;
    // After an accepted drop, the quick inventory closes and the HUD hides.
    bool disableUIAfterDropSuccess = false;
    // 0 no drag over the target, 1 a refused item over it, 2 an accepted one.
    int In = 0;
    // The hero stands in the wanting interaction's zone.
    bool IsInTrigger = false;

    void OnCreated() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPointerOverEnter() override { MouseEntered(); }
    void OnPointerOverExit() override { MouseExited(); }

    // No drag over it any more: markers hidden, inactive look.
    void ResetWant();
    // The pointer enters or leaves the target (forwarded drags call these too).
    void MouseEntered();
    void MouseExited();

    static void Describe(engine::TypeBuilder<ObjectDrop>& t);

private:
    void HideIcon();
    void ShowIcon();
    void ActiveLook();
    void InactiveLook();
    void Accept();
    void UseUpOrKeep(InventoryController& screen);
    void Upgrade(InventoryController& screen);
    void RunWantScript();
    void PlayAccepted();
    void Markers(bool green, bool red);
    InventoryController* Screen();

    bool listening_ = false;
    bool quickInventoryShown_ = false;
};

}  // namespace game
