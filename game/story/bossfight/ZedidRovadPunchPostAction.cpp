/*
 * Carries the story from the punching game to the moment Rovad's hand is in the inventory.
 * StartPunching shows the game and poses both fighters, its taps arrive at OnPunch, and DoAction
 * runs the final punch, which ends by placing the characters and showing the dialogue.
 * RovadHandObtained starts the last stage, which moves hero and companion, opens the left side and
 * saves. finalPunch_ and handObtained_ let each of the two routines start only once, and Describe
 * registers the stage methods by name.
 */
#include "game/story/bossfight/ZedidRovadPunchPostAction.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/RovadBossFightDecision.h"
#include "game/combat/RovadControllerBossFight.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/core/InventoryItem.h"
#include "game/core/PostActionStart.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/player/InteractionController.h"
#include "game/player/InventoryController.h"
#include "game/player/NPCFollowController.h"
#include "game/player/PlayerController.h"
#include "game/services/FadingSystemSimple.h"
#include "game/story/common/FindInventory.h"
#include "game/story/common/StoryFlags.h"
#include "game/world/UnlockingMechanicController.h"

namespace game {

void ZedidRovadPunchPostAction::OnCreated() {
    // With the flag already set, only the sound action and the new bounds are applied, and the
    // game's taps are never subscribed to.
    if (CopyFlag(*this)) {
        if (PostActionStart* sound = audioPostAction.get()) sound->DoAction();
        NewBounds();
        return;
    }
    UnlockingMechanicController* game =
        punchingMechanic ? punchingMechanic->GetComponentInChildren<UnlockingMechanicController>(true) : nullptr;
    if (!game) {
        warnings_.Warn("game", "ZedidRovadPunchPostAction on ", gameObject().name,
                       ": punchingMechanic holds no UnlockingMechanicController; taps punch nothing");
        return;
    }
    // The game is remembered so that StopListening can leave the same one, even if
    // punchingMechanic changes later.
    punchGame_ = game;
    game->OnClickHappened.Subscribe(this, &ZedidRovadPunchPostAction::OnPunch);
}

void ZedidRovadPunchPostAction::StopListening() {
    if (UnlockingMechanicController* game = punchGame_.get())
        game->OnClickHappened.Unsubscribe(this, &ZedidRovadPunchPostAction::OnPunch);
    punchGame_ = nullptr;
}

// The subscription holds a pointer to this object, so it has to be removed before the object goes
// away.
void ZedidRovadPunchPostAction::OnDestroy() { StopListening(); }

void ZedidRovadPunchPostAction::Play(const engine::Ref<engine::Animator>& graph, const std::string& state,
                                     const char* whose) {
    // The warning key is the animator's name, so a missing hero animator and a missing Rovad
    // animator are reported separately.
    if (engine::Animator* a = graph.get()) a->Play(state);
    else warnings_.Warn(whose, "ZedidRovadPunchPostAction on ", gameObject().name, ": no ", whose, " to play ", state);
}

void ZedidRovadPunchPostAction::PlayHeroIdle() { Play(zedidAnim, "Idle", "zedidAnim"); }

void ZedidRovadPunchPostAction::FaceLeft() {
    // Flips only when he faces right. The flip is a toggle, so without the check a hero already
    // facing left would be turned the wrong way.
    if (PlayerController* hero = playerController.get(); hero && hero->IsRightFace) hero->FlipPlayerFace();
}

void ZedidRovadPunchPostAction::NewBounds() {
    if (PlayerController* hero = playerController.get()) hero->SetPlayerBoundaries(leftBoundary, newRightBoundary);
    else warnings_.Warn("hero", "ZedidRovadPunchPostAction on ", gameObject().name, ": no playerController to bound");
}

void ZedidRovadPunchPostAction::Fade() {
    if (FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>()) fader->FadeOutFadeIn(2);
    else warnings_.Warn("fader", "ZedidRovadPunchPostAction on ", gameObject().name, ": no scene fader");
}

void ZedidRovadPunchPostAction::StartPunching() {
    // Raised here and left up through the punches; this class lowers it only at the end of
    // HandObtained.
    GameEventManager::OnIsOnCanvas();
    if (PlayerController* hero = playerController.get()) {
        if (!hero->IsRightFace) hero->FlipPlayerFace();
        // Without a punchingPosition the hero punches from where he stands.
        if (punchingPosition) hero->transform().SetPosition(punchingPosition->position());
    }
    Play(zedidAnim, zedidPunchIdle, "zedidAnim");
    Play(rovadAnim, rovadPunchIdle, "rovadAnim");
    if (engine::GameObject* game = punchingMechanic.get()) game->SetActive(true);
    else warnings_.Warn("mechanic", "ZedidRovadPunchPostAction on ", gameObject().name, ": no punchingMechanic to show");
}

void ZedidRovadPunchPostAction::OnPunch() {
    Play(zedidAnim, zedidPunch, "zedidAnim");
    Play(rovadAnim, rovadPunch, "rovadAnim");
}

void ZedidRovadPunchPostAction::DoAction() {
    // The guard is separate from the story flag because MarkDone runs only after the final punch
    // has played, and a repeated call before then would start a second routine.
    if (finalPunch_) return;
    finalPunch_ = true;
    StartRoutine(FinalPunch());
}

engine::Routine ZedidRovadPunchPostAction::FinalPunch() {
    Play(zedidAnim, zedidPunchFinal, "zedidAnim");
    Play(rovadAnim, rovadPunchFinal, "rovadAnim");
    if (PostActionStart* sound = audioPostAction.get()) sound->DoAction();
    co_await engine::WaitSeconds(kFinalPunchSeconds);

    MarkDone(*this);
    Fade();
    // The characters are moved a second after the fade begins, and the dialogue is shown a second
    // after that.
    co_await engine::WaitSeconds(1);

    SetUpForDialogue();
    co_await engine::WaitSeconds(1);

    if (DialogueInteractionController* talk = dialogue.get()) talk->gameObject().SetActive(true);
    else warnings_.Warn("dialogue", "ZedidRovadPunchPostAction on ", gameObject().name, ": no dialogue to show");
}

// Places everyone for the talk. It is also registered by name, so it must work without FinalPunch
// having run; each missing reference is skipped on its own.
void ZedidRovadPunchPostAction::SetUpForDialogue() {
    PlayHeroIdle();
    if (PlayerController* hero = playerController.get(); hero && zedidPosAfterPunch)
        hero->transform().SetPosition(zedidPosAfterPunch->position());
    FaceLeft();
    if (NPCFollowController* her = diroz.get()) {
        if (dirozPosAfterPunch) her->transform().SetPosition(dirozPosAfterPunch->position());
        if (auto* body = her->gameObject().GetComponent<engine::Animator>()) body->Play("Idle");
        // Diroz is given the hero to follow but is disabled and marked as on an event, so she
        // holds her place through the dialogue. HandObtained reverses both settings.
        her->player = playerController ? &playerController->transform() : nullptr;
        her->SetEnabled(false);
        her->isOnEvent = true;
    } else {
        warnings_.Warn("diroz", "ZedidRovadPunchPostAction on ", gameObject().name, ": no diroz to place");
    }
    if (InteractionController* knife = rovadKnifePickUp.get()) knife->gameObject().SetActive(true);
    if (engine::GameObject* want = knifeWant.get()) want->SetActive(true);
}

void ZedidRovadPunchPostAction::AfterDialogue() {
    if (InventoryController* inventory = FindInventory()) inventory->InventoryButtonSetActive(true);
}

void ZedidRovadPunchPostAction::RovadHandObtained() {
    if (handObtained_) return;
    // Set before the routine starts, so a repeated call cannot add the item or save a second time.
    handObtained_ = true;
    StartRoutine(HandObtained());
}

engine::Routine ZedidRovadPunchPostAction::HandObtained() {
    GameEventManager::OnCommonCanvasDisable();
    GameEventManager::OnIsOnCanvas();
    Fade();
    co_await engine::WaitSeconds(1);

    PlayHeroIdle();
    // This raw pointer is used down to the point where the hero is enabled. No wait may be put in
    // between without fetching it again.
    PlayerController* hero = playerController.get();
    if (hero && zedidAndDirozNearElevator) hero->transform().SetPosition(zedidAndDirozNearElevator->position());
    FaceLeft();
    if (NPCFollowController* her = diroz.get()) {
        // Measured from the hero's position after his own move, so this has to follow it. With the
        // hero at x 10 and an offset of 1, she would stand at 9, on the same y and z.
        if (hero) her->transform().SetPosition(hero->transform().position() - engine::Vector3{kDirozBesideHero, 0, 0});
        if (auto* body = her->gameObject().GetComponent<engine::Animator>()) body->Play("Idle");
        her->player = hero ? &hero->transform() : nullptr;
        her->SetEnabled(true);
        // Enabled and off the event again, with her target set beforehand, so she begins following
        // from her new place.
        her->isOnEvent = false;
    }
    if (hero) hero->SetEnabled(true);
    // The bounds are widened or moved only after the hero has been placed, in the same step that
    // takes away the left block and shows the sprites behind it.
    NewBounds();
    if (engine::GameObject* block = leftSideBlock.get()) block->SetActive(false);
    for (const engine::Ref<engine::SpriteRenderer>& sprite : leftSideSprites)
        if (engine::SpriteRenderer* r = sprite.get()) r->SetEnabled(true);
    co_await engine::WaitSeconds(1);

    // Undoes the two events raised at the top of this routine, in the same order: the common
    // canvas first, then the modal state.
    GameEventManager::OnCommonCanvasEnable();
    GameEventManager::OnIsOffCanvas();
    co_await engine::NextFrame();
    // The item pop-up waits until the modal state has been down for a frame and another half
    // second, so it does not overlap the return of control.
    co_await engine::WaitSeconds(0.5);

    // Without an inventory the item is not added, but the flag and the save below still go ahead.
    if (InventoryController* inventory = FindInventory()) {
        inventory->InventoryButtonSetActive(true);
        inventory->ItemAddedToInventoryPopUp(rovadHand);
    } else {
        warnings_.Warn("inventory", "ZedidRovadPunchPostAction on ", gameObject().name,
                       ": no inventory to take Rovad's hand");
    }
    MarkDone(*this);
    GameData* data = GameData::GetInstance();
    data->SaveStepIndex(kDirozFollowsFlag);
    data->RespawnPoint = 0;
    data->FaceRight = false;
    // Saving comes last, after the flag, the step index, the respawn point and the facing are set.
    // Anything meant to be part of this save has to be written above it.
    GameData::SaveGame();
}

void ZedidRovadPunchPostAction::Describe(engine::TypeBuilder<ZedidRovadPunchPostAction>& t) {
    using S = ZedidRovadPunchPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("punchingMechanic", &S::punchingMechanic);
    t.Field("zedidPunchFinal", &S::zedidPunchFinal);
    t.Field("zedidPunchIdle", &S::zedidPunchIdle);
    t.Field("zedidPunch", &S::zedidPunch);
    t.Field("rovadPunchFinal", &S::rovadPunchFinal);
    t.Field("rovadPunchIdle", &S::rovadPunchIdle);
    t.Field("rovadPunch", &S::rovadPunch);
    t.Field("zedidAnim", &S::zedidAnim);
    t.Field("rovadAnim", &S::rovadAnim);
    t.Field("playerController", &S::playerController);
    t.Field("rovadController", &S::rovadController);
    t.Field("rovadDecision", &S::rovadDecision);
    t.Field("punchingPosition", &S::punchingPosition);
    t.Field("cameraPosition", &S::cameraPosition);
    t.Field("cameraZoom", &S::cameraZoom);
    t.Field("diroz", &S::diroz);
    t.Field("zedidAndDirozNearElevator", &S::zedidAndDirozNearElevator);
    t.Field("newRightBoundary", &S::newRightBoundary);
    t.Field("leftBoundary", &S::leftBoundary);
    t.Field("dialogue", &S::dialogue);
    t.Field("zedidPosAfterPunch", &S::zedidPosAfterPunch);
    t.Field("dirozPosAfterPunch", &S::dirozPosAfterPunch);
    t.Field("rovadKnifePickUp", &S::rovadKnifePickUp);
    t.Field("knifeWant", &S::knifeWant);
    t.Field("rovadHand", &S::rovadHand);
    t.Field("audioPostAction", &S::audioPostAction);
    t.Field("leftSideBlock", &S::leftSideBlock);
    t.Field("leftSideSprites", &S::leftSideSprites);
    t.Method("StartPunching", &S::StartPunching);
    t.Method("OnPunch", &S::OnPunch);
    t.Method("SetUpForDialogue", &S::SetUpForDialogue);
    t.Method("AfterDialogue", &S::AfterDialogue);
    t.Method("RovadHandObtained", &S::RovadHandObtained);
}

}  // namespace game
