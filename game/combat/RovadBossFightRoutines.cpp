// The action routines of the boss fight's decision component: what a
// decision of the machine makes Rovad do. Each clears `next` when it starts
// and sets it when it ends, which is what the machine waits for.
#include <cmath>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/task/Routine.h"
#include "game/combat/BossFightConfigurations.h"
#include "game/combat/BossFightGun.h"
#include "game/combat/RovadBossFightDecision.h"
#include "game/combat/RovadControllerBossFight.h"
#include "game/combat/RovadSFXController.h"
#include "game/combat/RovadVictim.h"
#include "game/player/PlayerController.h"
#include "game/player/ZedidDeathController.h"
#include "game/story/common/StoryWaits.h"

namespace game {
namespace {

using Status = RovadControllerBossFight::Status;

// The knife strike's reach: along x, and in height.
constexpr float kKnifeReach = 1.42f;
constexpr float kKnifeHeight = 0.1f;
// The one time bound for this file's waits on Rovad's status or on `tpDone`.
constexpr float kGraphWaitSeconds = RovadControllerBossFight::kGraphWaitSeconds;

}  // namespace

// ---- Teleport spots ----

int RovadBossFightDecision::ClosestSpot(const std::vector<engine::Ref<engine::Transform>>& spots, float heroX,
                                        int coin) {
    // Two passes over the list: the first finds the spot nearest the hero along x, the second the
    // nearest among those at another x. With spots at x -4, 0 and 5 and the hero at 1, the
    // distances are 5, 1 and 4, so coin 0 returns index 1 and any other coin index 2.
    int nearest = -1;
    // A spot 1000 units or more away is not considered. The strict comparison below keeps the
    // earlier of two spots at equal distance.
    float best = 1000;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const engine::Transform* s = spots[i].get();
        if (!s) continue;
        const float d = std::fabs(s->position().x - heroX);
        if (d < best) {
            best = d;
            nearest = static_cast<int>(i);
        }
    }
    // An empty list, or one with no live entry in range, ends here; the next line may then index
    // the list freely.
    if (nearest < 0) return -1;
    const float nearestX = spots[static_cast<std::size_t>(nearest)]->position().x;
    // Without a spot at another x this stays 0, so a list of one spot gives that spot for either
    // coin. Entry 0 may itself be empty, which ChooseSpot tests for.
    int second = 0;
    best = 1000;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const engine::Transform* s = spots[i].get();
        // Compared by x and not by index, so a spot that shares the nearest one's x is not offered
        // as the second choice.
        if (!s || s->position().x == nearestX) continue;
        const float d = std::fabs(s->position().x - heroX);
        if (d < best) {
            best = d;
            second = static_cast<int>(i);
        }
    }
    return coin == 0 ? nearest : second;
}

// Judged from his present height and not from `isRovadTopFloor`. A height of exactly
// `upperSpotsAboveY` still takes the lower list, and so does a missing Rovad.
const std::vector<engine::Ref<engine::Transform>>& RovadBossFightDecision::SpotsOfRovadsFloor() const {
    const RovadControllerBossFight* r = rovad.get();
    return r && r->transform().position().y > upperSpotsAboveY ? teleportLocationsUp : teleportLocations;
}

int RovadBossFightDecision::FindClosestToZedid() {
    const engine::Transform* hero = Target();
    if (!hero) return -1;
    return ClosestSpot(SpotsOfRovadsFloor(), hero->position().x, engine::Random::RangeI(0, 2));
}

// The starters clear `next` before they call this. When it fails no routine starts that could set
// the flag again, so it has to be set here, or the machine would wait for good.
int RovadBossFightDecision::ChooseSpot(const char* routine) {
    const int spot = FindClosestToZedid();
    if (spot >= 0 && SpotsOfRovadsFloor()[static_cast<std::size_t>(spot)]) return spot;
    warnings_.Warn(routine, "RovadBossFightDecision on ", gameObject().name, ": no teleport spot (or no target) for the ",
                   routine, "; skipped");
    if (RovadControllerBossFight* r = rovad.get()) r->Continue(false);
    next = true;
    return -1;
}

// Does nothing without Rovad or his animator, so callers need not test for either.
void RovadBossFightDecision::SetAnimFloat(const char* name, float value) {
    RovadControllerBossFight* r = rovad.get();
    if (engine::Animator* a = r ? r->Graph() : nullptr) a->SetFloat(name, value);
}

// ---- Starters ----

