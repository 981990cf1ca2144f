/*
 * Keeps the state on which the boss fight's decisions rest: who is on which floor, whether Rovad
 * can be hurt, and when Dirora comes to shield him. Each frame updates the hero's floor, then
 * immunity and shields, then the spawn check. Two flags gate the work: next is false while an
 * action is under way, and hold freezes decisions from outside. OnCreated has to run first,
 * because the spawn check measures the gun's health reading against the full value recorded there.
 * Dirora's own behaviour is that of the RiduController on her first child.
 */
#include "game/combat/RovadBossFightDecision.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/Device.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/AimControllerNPC.h"
#include "game/combat/BossFightConfigurations.h"
#include "game/combat/BossFightGun.h"
#include "game/combat/RiduController.h"
#include "game/combat/RovadControllerBossFight.h"
#include "game/player/InventoryController.h"
#include "game/story/bossfight/DirozRovadCrossbow.h"
#include "game/story/bossfight/RovadLastMoment.h"

namespace game {
namespace {

using Status = RovadControllerBossFight::Status;

}  // namespace

// ---- Creation and links ----

void RovadBossFightDecision::OnCreated() {
    rovad = gameObject().GetComponent<RovadControllerBossFight>();
    if (!rovad) warnings_.Warn("rovad", "RovadBossFightDecision on ", gameObject().name, ": no RovadControllerBossFight beside it");
    BossFightGun* gun = Gun();
    aimControllerNPC = engine::FindFirst<AimControllerNPC>();
    // The reading at creation counts as full health. With no gun it is infinity, and since a
    // positive share of infinity is still infinity, any finite reading taken later would count as
    // low enough for Dirora.
    rovadHPDefault = gun ? gun->HealthPoint() : std::numeric_limits<float>::infinity();
    currentGrabSlider = grabSliderStage0;
    // Notes three tuning values as they stand at creation, together with the config they came
    // from. Without a config nothing is noted.
    if (BossFightConfigurations* c = config.get()) {
        startConfig_ = c;
        startFollowSpeed_ = c->followSpeed;
        startHeadHurt_ = c->headHurtProbability;
        startBodyHurt_ = c->bodyHurtProbability;
    }
    if (InventoryController* inventory = engine::FindFirst<InventoryController>()) inventory->InventoryButtonSetActive(false);
}

// Searches the scene at most once, and only if no gun is linked by the first call; after that a
// missing gun stays missing until aimController is set. The link is stored as a plain component,
// so the cast yields null for a gun that is not one, and Of gets the gun interface back from it.
// Callers have to test for null.
BossFightGun* RovadBossFightDecision::Gun() {
    if (!aimController && !soughtGun_) aimController = dynamic_cast<engine::Component*>(BossFightGun::FindInScene());
    soughtGun_ = true;
    return BossFightGun::Of(aimController.get());
}

// Can return null after the warning, so callers have to test the result.
BossFightConfigurations* RovadBossFightDecision::Config() {
    if (!config) warnings_.Warn("config", "RovadBossFightDecision on ", gameObject().name, ": no BossFightConfigurations");
    return config.get();
}

engine::Transform* RovadBossFightDecision::Target() const {
    const RovadControllerBossFight* r = rovad.get();
    return r ? r->target.get() : nullptr;
}

// ---- The handshake ----

void RovadBossFightDecision::StartDecisions() {
    // Both flags have to be set, since the spawn check stops on either one.
    hold = false;
    next = true;
}

// next is left as it was, so a freeze stops Dirora's spawn timer without making Rovad immune.
void RovadBossFightDecision::FreezeDecisions() { hold = true; }

// Go by the result and not the name: true means that the hero is not on Rovad's floor. A missing
// Rovad or a missing floor marker gives false, so no difference is reported when it can't be
// measured.
bool RovadBossFightDecision::IsOnSameLevelAsTarget() const {
    const RovadControllerBossFight* r = rovad.get();
    if (!r) return false;
    // On the ceiling the two floor flags are compared instead of heights. The answer is held at
    // false during ceiling_fatal and while next is false.
    if (r->ceiling) return isZedidTopFloor != isRovadTopFloor && r->rovadStatus != Status::ceiling_fatal && next;
    const engine::Transform* hero = Target();
    const engine::Transform* down = downLevel.get();
    const engine::Transform* up = upLevel.get();
    const engine::Transform* downCeiling = ceilingDown.get();
    const engine::Transform* upCeiling = ceilingUp.get();
    if (!hero || !down || !up || !downCeiling || !upCeiling) {
        warnings_.Warn("floors", "RovadBossFightDecision on ", gameObject().name,
                       ": the floor test needs a target, upLevel, downLevel, ceilingUp and ceilingDown");
        return false;
    }
    // Each floor includes its lower edge and leaves out its ceiling. With floors at 0 and 6 and
    // ceilings at 5 and 11, a y of 3 gives 0, 6 gives 1, and 5.5 lies between them and gives -1.
    const auto band = [&](float y) {
        if (down->position().y <= y && y < downCeiling->position().y) return 0;
        if (up->position().y <= y && y < upCeiling->position().y) return 1;
        return -1;
    };
    const int heroBand = band(hero->position().y);
    const int rovadBand = band(r->transform().position().y);
    // The first test is needed because two values of -1 would compare as equal: a hero outside
    // both floors counts as elsewhere even when Rovad is outside them too.
    return heroBand < 0 || heroBand != rovadBand;
}

// ---- Each frame ----

void RovadBossFightDecision::OnFrame() {
    // The shortcut keys work in the editor only.
    if (engine::Device::IsEditor()) DeveloperKeys();
    TrackHeroFloor();
    UpdateImmunityAndShields();
    CheckDiroraSpawn();
}

void RovadBossFightDecision::DeveloperKeys() {
    using engine::Input;
    using engine::Key;
    if (Input::KeyPressed(Key::M)) SpawnDirora();
    // This key works only when phase2 is already set.
    if (Input::KeyPressed(Key::P) && phase2) StartPhase2();
    RovadControllerBossFight* r = rovad.get();
    if (Input::KeyPressed(Key::L) && r) r->Stun();
    if (Input::KeyPressed(Key::K) && r) r->TakeDamage(false);
    if (Input::KeyPressed(Key::Space)) GoToNextStage();
}

void RovadBossFightDecision::TrackHeroFloor() {
    const engine::Transform* hero = Target();
    if (!hero) return;
    const float y = hero->position().y;
    // Between the two heights the flag keeps its last value, so it does not flicker on the way up
    // or down. With limits of 1 and 4, a hero climbing from 0 counts as low until he reaches 4,
    // and on the way back as high until he reaches 1.
    if (y <= heroLowerFloorY) isZedidTopFloor = false;
    else if (y >= heroUpperFloorY) isZedidTopFloor = true;
}

void RovadBossFightDecision::UpdateImmunityAndShields() {
    engine::GameObject* ghost = dirora.get();
    // With no Dirora object, immunity depends on next alone and the shield effects are left
    // untouched.
    if (!ghost) {
        isImmune = !next;
        return;
    }
    const bool present = ghost->activeInHierarchy();
    // Worked out afresh each frame, so a value written elsewhere lasts only until this line runs
    // again.
    isImmune = present || !next;
    const RovadControllerBossFight* r = rovad.get();
    const bool onCeiling = r && r->ceiling;
    const bool crouching = r && (r->rovadStatus == Status::crouch_idle || r->rovadStatus == Status::crouch_fatal_hit);
    if (engine::GameObject* shield = diroraShieldEffect.get()) shield->SetActive(present && !onCeiling);
    // Crouching shows this shield even without Dirora. If she is present while he crouches on the
    // ground, both shields are on; if she is present while he is on the ceiling, only this one is.
    if (engine::GameObject* shield = shieldEffectCeiling.get()) shield->SetActive((present && onCeiling) || crouching);
}

// ---- Dirora ----

void RovadBossFightDecision::CheckDiroraSpawn() {
    // None of the early returns here resets diroraSpawnTimer, so an interrupted wait goes on from
    // where it stopped.
    if (hold || !next || !canSpawnDirora) return;
    engine::GameObject* ghost = dirora.get();
    if (ghost && ghost->activeInHierarchy()) return;
    BossFightGun* gun = Gun();
    if (!gun) return;
    if (diroraChance.empty()) {
        warnings_.Warn("diroraChance", "RovadBossFightDecision on ", gameObject().name, ": no diroraChance; Dirora never comes");
        return;
    }
    const std::size_t last = diroraChance.size() - 1;
    // Keeps the index within the list: with three shares, a counter of -1 reads the first and a
    // counter of 5 reads the last. The empty list has to be ruled out above, as size() - 1 would
    // wrap round on it.
    const std::size_t at = diroraSpawnCounter < 0 ? 0 : std::min(static_cast<std::size_t>(diroraSpawnCounter), last);
    // With a share of 0.5 and a full health of 200, the timer stands still at 120 and runs from
    // 100 downwards.
    if (gun->HealthPoint() > diroraChance[at] * rovadHPDefault) return;
    diroraSpawnTimer += engine::Time::deltaTime();
    if (diroraSpawnTimer >= diroraSpawnInterval) {
        SpawnDirora();
        // Reset even if SpawnDirora returned early, so the next attempt is a full interval away.
        diroraSpawnTimer = 0;
    }
}

void RovadBossFightDecision::SpawnDirora() {
    engine::GameObject* ghost = dirora.get();
    RovadControllerBossFight* r = rovad.get();
    if (!ghost || !r) {
        warnings_.Warn("dirora", "RovadBossFightDecision on ", gameObject().name, ": no Dirora (or Rovad) to spawn");
        return;
    }
    // A call while she is already present changes nothing, so the counter moves once per
    // appearance.
    if (ghost->activeInHierarchy()) return;
    const engine::Transform* level = isRovadTopFloor ? upLevel.get() : downLevel.get();
    // The marker's x is used as a distance from Rovad, mirrored by the sign of his x scale. With 2
    // and Rovad at 10, she appears at 12 for a positive scale and at 8 for a negative one. Her
    // height is that of his floor's marker, or his own if the marker is not set.
    const float offset = diroraPosition ? diroraPosition->position().x : 0;
    const float side = r->transform().localScale().x >= 0 ? 1.0f : -1.0f;
    ghost->transform().SetPosition(
        {r->transform().position().x + offset * side, level ? level->position().y : r->transform().position().y, 0});
    ghost->SetActive(true);
    engine::Transform* child = ghost->transform().GetChild(0);
    if (child) {
        if (auto* a = child->gameObject().GetComponent<engine::Animator>()) a->SetTrigger("idle2");
    }
    // When CheckDiroraSpawn calls this, the frame's immunity update has already run; setting the
    // flag here avoids one frame in which he could be hurt beside her.
    isImmune = true;
    // Stops at the last share, which then serves for all later visits: with three shares the
    // counter goes 0, 1, 2, 2.
    if (diroraSpawnCounter + 1 < static_cast<int>(diroraChance.size())) ++diroraSpawnCounter;
    // Switched on at each visit, so a capsule left off after an earlier one does not stay off.
    if (auto* capsule = ghost->GetComponent<engine::CapsuleCollider>()) capsule->SetEnabled(true);
    RiduController* ridu = child ? child->gameObject().GetComponent<RiduController>() : nullptr;
    // She goes after Rovad's current target, read at the moment of the spawn.
    if (ridu) ridu->SetTarget(r->target.get(), true);
    else warnings_.Warn("dirora ridu", "RovadBossFightDecision on ", gameObject().name, ": Dirora's child 0 has no RiduController");
}

// Ends her visit through her RiduController's Die and leaves her object's active state alone here.
// The cleared flag lasts until the next frame's update, which makes him immune again if she is
// still active or next is false.
void RovadBossFightDecision::RemoveDirora() {
    engine::GameObject* ghost = dirora.get();
    engine::Transform* child = ghost ? ghost->transform().GetChild(0) : nullptr;
    if (RiduController* ridu = child ? child->gameObject().GetComponent<RiduController>() : nullptr) ridu->Die();
    else warnings_.Warn("dirora remove", "RovadBossFightDecision on ", gameObject().name, ": no Dirora to remove");
    isImmune = false;
}

// ---- Description ----

void RovadBossFightDecision::Describe(engine::TypeBuilder<RovadBossFightDecision>& t) {
    using D = RovadBossFightDecision;
    // The values noted in OnCreated, such as startConfig_, and the soughtGun_ flag are not
    // registered, as they belong to a single run.
    t.Base<engine::Component>();
    t.Field("rovad", &D::rovad);
    t.Field("aimController", &D::aimController);
    t.Field("aimControllerNPC", &D::aimControllerNPC);
    t.Field("phase2", &D::phase2);
    t.Field("teleportLocations", &D::teleportLocations);
    t.Field("teleportLocationsUp", &D::teleportLocationsUp);
    t.Field("upLevel", &D::upLevel);
    t.Field("downLevel", &D::downLevel);
    t.Field("ceilingUp", &D::ceilingUp);
    t.Field("ceilingDown", &D::ceilingDown);
    t.Field("isZedidTopFloor", &D::isZedidTopFloor);
    t.Field("isRovadTopFloor", &D::isRovadTopFloor);
    t.Field("hurtAnim", &D::hurtAnim);
    t.Field("dirora", &D::dirora);
    t.Field("diroraPosition", &D::diroraPosition);
    t.Field("isImmune", &D::isImmune);
    t.Field("canSpawnDirora", &D::canSpawnDirora);
    t.Field("diroraShieldEffect", &D::diroraShieldEffect);
    t.Field("shieldEffectCeiling", &D::shieldEffectCeiling);
    t.Field("diroraChance", &D::diroraChance);
    t.Field("diroraSpawnCounter", &D::diroraSpawnCounter);
    t.Field("diroraSpawnInterval", &D::diroraSpawnInterval);
    t.Field("diroraSpawnTimer", &D::diroraSpawnTimer);
    t.Field("stageIndex", &D::stageIndex);
    t.Field("rovadHead", &D::rovadHead);
    t.Field("headSprites", &D::headSprites);
    t.Field("bodyBloodSprite", &D::bodyBloodSprite);
    t.Field("rovadHPDefault", &D::rovadHPDefault);
    t.Field("crossbowCutscene", &D::crossbowCutscene);
    t.Field("OnDeath", &D::OnDeath);
    t.Field("grabSliderStage0", &D::grabSliderStage0);
    t.Field("grabSliderStage1", &D::grabSliderStage1);
    t.Field("grabSliderStage2", &D::grabSliderStage2);
    t.Field("currentGrabSlider", &D::currentGrabSlider);
    t.Field("config", &D::config);
    t.Field("next", &D::next);
    t.Field("hold", &D::hold);
    t.Field("heroLowerFloorY", &D::heroLowerFloorY);
    t.Field("heroUpperFloorY", &D::heroUpperFloorY);
    t.Field("upperSpotsAboveY", &D::upperSpotsAboveY);
    t.Field("stage1HeroX", &D::stage1HeroX);
    t.Field("stage1CameraX", &D::stage1CameraX);
    t.Field("stage2RovadX", &D::stage2RovadX);
    t.Field("stage2HeroX", &D::stage2HeroX);
    t.Field("aimDuration", &D::aimDuration);
    t.Field("fatalHitTransform", &D::fatalHitTransform);
    t.Field("canDecide", &D::canDecide);
    t.Field("phase2Duration", &D::phase2Duration);
    t.Field("makeDecisionTimeDelay", &D::makeDecisionTimeDelay);
    t.Field("decisionDelayTimer", &D::decisionDelayTimer);
    t.Field("decisionDelay", &D::decisionDelay);
    t.Field("startedToMakeDecision", &D::startedToMakeDecision);
    t.Field("hasCrouchDecisionScheduled", &D::hasCrouchDecisionScheduled);
    t.Field("disableFatalHit", &D::disableFatalHit);
    t.Field("hasNormalDecisionScheduled", &D::hasNormalDecisionScheduled);
    t.Field("hasTeleportDecision", &D::hasTeleportDecision);
    t.Field("levelChanged", &D::levelChanged);
    t.Field("teleportSpeed", &D::teleportSpeed);
    t.Field("grabTransformPhase2", &D::grabTransformPhase2);
    t.Field("grab", &D::grab);
    t.Field("rovadGroundPosition", &D::rovadGroundPosition);
    t.Field("routineCount", &D::routineCount);

    // The steps that OnFrame runs, such as TrackHeroFloor and CheckDiroraSpawn, are left off this
    // list.
    t.Method("StartDecisions", &D::StartDecisions);
    t.Method("FreezeDecisions", &D::FreezeDecisions);
    t.Method("ChangeRovadLevelToTarget", &D::ChangeRovadLevelToTarget);
    t.Method("NormalTeleport", &D::NormalTeleport);
    t.Method("NormalTeleportDouble", &D::NormalTeleportDouble);
    t.Method("Crouch", &D::Crouch);
    t.Method("CrouchNormal", &D::CrouchNormal);
    t.Method("CrouchFatal", &D::CrouchFatal);
    t.Method("CrouchTeleport", &D::CrouchTeleport);
    t.Method("StartPhase2", &D::StartPhase2);
    t.Method("StunCeiling", &D::StunCeiling);
    t.Method("CheckKnifeHit", &D::CheckKnifeHit);
    t.Method("GoToNextStage", &D::GoToNextStage);
    t.Method("SpawnDirora", &D::SpawnDirora);
    t.Method("RemoveDirora", &D::RemoveDirora);
}

}  // namespace game
