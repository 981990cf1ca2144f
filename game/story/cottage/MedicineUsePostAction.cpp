/*
 * Runs the medicine injection as one long routine, and restores the healed hero when the story
 * flag is already set. DoAction looks up the inventory and the fader, then starts Injection, which
 * moves hero and camera after the fade begins, plays the two dialogues around the healing pose,
 * and saves the flag near its end. OnCreated has to come first, since it finds the hero, animator
 * and camera controller that the routine uses. Both paths end in StandHealthy, but each restores
 * the walking speed in its own way.
 */
#include "game/story/cottage/MedicineUsePostAction.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/core/GameData.h"
#include "game/core/InventoryItem.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/player/CameraController.h"
#include "game/player/InteractionController.h"
#include "game/player/InventoryController.h"
#include "game/player/PlayerController.h"
#include "game/services/FadingSystemSimple.h"
#include "game/story/common/CutsceneBracket.h"
#include "game/story/common/StoryWaits.h"

namespace game {

void MedicineUsePostAction::OnCreated() {
    if (!player) player = engine::FindFirst<PlayerController>();
    // An animator that is already linked is kept. Otherwise the hero's own anim link is taken, and
    // failing that the Animator component on his object.
    if (PlayerController* hero = player.get(); hero && !anim)
        anim = hero->anim ? hero->anim : engine::Ref<engine::Animator>(hero->gameObject().GetComponent<engine::Animator>());
    if (!cameraController) cameraController = engine::FindFirst<CameraController>();
    // Done before the early return below, so the stairs depend on this script's flag even while
    // the injection is still to come.
    if (InteractionController* stairs = stairsDownUp.get()) stairs->stepIndex = stepIndex;
    if (!ReadStep(stepIndex)) return;
    isActivated = true;
    if (InteractionController* stairs = stairsDownUp.get()) stairs->SatisfiyCondition();
    ComebackToNormal();
    gameObject().SetActive(false);
}

void MedicineUsePostAction::SetBool(const char* name, bool value) {
    if (engine::Animator* a = anim.get()) a->SetBool(name, value);
}

void MedicineUsePostAction::StandHealthy(PlayerController& hero) {
    hero.SetEnabled(true);
    hero.IsInjured = false;
    hero.movementRestriction = PlayerMovementRestrictions::noRestrictions;
    // Before his controller has started he has no energy yet, and Idle would
    // take him for exhausted; he starts standing idle anyway.
    if (hero.hasStarted()) hero.Idle();
}

void MedicineUsePostAction::ComebackToNormal() {
    SetBool("Heal", false);
    SetBool("Injured", false);
    SetBool("Idle", true);
    PlayerController* hero = player.get();
    if (!hero) return;
    // Assigning the default can be repeated without the speed drifting, unlike the division in
    // Injection. A default of 0 is treated as not set, and the current speed is left alone.
    if (hero->WalkSpeedDefault != 0) hero->WalkSpeed = hero->WalkSpeedDefault;
    StandHealthy(*hero);
}

void MedicineUsePostAction::DoAction() {
    if (isActivated || injecting_) return;
    if (!inventoryController) inventoryController = engine::FindFirst<InventoryController>();
    if (!fading) fading = engine::FindFirst<FadingSystemSimple>();
    StartRoutine(Injection());
}

engine::Routine MedicineUsePostAction::PlayDialogue(engine::Ref<DialogueInteractionController> dialogue) {
    DialogueInteractionController* panel = dialogue.get();
    if (!panel) {
        engine::Log::Warning(gameObject().name, ": a dialogue of the injection is missing; passed over");
        co_return;
    }
    // The lines are filled in before the panel becomes active, so they are in place when it is
    // shown. A panel without a conversation keeps the lines it has.
    if (panel->conversation) panel->lines = panel->conversation->lines;
    panel->gameObject().SetActive(true);
    co_await WaitForDialogue(dialogue);
}

engine::Routine MedicineUsePostAction::Injection() {
    injecting_ = true;
    auto cutscene = CutsceneBracket::Begin(
        CutsceneOptions{.hideHud = true, .letterbox = false, .holdHero = false, .takeCamera = false});
    co_await engine::WaitSeconds(1);
    if (FadingSystemSimple* fader = fading.get()) fader->FadeOutFadeIn(2.5f);
    // The hero and the camera are moved only after this wait, which is as long as the figure given
    // to the fader, so the jump does not come at the moment the fade is requested.
    co_await engine::WaitSeconds(2.5);

    engine::Camera* main = engine::Camera::Main();
    // A camera within 1 unit of cameraYTopFloor means the upper floor; anything else, a missing
    // main camera included, counts as the lower one. With cameraYTopFloor at 6, a camera at 5.4 is
    // upstairs (0.6 away) and one at 4.8 is not (1.2 away).
    const bool upstairs = main && std::fabs(main->transform().position().y - cameraYTopFloor) <= 1;
    engine::Transform* place = upstairs ? injectionPlaceTop.get() : injectionPlaceBot.get();
    const float cameraY = upstairs ? cameraYTopFloor : cameraYBotFloor;
    if (place) {
        if (PlayerController* hero = player.get()) {
            // Only x is taken from the place; the hero keeps his own height and depth.
            engine::Vector3 at = hero->transform().position();
            at.x = place->position().x;
            hero->transform().SetPosition(at);
        }
        if (CameraController* follow = cameraController.get()) {
            // The depth comes from the main camera, or from the controller's own transform without
            // one, because the place supplies only x and the floor supplies only y.
            const float z = main ? main->transform().position().z : follow->transform().position().z;
            follow->transform().SetPosition({place->position().x, cameraY, z});
        }
    } else {
        engine::Log::Warning(gameObject().name, ": no injection place for this floor; the hero stays where he is");
    }

    co_await PlayDialogue(preInjectionDialogue);
    co_await engine::WaitSeconds(1);
    // A missing inventory is logged and no more: the healing below still takes place.
    if (InventoryController* inventory = inventoryController.get())
        inventory->UseItem(medicineItem);
    else
        engine::Log::Warning(gameObject().name, ": no inventory to use the medicine from");
    co_await engine::WaitSeconds(waitTimeInjection);

    SetBool("Heal", true);
    co_await engine::WaitSeconds(4);
    // These three values match the ones ComebackToNormal sets, so a live and a restored hero end
    // with the same animator flags.
    SetBool("Heal", false);
    SetBool("Injured", false);
    SetBool("Idle", true);
    co_await PlayDialogue(postInjectionDialogue);

    cutscene.End();
    if (PlayerController* hero = player.get()) {
        // Only an injured hero walks slowed: undoing the factor on a healthy
        // one would leave him faster than his own walk.
        if (hero->IsInjured && hero->InjuredSpeedMultiplier != 0) hero->WalkSpeed /= hero->InjuredSpeedMultiplier;
        // Has to follow the division, because it clears the IsInjured mark which that test reads.
        // A slowed speed of 2 with a multiplier of 0.5 has become 4 again by this point.
        StandHealthy(*hero);
    }
    // Written before the stairs are called, so the flag they were pointed at in OnCreated is
    // already set when they test their condition.
    GameData::GetInstance()->SaveStepIndex(stepIndex);
    if (InteractionController* stairs = stairsDownUp.get()) stairs->SatisfiyCondition();
    injecting_ = false;
}

void MedicineUsePostAction::Describe(engine::TypeBuilder<MedicineUsePostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("injectionPlaceTop", &MedicineUsePostAction::injectionPlaceTop);
    t.Field("injectionPlaceBot", &MedicineUsePostAction::injectionPlaceBot);
    t.Field("stairsDownUp", &MedicineUsePostAction::stairsDownUp);
    t.Field("preInjectionDialogue", &MedicineUsePostAction::preInjectionDialogue);
    t.Field("postInjectionDialogue", &MedicineUsePostAction::postInjectionDialogue);
    t.Field("cameraYTopFloor", &MedicineUsePostAction::cameraYTopFloor);
    t.Field("cameraYBotFloor", &MedicineUsePostAction::cameraYBotFloor);
    t.Field("waitTimeInjection", &MedicineUsePostAction::waitTimeInjection);
    t.Field("medicineItem", &MedicineUsePostAction::medicineItem);
    t.Field("inventoryController", &MedicineUsePostAction::inventoryController);
    t.Field("fading", &MedicineUsePostAction::fading);
    t.Field("player", &MedicineUsePostAction::player);
    t.Field("anim", &MedicineUsePostAction::anim);
    t.Field("cameraController", &MedicineUsePostAction::cameraController);
    t.Method("ComebackToNormal", &MedicineUsePostAction::ComebackToNormal);
}

}  // namespace game