void RovadBossFightDecision::ChangeRovadLevelToTarget() { StartRoutine(ChangeLevelRoutine()); }

// `next` must be cleared before the choice: ChooseSpot sets it again on failure, and clearing it
// afterwards would undo that.
void RovadBossFightDecision::NormalTeleport() {
    next = false;
    if (const int spot = ChooseSpot("single teleport"); spot >= 0) StartRoutine(SingleTeleportRoutine(spot));
}

void RovadBossFightDecision::NormalTeleportDouble() {
    next = false;
    if (const int spot = ChooseSpot("double teleport"); spot >= 0) StartRoutine(DoubleTeleportRoutine(spot));
}

void RovadBossFightDecision::CrouchTeleport() {
    next = false;
    if (const int spot = ChooseSpot("teleport from the crouch"); spot >= 0) StartRoutine(CrouchTeleportRoutine(spot));
}

void RovadBossFightDecision::Crouch() {
    // Unlike the other starters this one leaves `next` alone; the crouch outcomes below are
    // separate actions with their own handshake.
    if (RovadControllerBossFight* r = rovad.get()) r->Sit();
}

void RovadBossFightDecision::CrouchNormal() { StartRoutine(CrouchNormalRoutine()); }
void RovadBossFightDecision::CrouchFatal() { StartRoutine(CrouchFatalRoutine()); }
void RovadBossFightDecision::StartPhase2() { StartRoutine(CeilingRoutine()); }
void RovadBossFightDecision::StunCeiling() { StartRoutine(CeilingStunRoutine()); }

// ---- Floor change ----

engine::Routine RovadBossFightDecision::ChangeLevelRoutine() {
    next = false;
    RovadControllerBossFight* r = rovad.get();
    engine::Transform* up = upLevel.get();
    engine::Transform* down = downLevel.get();
    // Everything is tested before anything moves, so a skipped change leaves Rovad and the anchors
    // as they were. The ceilings are required only while he hangs on one.
    if (!r || !up || !down || (r->ceiling && (!ceilingUp || !ceilingDown))) {
        warnings_.Warn("floor change", "RovadBossFightDecision on ", gameObject().name,
                       ": the floor change needs Rovad, upLevel, downLevel and, on a ceiling, both ceilings; skipped");
        next = true;
        co_return;
    }
    // The anchors take his x and keep their own height, so he reappears straight above or below
    // the place he left.
    const float x = r->transform().position().x;
    up->SetPosition({x, up->position().y, up->position().z});
    down->SetPosition({x, down->position().y, down->position().z});
    r->continueDelay = 0.5f;
    // Must be cleared before the teleport: a true value left by an earlier one would let the wait
    // below pass at once.
    r->tpDone = false;
    if (BossFightConfigurations* c = Config()) {
        SetAnimFloat("tp_speed", c->changeFloorDisappear);
        SetAnimFloat("tp_speed_appear", c->changeFloorAppear);
    }
    // The direction comes from his height. With the upper anchor at y 3 and the lower at -1, a
    // Rovad at -1 is below 3 and goes up; at 3 the first test fails, the second holds and he goes
    // down. A height between the two goes up, because that test comes first.
    const float y = r->transform().position().y;
    if (r->ceiling) {
        if (y < ceilingUp->position().y) r->Teleport(ceilingUp.get(), true, "tp_ceiling", true);
        else if (y > ceilingDown->position().y) r->Teleport(ceilingDown.get(), true, "tp_ceiling", true);
    } else {
        if (y < up->position().y) r->Teleport(up, true, "tp", true);
        else if (y > down->position().y) r->Teleport(down, true, "tp", true);
    }
    co_await WaitForCondition([r] { return r->tpDone; }, kGraphWaitSeconds, "Rovad's floor change");
    // Flipped after the wait, not when the teleport starts. It is a toggle and not a measurement,
    // and a change between the ceilings flips it too, so it also names the floor beneath his
    // ceiling.
    isRovadTopFloor = !isRovadTopFloor;
    co_await engine::WaitSeconds(r->continueDelay);
    next = true;
}

// ---- Teleports ----

