/*
 * Keeps the door, the wheel holder and the step flags in agreement. At creation a routine restores
 * the scene from the flags. In play, a drop on the holder runs DoAction and a pick-up event runs
 * OnCartWheelPickUpSuccessful; both change the wheel's flag and the holder at once, and leave the
 * cameras, sound and door to the Swords routine. The holder switches between offering a wheel and
 * standing empty, so its type, item and colliders have to change together.
 */
#include "game/story/mansion/MansionDoorController.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/core/BaseItem.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/player/InteractionController.h"
#include "game/player/InventoryController.h"
#include "game/player/ObjectDrop.h"
#include "game/story/common/StoryFlags.h"

namespace game {

namespace {

// Items match by itemName, so two separate objects with the same name count as one item. Null
// matches nothing, not even another null.
bool SameItem(const BaseItem* a, const BaseItem* b) { return a && b && a->itemName == b->itemName; }

// The holder's box colliders: all of them, or only the solid ones.
void SetBoxes(InteractionController& holder, bool enabled, bool solidOnly) {
    // With solidOnly the trigger boxes keep whatever state they had, whichever way enabled points.
    for (engine::BoxCollider* box : holder.gameObject().GetComponents<engine::BoxCollider>())
        if (!solidOnly || !box->isTrigger) box->SetEnabled(enabled);
}

}  // namespace

std::size_t MansionDoorController::WheelCount() const {
    // With 3 wheels and 2 flags this gives 2, so an index below it is valid in both lists. It says
    // nothing about the holder's children, which WheelChild checks.
    return std::min(cartWheels.size(), cartWheelStepIndex.size());
}

engine::GameObject* MansionDoorController::WheelChild(std::size_t i) const {
    InteractionController* holder = wheelsPickUpInteraction.get();
    // The child count is independent of the two lists. An index past it gives null, and callers
    // then skip only the visual part.
    if (!holder || i >= static_cast<std::size_t>(holder->transform().childCount())) return nullptr;
    return &holder->transform().GetChild(static_cast<int>(i))->gameObject();
}

void MansionDoorController::HideWheels() {
    // Touches only children that pair with a wheel; further children of the holder keep their
    // state.
    for (std::size_t i = 0; i < WheelCount(); ++i)
        if (engine::GameObject* wheel = WheelChild(i)) wheel->SetActive(false);
}

void MansionDoorController::HolderAsPickUp() {
    InteractionController* holder = wheelsPickUpInteraction.get();
    if (!holder) return;
    // Reverses what OnCartWheelPickUpSuccessful does to an emptied holder, whose solid boxes were
    // switched off there. The item itself is left to the caller, which must set it to the wheel
    // now in place.
    holder->_InteractionType = InteractionType::Item;
    holder->hasPostAction = false;
    SetBoxes(*holder, true, false);
}

void MansionDoorController::OnCreated() {
    // A mismatch only warns. With 3 wheels and 2 flags, the wheel at index 2 is never matched,
    // hidden or restored.
    if (cartWheels.size() != cartWheelStepIndex.size())
        engine::Log::Warning(gameObject().name, ": ", cartWheels.size(), " cart wheels but ", cartWheelStepIndex.size(),
                             " wheel flags; the shorter list counts");
    StartRoutine(CheckDoorStatus());
}

void MansionDoorController::OnEnable() {
    // The guard keeps this to one subscription, so a repeated enable can't make one pick-up run
    // the handler twice.
    if (listening_) return;
    GameEventManager::OnPickUpItemSucceededEvent().Subscribe(this, &MansionDoorController::OnCartWheelPickUpSuccessful);
    listening_ = true;
}

void MansionDoorController::OnDisable() {
    if (!listening_) return;
    GameEventManager::OnPickUpItemSucceededEvent().Unsubscribe(this, &MansionDoorController::OnCartWheelPickUpSuccessful);
    listening_ = false;
}

engine::Routine MansionDoorController::CheckDoorStatus() {
    // Until the end of the frame the wheels and the door keep their authored state.
    co_await engine::WaitEndOfFrame();
    // The flag can only raise isActivated; a clear flag leaves a value that is already true.
    if (ReadStep(stepIndex)) isActivated = true;
    // While the door isn't activated the wheel flags aren't consulted: all paired wheels are
    // hidden, the door can't be used, and the holder stays as authored.
    if (!isActivated) {
        HideWheels();
        if (InteractionController* door = mansionDoorInteraction.get()) door->gameObject().SetActive(false);
        if (engine::GameObject* want = mansionDoorWant.get()) want->SetActive(false);
        co_return;
    }
    HolderAsPickUp();
    HideWheels();
    const std::vector<bool>& steps = GameData::GetInstance()->steps;
    // Everything was hidden just above, so only wheels whose flag is set appear, and the holder
    // offers the matching item.
    for (std::size_t i = 0; i < WheelCount(); ++i) {
        if (!ReadFlag(steps, cartWheelStepIndex[i], *this, "steps")) continue;
        if (engine::GameObject* wheel = WheelChild(i)) wheel->SetActive(true);
        if (InteractionController* holder = wheelsPickUpInteraction.get()) holder->item = cartWheels[i];
    }
    // A lasting bool puts the door in its open state on load, without the trigger, sound and
    // camera change that Swords uses in play.
    if (engine::Animator* door = mansionDoorAnim.get()) door->SetBool("Opened", true);
    if (InteractionController* door = mansionDoorInteraction.get()) {
        door->gameObject().SetActive(true);
        if (engine::GameObject* want = mansionDoorWant.get()) want->SetActive(!door->isSatisfied);
    }
}

void MansionDoorController::DoAction() {
    ObjectDrop* drop = wheelsWant.get();
    // itemNeed names the dropped wheel. It is cleared when a wheel is taken out, so a call before
    // the next drop sets it ends here.
    if (!drop || !drop->itemNeed) return;
    // Clears the holder first, so that the wheel matched below is the only paired one left
    // showing.
    HideWheels();
    std::vector<bool>& steps = GameData::GetInstance()->steps;
    for (std::size_t i = 0; i < WheelCount(); ++i) {
        if (!SameItem(cartWheels[i].get(), drop->itemNeed.get())) continue;
        WriteFlag(steps, cartWheelStepIndex[i], true, *this, "steps");
        if (engine::GameObject* wheel = WheelChild(i)) wheel->SetActive(true);
        if (InteractionController* holder = wheelsPickUpInteraction.get()) holder->item = cartWheels[i];
        HolderAsPickUp();
        break;
    }
    StartRoutine(Swords("open", false));
}

void MansionDoorController::OnCartWheelPickUpSuccessful(BaseItem* cartWheel) {
    // WheelCount() stands for "not found", since the last valid index is one less.
    std::size_t match = WheelCount();
    for (std::size_t i = 0; i < WheelCount(); ++i)
        if (SameItem(cartWheels[i].get(), cartWheel)) {
            match = i;
            break;
        }
    if (match == WheelCount()) return;
    // Swords waits a second before its first visible step, so the flags and the holder below are
    // settled before the door moves.
    StartRoutine(Swords("close", true));
    std::vector<bool>& steps = GameData::GetInstance()->steps;
    WriteFlag(steps, cartWheelStepIndex[match], false, *this, "steps");
    if (engine::GameObject* wheel = WheelChild(match)) wheel->SetActive(false);
    if (ObjectDrop* drop = wheelsWant.get()) {
        // With nothing wanted, DoAction does nothing until the drop target is given an item again.
        drop->itemNeed = nullptr;
        drop->ResetWant();
        if (engine::Transform* marker = drop->transform().parent()) {
            marker->gameObject().SetActive(true);
            // Only the marker's first two children are switched on; a marker with fewer is
            // handled, and later ones keep their state.
            for (int child = 0; child < 2 && child < marker->childCount(); ++child)
                marker->GetChild(child)->gameObject().SetActive(true);
        }
    }
    // The empty state, undone by HolderAsPickUp. Only the solid boxes go off here, so the trigger
    // boxes stay as they were.
    if (InteractionController* holder = wheelsPickUpInteraction.get()) {
        holder->item = nullptr;
        holder->_InteractionType = InteractionType::Neutral;
        holder->hasPostAction = true;
        holder->isSatisfied = false;
        SetBoxes(*holder, false, true);
    }
    // With the door's flag clear, the next load takes the closed branch of CheckDoorStatus.
    WriteFlag(steps, stepIndex, false, *this, "steps");
}

// The trigger is held as a bare pointer across the waits, so it must outlive the routine; both
// callers pass literals. Closing takes 1 + 0.5 + 1 = 2.5 seconds, and opening one second more for
// the inventory.
engine::Routine MansionDoorController::Swords(const char* trigger, bool closed) {
    co_await engine::WaitSeconds(1);
    if (std::string_view(trigger) == "open") {
        // The wheel came from the quick inventory: it closes before the swords move.
        if (InventoryController* inventory = engine::FindFirst<InventoryController>()) inventory->ToggleQuickInventory();
        co_await engine::WaitSeconds(1);
    }
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    // Kept before it is switched off, so that the same camera can be switched back on at the end.
    mainCamera_ = engine::Camera::Main();
    if (engine::Camera* main = mainCamera_.get()) main->gameObject().SetActive(false);
    if (engine::Camera* swords = swordsCinematicCam.get()) swords->gameObject().SetActive(true);
    co_await engine::WaitSeconds(0.5);
    if (engine::AudioSource* sound = swordSFX.get()) sound->Play();
    if (engine::Animator* door = mansionDoorAnim.get()) door->SetTrigger(trigger);
    // Changes as the animation starts; the door's interaction follows a second later, once the
    // swords have had time to move.
    swordsClosed = closed;
    co_await engine::WaitSeconds(1);
    if (InteractionController* door = mansionDoorInteraction.get()) {
        door->gameObject().SetActive(!swordsClosed);
        // The want marker needs both open swords and a door still unsatisfied.
        if (engine::GameObject* want = mansionDoorWant.get()) want->SetActive(!swordsClosed && !door->isSatisfied);
    }
    if (engine::Camera* swords = swordsCinematicCam.get()) swords->gameObject().SetActive(false);
    if (engine::Camera* main = mainCamera_.get()) main->gameObject().SetActive(true);
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
}

// mainCamera_ and listening_ are left out because they are runtime state, not authored data.
void MansionDoorController::Describe(engine::TypeBuilder<MansionDoorController>& t) {
    using S = MansionDoorController;
    t.Base<PostInteractionEventBase>();
    t.Field("cartWheels", &S::cartWheels);
    t.Field("mansionDoorInteraction", &S::mansionDoorInteraction);
    t.Field("wheelsPickUpInteraction", &S::wheelsPickUpInteraction);
    t.Field("wheelsWant", &S::wheelsWant);
    t.Field("mansionDoorWant", &S::mansionDoorWant);
    t.Field("swordSFX", &S::swordSFX);
    t.Field("cartWheelStepIndex", &S::cartWheelStepIndex);
    t.Field("swordsClosed", &S::swordsClosed);
    t.Field("mansionDoorAnim", &S::mansionDoorAnim);
    t.Field("swordsCinematicCam", &S::swordsCinematicCam);
}

}  // namespace game
