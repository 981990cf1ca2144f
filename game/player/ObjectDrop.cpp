/*
 * Pointer callbacks compare the dragged item's name with what is wanted and leave the verdict in
 * In: 0 for no drop, 1 for a wrong item, 2 for a wanted one. OnFrame acts on that verdict when the
 * button is released within reach of the want, playing the refusal sound or calling Accept. Accept
 * then settles the want, the inventory, the quick inventory and any follow-up in a fixed order.
 * OnFrame also matches the look to the quick inventory and the icon to the hero's reach.
 */
#include "game/player/ObjectDrop.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/player/InteractionController.h"
#include "game/player/InventoryController.h"
#include "game/services/PlayAudioAfterDeactivation.h"

namespace game {

InventoryController* ObjectDrop::Screen() {
    if (!_inventoryController) _inventoryController = engine::FindFirst<InventoryController>();
    return _inventoryController.get();
}

// ---- Creation ----

void ObjectDrop::OnCreated() {
    GameEventManager::IsOnCanvasEvent().Subscribe(this, &ObjectDrop::HideIcon);
    GameEventManager::IsOffCanvasEvent().Subscribe(this, &ObjectDrop::ShowIcon);
    // Set before the parent may be switched off below, so an OnDisable caused by that finds
    // subscriptions to drop.
    listening_ = true;
    audiosource = gameObject().GetComponent<engine::AudioSource>();
    animator = gameObject().GetComponent<engine::Animator>();
    InactiveLook();

    InteractionController* want = WantInteraction.get();
    // Only a want with a condition is tested; the others stay available whatever the step flags
    // say.
    if (want && want->hasCondition && PostInteractionEventBase::ReadStep(want->stepIndex)) {
        // The want is fulfilled already.
        if (engine::GameObject* parent = gameObject().parentObject()) parent->SetActive(false);
    }
}

void ObjectDrop::OnDisable() {
    // Makes a repeated disable harmless to the bus: each subscription is dropped once.
    if (!listening_) return;
    GameEventManager::IsOnCanvasEvent().Unsubscribe(this, &ObjectDrop::HideIcon);
    GameEventManager::IsOffCanvasEvent().Unsubscribe(this, &ObjectDrop::ShowIcon);
    listening_ = false;
}

// Another screen took the input (the inventory itself is closed).
void ObjectDrop::HideIcon() {
    InventoryController* screen = Screen();
    // While the inventory is in any other state the icon stays, since it is what the player drops
    // items on.
    if (screen && screen->inventoryState == InventoryController::InventoryState::Exit)
        if (engine::GameObject* icon = iconWant.get()) icon->SetActive(false);
}

void ObjectDrop::ShowIcon() {
    // Shown without checking reach; when there is a want, the next OnFrame hides it again if the
    // hero is out of range.
    if (engine::GameObject* icon = iconWant.get()) icon->SetActive(true);
}

// ---- Looks and markers ----

void ObjectDrop::ActiveLook() {
    if (engine::GameObject* icon = iconWant.get()) icon->transform().SetLocalScale({1, 1, 1});
    if (engine::SpriteRenderer* picture = image.get()) picture->sprite = NormalSprite;
    if (engine::GameObject* marker = Interation.get()) marker->SetActive(false);
}

void ObjectDrop::InactiveLook() {
    if (engine::GameObject* icon = iconWant.get()) icon->transform().SetLocalScale({0.5f, 0.5f, 1});
    if (engine::SpriteRenderer* picture = image.get()) picture->sprite = UnknowSprite;
    if (engine::GameObject* marker = Interation.get()) marker->SetActive(true);
}

void ObjectDrop::Markers(bool green, bool red) {
    if (engine::GameObject* g = GreenCircle.get()) g->SetActive(green);
    if (engine::GameObject* r = RedCircle.get()) r->SetActive(red);
}

void ObjectDrop::ResetWant() {
    // Clearing the verdict keeps a release after the reset from being handled as a drop.
    In = 0;
    Markers(false, false);
    InactiveLook();
}

// ---- The pointer ----

void ObjectDrop::MouseEntered() {
    if (engine::Animator* a = animator.get()) a->Play("Want_02");
    InventoryController* screen = Screen();
    const std::string dragged = screen ? screen->DragItemName : std::string();
    // A missing inventory screen is treated like an empty hand, so neither circle lights up.
    if (dragged.empty()) {
        In = 0;
        Markers(false, false);
        return;
    }
    if (!hasMultipleItemNeed) {
        // Only logs: the test below then yields false, and whatever is dragged counts as wrong.
        if (!itemNeed) engine::Log::Warning("ObjectDrop on ", gameObject().name, ": no item is wanted");
        const bool wanted = itemNeed && dragged == itemNeed->itemName;
        In = wanted ? 2 : 1;
        Markers(wanted, !wanted);
        return;
    }
    for (const engine::AssetRef<InventoryItem>& need : itemNeeds) {
        if (need && need->itemName == dragged) {
            // The match is stored because Accept and its helpers consume itemNeed, not the list.
            // When nothing matches, itemNeed keeps its old value, but the verdict 1 keeps Accept
            // from running.
            itemNeed = need.get();
            In = 2;
            Markers(true, false);
            return;
        }
    }
    In = 1;
    Markers(false, true);
}

void ObjectDrop::MouseExited() {
    In = 0;
    if (engine::Animator* a = animator.get()) a->Play("Want_01");
    Markers(false, false);
}

// ---- Each frame ----

void ObjectDrop::OnFrame() {
    // IsInTrigger was copied at the end of an earlier frame, so the release is judged by the reach
    // known before this frame's update.
    if (engine::Input::ButtonReleased(0) && IsInTrigger) {
        const int over = In;
        // The release is handled once: a later tap over the target is no drop.
        In = 0;
        if (over == 1) {
            if (engine::AudioSource* source = audiosource.get()) source->PlayOneShot(SoundUncorrect, VolumeUncorrect);
        } else if (over == 2) {
            Accept();
            // Accept may have switched this object off; going on would change the look and icon of
            // a finished want.
            if (!gameObject().activeInHierarchy()) return;
        }
    }

    if (InventoryController* screen = Screen()) {
        engine::GameObject* quick = screen->QuickInventory.get();
        const bool shown = quick && quick->activeSelf();
        // Acts only when the quick inventory opens or closes, so the sprite and scale are not
        // rewritten every frame.
        if (shown != quickInventoryShown_) {
            quickInventoryShown_ = shown;
            IsActive = shown;
            if (shown) ActiveLook();
            else InactiveLook();
        }
    }

    if (InteractionController* want = WantInteraction.get()) {
        // Without a want IsInTrigger is never updated here and keeps its set value.
        IsInTrigger = want->InTrigger;
        if (engine::GameObject* icon = iconWant.get(); icon && icon->activeSelf() != IsInTrigger)
            icon->SetActive(IsInTrigger);
    }
}

// The order matters. The want's condition is satisfied before the item is judged used up, so step
// flags raised by that call can count. The want's script runs before the riddle opens, and this
// object is switched off last, when nothing more is needed from it.
void ObjectDrop::Accept() {
    PlayAccepted();
    InteractionController* want = WantInteraction.get();
    if (want) want->SatisfiyCondition();
    InventoryController* screen = Screen();
    if (!screen) {
        engine::Log::Warning("ObjectDrop on ", gameObject().name, ": no inventory screen; the item stays held");
    } else if (!itemNeed) {
        engine::Log::Warning("ObjectDrop on ", gameObject().name, ": no item is wanted");
    } else {
        // An item marked by hasUpgradableItem is not used here, because Upgrade takes it out of
        // the inventory itself.
        if (!hasUpgradableItem && want) UseUpOrKeep(*screen);
        if (itemNeed->type == ItemType::Upgradable) Upgrade(*screen);
    }
    // Remembers that the quick inventory was toggled, since a second toggle would undo the first.
    // With both options set it is toggled once, here; with only the riddle option, once in the
    // later branch.
    bool toggled = false;
    if (disableUIAfterDropSuccess && screen) {
        screen->ToggleQuickInventory();
        GameEventManager::OnCommonCanvasDisable();
        toggled = true;
    }
    RunWantScript();
    if (OpenRiddleAftarWantAction) {
        if (!toggled && screen) screen->ToggleQuickInventory();
        if (want) want->Interact();
    }
    // With no want the object stays active and can take further drops.
    if (want) gameObject().SetActive(false);
}

// The sound gets an object of its own because this one may be switched off at the end of Accept,
// which would cut off its own source. The refusal sound has no such problem and uses audiosource.
void ObjectDrop::PlayAccepted() {
    if (!AudioPlayer) {
        engine::Log::Warning("ObjectDrop on ", gameObject().name, ": no sound player template");
        return;
    }
    engine::GameObject* player = engine::Instantiate(*AudioPlayer, transform().position(), engine::Quaternion::identity());
    if (auto* sound = player ? player->GetComponent<PlayAudioAfterDeactivation>() : nullptr)
        sound->Play(SoundCorrect, VolumeCorrect);
}

// An item with listed step flags stays until all of them are set.
void ObjectDrop::UseUpOrKeep(InventoryController& screen) {
    // An item listing flags 3 and 7 is kept after a drop that leaves only 3 set and goes once both
    // are; an empty list means it goes at the first drop.
    if (itemNeed->multipleStepIndex.empty() || itemNeed->IsFullyUsed()) screen.UseItem(itemNeed);
}

void ObjectDrop::Upgrade(InventoryController& screen) {
    screen.UseItem(itemNeed);
    // The upgrade is read from the game data's entry for the item, not from itemNeed directly.
    const InventoryItem* entry = GameData::GetInstance()->ConvertToInventoryItem(*itemNeed);
    if (!entry || !entry->upgradedItem) {
        engine::Log::Warning("ObjectDrop on ", gameObject().name, ": \"", itemNeed->itemName, "\" has no upgraded item");
        return;
    }
    screen.AddItemToInventory(entry->upgradedItem);
}

void ObjectDrop::RunWantScript() {
    InteractionController* want = WantInteraction.get();
    if (!want || !want->hasPostAction) return;
    PostInteractionEventBase* script = want->postAction.get();
    if (!script) return;
    // Lowered before the call, so a script that leads back here does not run twice. A want whose
    // script is missing keeps the flag.
    want->hasPostAction = false;
    script->DoAction();
}

void ObjectDrop::Describe(engine::TypeBuilder<ObjectDrop>& t) {
    using D = ObjectDrop;
    // listening_ and quickInventoryShown_ are not registered; they only track subscriptions and
    // the last seen state at run time.
    t.Base<engine::Component>();
    t.Field("itemNeed", &D::itemNeed);
    t.Field("hasUpgradableItem", &D::hasUpgradableItem);
    t.Field("hasMultipleItemNeed", &D::hasMultipleItemNeed);
    t.Field("itemNeeds", &D::itemNeeds);
    t.Field("audiosource", &D::audiosource);
    t.Field("SoundCorrect", &D::SoundCorrect);
    t.Field("VolumeCorrect", &D::VolumeCorrect);
    t.Field("AudioPlayer", &D::AudioPlayer);
    t.Field("SoundUncorrect", &D::SoundUncorrect);
    t.Field("VolumeUncorrect", &D::VolumeUncorrect);
    t.Field("animator", &D::animator);
    t.Field("GreenCircle", &D::GreenCircle);
    t.Field("RedCircle", &D::RedCircle);
    t.Field("WantInteraction", &D::WantInteraction);
    t.Field("IsActive", &D::IsActive);
    t.Field("UnknowSprite", &D::UnknowSprite);
    t.Field("NormalSprite", &D::NormalSprite);
    t.Field("image", &D::image);
    t.Field("anim", &D::anim);
    t.Field("Interation", &D::Interation);
    t.Field("_inventoryController", &D::_inventoryController);
    t.Field("iconWant", &D::iconWant);
    t.Field("OpenRiddleAftarWantAction", &D::OpenRiddleAftarWantAction);
    t.Field("disableUIAfterDropSuccess", &D::disableUIAfterDropSuccess);
    t.Field("In", &D::In);
    t.Field("IsInTrigger", &D::IsInTrigger);
    t.Method("ResetWant", &D::ResetWant);
    t.Method("MouseEntered", &D::MouseEntered);
    t.Method("MouseExited", &D::MouseExited);
}

}  // namespace game