engine::Routine RovadBossFightDecision::SingleTeleportRoutine(int spot) {
    RovadControllerBossFight* r = rovad.get();
    if (BossFightConfigurations* c = Config()) {
        SetAnimFloat("tp_speed", c->simpleTeleportDisappear);
        SetAnimFloat("tp_speed_appear", c->simpleTeleportAppear);
    }
    r->Teleport(SpotsOfRovadsFloor()[static_cast<std::size_t>(spot)].get(), true, "tp", true);
    co_await engine::NextFrame();
    // The teleport's trigger is set in this frame's routines, and the graph
    // takes it in the next: first see him leave his idle, then come back to it.
    co_await WaitForCondition([r] { return r->rovadStatus != Status::idle || r->tpDone; }, kGraphWaitSeconds,
                              "Rovad's dissolve");
    co_await WaitForCondition([r] { return r->rovadStatus == Status::idle; }, kGraphWaitSeconds,
                              "Rovad's idle after a teleport");
    // Half a second of rest after he is back in idle, before `next` lets the machine choose again.
    r->continueDelay = 0.5f;
    r->SetKinematic(false);
    r->Continue(false);
    co_await engine::WaitSeconds(r->continueDelay);
    next = true;
}

engine::Routine RovadBossFightDecision::DoubleTeleportRoutine(int spot) {
    RovadControllerBossFight* r = rovad.get();
    // The way back needs a transform as its goal, and Rovad's own moves with him, so his starting
    // place is stored in a separate object. It is made once, reused by later double teleports and
    // destroyed in OnDestroy.
    if (!returnMarker_) returnMarker_ = engine::GameObject::Create(gameObject().name + " Teleport Return");
    returnMarker_->transform().SetPosition(r->transform().position());
    r->tpDone = false;
    BossFightConfigurations* c = Config();
    if (c) {
        // Both legs use twice the single teleport's values: an authored 1.5 is sent as 3.
        SetAnimFloat("tp_speed", 2 * c->simpleTeleportDisappear);
        SetAnimFloat("tp_speed_appear", 2 * c->simpleTeleportAppear);
    }
    // Of the teleports started in these routines, only this outward leg passes false as the last
    // argument.
    r->Teleport(SpotsOfRovadsFloor()[static_cast<std::size_t>(spot)].get(), true, "tp", false);
    co_await WaitForCondition([r] { return r->tpDone; }, kGraphWaitSeconds, "Rovad's first teleport");
    // Cleared again between the legs, since the first one has just left it true and the second
    // wait reads the same flag.
    r->tpDone = false;
    r->Teleport(&returnMarker_->transform(), true, "tp", true);
    co_await WaitForCondition([r] { return r->tpDone; }, kGraphWaitSeconds, "Rovad's teleport back");
    r->SetKinematic(false);
    co_await engine::WaitSeconds(r->continueDelay);
    if (c) {
        SetAnimFloat("tp_speed", 0.5f * c->simpleTeleportDisappear);
        SetAnimFloat("tp_speed_appear", 0.5f * c->simpleTeleportAppear);
    }
    next = true;
}

engine::Routine RovadBossFightDecision::CrouchTeleportRoutine(int spot) {
    RovadControllerBossFight* r = rovad.get();
    // He is kinematic for the whole move and the pause after it; this is lifted just before `next`
    // is set.
    r->SetKinematic(true);
    r->tpDone = false;
    // Fixed at 1 instead of read from the tuning asset, which also replaces whatever an earlier
    // teleport left in the graph.
    SetAnimFloat("tp_speed", 1);
    SetAnimFloat("tp_speed_appear", 1);
    r->Teleport(SpotsOfRovadsFloor()[static_cast<std::size_t>(spot)].get(), true, "tp_crouch", true);
    if (auto* sfx = gameObject().GetComponent<RovadSFXController>()) sfx->PlayTPDelayed(0.5f);
    co_await WaitForCondition([r] { return r->tpDone; }, kGraphWaitSeconds, "Rovad's teleport from the crouch");
    r->continueDelay = 0.5f;
    co_await engine::WaitSeconds(0.5);
    r->SetKinematic(false);
    next = true;
}

// ---- Crouch outcomes ----

engine::Routine RovadBossFightDecision::CrouchNormalRoutine() {
    next = false;
    RovadControllerBossFight* r = rovad.get();
    if (!r) co_return;
    // He stays down for a second before Stop brings him up. Continue is called only after the wait
    // for his idle, so he does not resume while still rising.
    co_await engine::WaitSeconds(1);
    r->Stop();
    co_await WaitForCondition([r] { return r->rovadStatus == Status::idle; }, kGraphWaitSeconds,
                              "Rovad standing up");
    r->continueDelay = 1;
    r->Continue(false);
    co_await engine::WaitSeconds(r->continueDelay);
    next = true;
}

