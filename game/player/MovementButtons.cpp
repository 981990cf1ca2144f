/*
 * Runs one on-screen control button whose role comes from its flags: right, left, run, lantern or
 * aim. Each frame it first checks whether the companion is being played and, if so, hands over to
 * another component and switches itself off. Otherwise the rule for its role reads the hero's
 * state and shows or hides the button through Offer. Presses go to the hero directly, or through
 * AimPress to one of two aim controllers. Canvas events separately drive the panel's animator.
 */
#include "game/player/MovementButtons.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/combat/AimController.h"
#include "game/combat/PlayerAimController.h"
#include "game/combat/UIAimController.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/player/InventoryController.h"
#include "game/player/PlayAsNPCUIController.h"
#include "game/player/PlayerController.h"

namespace game {

void MovementButtons::OnCreated() {
    FindAimControllers();
    GameEventManager::IsOnCanvasEvent().Subscribe(this, &MovementButtons::PanelDown);
    GameEventManager::IsOffCanvasEvent().Subscribe(this, &MovementButtons::PanelUp);
    // An image or button that is already assigned is kept. Both are needed before the run rule
    // below, which switches them through Offer.
    if (!image) image = gameObject().GetComponent<engine::Image>();
    if (!button) button = gameObject().GetComponent<engine::Button>();
    // Applied at once, so a run button is already hidden before its first frame if the hero stands
    // idle.
    if (RunButton)
        if (PlayerController* hero = _playerController.get()) RunRule(*hero);
}

void MovementButtons::OnDestroy() {
    // Pairs with the subscriptions in OnCreated, so the events do not call a destroyed button.
    GameEventManager::IsOnCanvasEvent().Unsubscribe(this, &MovementButtons::PanelDown);
    GameEventManager::IsOffCanvasEvent().Unsubscribe(this, &MovementButtons::PanelUp);
}

void MovementButtons::PanelDown() {
    if (engine::Animator* a = animator.get()) {
        // The two flags are set as opposites here and in PanelUp, so the animator is not left with
        // both on.
        a->SetBool("down", true);
        a->SetBool("up", false);
    }
}

void MovementButtons::PanelUp() {
    if (engine::Animator* a = animator.get()) {
        a->SetBool("down", false);
        a->SetBool("up", true);
    }
}

void MovementButtons::FindAimControllers() {
    _playerController = engine::FindFirst<PlayerController>();
    PlayerController* hero = _playerController.get();
    if (!hero) return;
    aimController = engine::FindFirst<AimController>();
    // The hero's own aim controller is looked up only when the scene has no AimController.
    if (!aimController)
        playerAimController = hero->gameObject().GetComponent<PlayerAimController>();
}

bool MovementButtons::HandOverToCompanion() {
    if (!inventory_) inventory_ = engine::FindFirst<InventoryController>();
    const InventoryController* screen = inventory_.get();
    if (!screen || !screen->isForNPC) return false;
    // The companion's component is enabled before this one is disabled, so the object keeps a
    // working handler.
    if (auto* companionButton = gameObject().GetComponent<PlayAsNPCUIController>()) companionButton->SetEnabled(true);
    SetEnabled(false);
    return true;
}

void MovementButtons::OnFrame() {
    // Comes first so that, once control is handed over, the hero's rules no longer change the
    // picture or the button.
    if (HandOverToCompanion()) return;
    if (!_playerController) _playerController = engine::FindFirst<PlayerController>();
    PlayerController* hero = _playerController.get();
    if (!hero) return;
    if (RunButton)
        if (engine::Image* picture = image.get()) picture->sprite = hero->IsRightFace ? runRightSprite : runLeftSprite;
    if (LanternButton) LanternRule(*hero);
    if (AimButton) AimRule(*hero);
    if (RunButton) RunRule(*hero);
}

bool MovementButtons::StepSet(int index) {
    const std::vector<bool>& steps = GameData::GetInstance()->steps;
    // With 10 step flags, indexes 0 to 9 are read; 10 or -1 gives a warning and false.
    if (index >= 0 && static_cast<std::size_t>(index) < steps.size()) return steps[static_cast<std::size_t>(index)];
    if (!warnedStep_) {
        engine::Log::Warning(gameObject().name, ": step index ", index, " is outside the step flags; button not offered");
        // The rules ask every frame, so the warning is limited to one per button.
        warnedStep_ = true;
    }
    return false;
}

void MovementButtons::Offer(bool offered) {
    // Switches only the two components and leaves the object active, so OnFrame keeps running and
    // can offer the button again.
    if (engine::Image* picture = image.get()) picture->SetEnabled(offered);
    if (engine::Button* b = button.get()) b->SetEnabled(offered);
}

void MovementButtons::LanternRule(PlayerController& hero) {
    const bool offered = StepSet(stepIndexLantern) && !hero.IsCrouching && hero._PlayerStatus == PlayerStatus::idle;
    Offer(offered);
    if (!offered) return;
    const bool lit = hero.anim && hero.anim->GetBool("Lantern");
    // The picture shows what a press will do: a lit lantern gets the lanternOff sprite.
    if (engine::Image* picture = image.get()) picture->sprite = lit ? lanternOff : lanternDefault;
}

void MovementButtons::AimRule(PlayerController& hero) {
    const PlayerStatus s = hero._PlayerStatus;
    // The aim status is accepted as well as idle, so the button does not vanish once aiming has
    // begun.
    Offer(StepSet(stepIndexGun) && !hero.IsCrouching && (s == PlayerStatus::idle || s == PlayerStatus::aim));
}

void MovementButtons::RunRule(PlayerController& hero) {
    // These conditions override the status below, so even a walking hero gets no run button while
    // crouching, injured or barred from running.
    if (hero.IsCrouching || hero.IsInjured || hero.movementRestriction == PlayerMovementRestrictions::noRun) {
        Offer(false);
        return;
    }
    // Going from walk to run to noEnergy, the button is shown, left as it is, then hidden.
    switch (hero._PlayerStatus) {
    case PlayerStatus::idle:
    case PlayerStatus::noEnergy: Offer(false); break;
    case PlayerStatus::walk: Offer(true); break;
    default: break;  // a run under way keeps its button
    }
}

void MovementButtons::OnPointerDown(engine::PointerEventData&) {
    if (!_playerController) _playerController = engine::FindFirst<PlayerController>();
    PlayerController* hero = _playerController.get();
    if (!hero) return;
    // The flags are tested in this order and the first one set wins; a button with none set acts
    // as an aim button.
    if (RightButton) {
        hero->RightMove();
    } else if (LeftButton) {
        hero->LeftMove();
    } else if (RunButton) {
        // The steps of Run, taken here directly.
        if (hero->_PlayerStatus == PlayerStatus::walk && !hero->IsCrouching && !hero->IsInjured) {
            hero->_PlayerStatus = PlayerStatus::run;
            // The rate that reaches full speed in the set delay: a RunSpeed of 6 and a delay of
            // 0.5 give 12.
            hero->Acceleration = hero->RunSpeed / hero->DelayForMaxVelocity;
        }
    } else if (LanternButton) {
        hero->UseLantern();
    } else {
        AimPress(*hero);
    }
}

void MovementButtons::AimPress(PlayerController& hero) {
    // Searched again on each press, since the hero or an aim controller may have appeared after
    // this button was created.
    FindAimControllers();
    PlayerAimController* pistol = playerAimController.get();
    AimController* bossGun = aimController.get();
    if (!pistol && !bossGun) return;
    // Done before aiming starts, because the test relies on the idle status, which aiming may
    // change. With no controller found, the lantern is left alone.
    if (hero.anim && hero.anim->GetBool("Lantern") && hero._PlayerStatus == PlayerStatus::idle) hero.UseLantern();
    // When both controllers are present, only the hero's own one is started.
    if (pistol) pistol->Aim();
    else bossGun->InitiateAiming(true);
    engine::GameObject* panel = aiming.get();
    if (!panel) {
        engine::Log::Warning(gameObject().name, ": no aiming panel to show");
        return;
    }
    panel->SetActive(true);
    if (auto* ui = panel->GetComponent<UIAimController>()) {
        // Fills only empty references, so a controller already assigned to the panel is kept.
        if (pistol && !ui->aimController) ui->aimController = pistol;
        if (bossGun && !ui->aimController2) ui->aimController2 = bossGun;
    }
}

void MovementButtons::OnPointerUp(engine::PointerEventData&) {
    PlayerController* hero = _playerController.get();
    // A release while out of energy is ignored, so it does not replace that status with idle.
    // Lantern and aim buttons do nothing on release.
    if (!hero || hero->_PlayerStatus == PlayerStatus::noEnergy) return;
    if (RightButton || LeftButton) hero->Idle();
    else if (RunButton) hero->StopRun();
}

void MovementButtons::Describe(engine::TypeBuilder<MovementButtons>& t) {
    // The cached inventory screen and the warned flag are left unregistered, being working state
    // of the running button.
    t.Base<engine::Component>();
    using M = MovementButtons;
    t.Field("RightButton", &M::RightButton);
    t.Field("LeftButton", &M::LeftButton);
    t.Field("RunButton", &M::RunButton);
    t.Field("LanternButton", &M::LanternButton);
    t.Field("AimButton", &M::AimButton);
    t.Field("stepIndexLantern", &M::stepIndexLantern);
    t.Field("stepIndexGun", &M::stepIndexGun);
    t.Field("animator", &M::animator);
    t.Field("runLeftSprite", &M::runLeftSprite);
    t.Field("runRightSprite", &M::runRightSprite);
    t.Field("lanternOff", &M::lanternOff);
    t.Field("lanternDefault", &M::lanternDefault);
    t.Field("aiming", &M::aiming);
    t.Field("_playerController", &M::_playerController);
    t.Field("image", &M::image);
    t.Field("button", &M::button);
    t.Field("playerAimController", &M::playerAimController);
    t.Field("aimController", &M::aimController);
}

}  // namespace game