engine::Routine RovadBossFightDecision::CrouchFatalRoutine() {
    next = false;
    RovadControllerBossFight* r = rovad.get();
    if (!r) co_return;
    co_await engine::WaitSeconds(1);
    // The strike's animation event calls CheckKnifeHit while this routine waits for idle. A hit
    // raises `hold` there, and the test after the wait reads it; a miss leaves `hold` down and the
    // fight goes on without a further pause.
    if (engine::Animator* a = r->Graph()) a->SetTrigger("sit_kill");
    co_await WaitForCondition([r] { return r->rovadStatus == Status::idle; }, kGraphWaitSeconds,
                              "Rovad's idle after his strike");
    // After a kill the machine stays frozen.
    if (hold) co_return;
    r->Continue(false);
    next = true;
}

void RovadBossFightDecision::CheckKnifeHit() {
    // Played before any test, so the blow sounds whether it hits or misses.
    if (auto* sfx = gameObject().GetComponent<RovadSFXController>()) sfx->PlayRovadKnifeHitGround();
    RovadControllerBossFight* r = rovad.get();
    engine::Transform* hero = Target();
    if (!r || !hero) return;
    const engine::Vector3 me = r->transform().position();
    const engine::Vector3 them = hero->position();
    // Both limits count as hits. A hero 1.3 away along x at the same height is struck, one 2.3
    // away is not, and a height difference above 0.1 saves him at any distance.
    if (std::fabs(me.y - them.y) > kKnifeHeight || std::fabs(them.x - me.x) > kKnifeReach) return;
    // Raised as soon as the hit is certain, so that CrouchFatalRoutine finds it when Rovad reaches
    // idle and leaves `next` false.
    hold = true;
    r->Stop();
    BossFightGun* gun = Gun();
    // The call is made only while he is aiming, as its purpose here is to close an open gun.
    if (gun && gun->IsAiming()) gun->InitiateAiming(true);
    if (engine::Animator* overlay = hurtAnim.get()) overlay->SetTrigger("Hurt");
    const RovadVictim victim(*hero);
    // A victim who is not the hero gets the freeze and the hurt overlay, but neither the head shot
    // animation nor the death below.
    if (!victim.hero()) return;
    if (engine::Animator* a = victim.Animator()) a->SetTrigger("HeadShot");
    if (ZedidDeathController* death = hero->gameObject().GetComponent<ZedidDeathController>()) {
        death->Die("", 1.5f, 0);
    }
}

// ---- The ceiling ----

engine::Routine RovadBossFightDecision::CeilingRoutine() {
    next = false;
    RovadControllerBossFight* r = rovad.get();
    if (!r) co_return;
    r->GoToCeiling();
    co_await WaitForCondition([r] { return r->rovadStatus == Status::ceiling_idle; }, kGraphWaitSeconds,
                              "Rovad on the ceiling");
    // The pause starts once he hangs in his ceiling idle, so the climb itself does not use it up.
    co_await engine::WaitSeconds(r->continueDelay);
    next = true;
}

engine::Routine RovadBossFightDecision::CeilingStunRoutine() {
    next = false;
    // Both flags are set: `next` marks the running routine and `hold` freezes the machine until he
    // is back on the floor.
    hold = true;
    RovadControllerBossFight* r = rovad.get();
    if (!r) co_return;
    r->StopFollow();
    r->SetKinematic(true);
    if (engine::Animator* a = r->Graph()) a->SetTrigger("stun_ceiling");
    co_await WaitForCondition([r] { return r->rovadStatus == Status::idle; }, kGraphWaitSeconds,
                              "Rovad's fall from the ceiling");
    // `isRovadTopFloor` still names the floor under his ceiling, so it selects the anchor. Only
    // his height is corrected; x and z stay where the fall left them.
    const engine::Transform* floor = isRovadTopFloor ? upLevel.get() : downLevel.get();
    const engine::Vector3 p = r->transform().position();
    if (floor) r->transform().SetPosition({p.x, floor->position().y, p.z});
    else warnings_.Warn("floor", "RovadBossFightDecision on ", gameObject().name, ": no floor under the ceiling");
    co_await engine::WaitSeconds(0.5);
    r->StopMove();
    // No wait separates these steps, so the machine meets them as one change. `ceiling` is cleared
    // before Continue, which must resume him as standing on the floor.
    next = true;
    r->ceiling = false;
    r->Continue(false);
    hold = false;
}

}  // namespace game
