/*
 * Runs the boss's decision cycle between an animator graph and the decision component. Entering an
 * aim or decision state draws a delay and starts the timer; OnFrame advances it until a stage
 * change, a floor check or a weighted choice ends it. A choice fires a trigger, the state it leads
 * to starts a routine and raises `check`, and OnFrame then sets "go_next" once the decision
 * component raises `next`. The flags `hold`, `next` and `canContinue` live in other components,
 * which take part in the cycle through them.
 */
#include "game/combat/BossFightFSMController.h"

#include <limits>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/AimControllerNPC.h"
#include "game/combat/BossFightConfigurations.h"
#include "game/combat/BossFightGun.h"
#include "game/combat/RovadBossFightDecision.h"
#include "game/combat/RovadControllerBossFight.h"

namespace game {
namespace {


// The chance, drawn against a uniform value in [0, 1], that the ceiling
// replaces the main pick once the ceiling choice is open: a draw at or above it.
constexpr float kCeilingDraw = 0.3f;

// The order is fixed by the numbers: 0 to 2 are what the configuration's draw returns, and 3 is
// put in by MakeDecision alone.
const char* const kChoiceTriggers[] = {"normal", "tp", "crouch", "ceiling"};

}  // namespace

void BossFightFSMController::OnCreated() {
    if (!anim) anim = gameObject().GetComponent<engine::Animator>();
    RovadBossFightDecision* d = Decisions();
    // "use_aim" is set here once, while the code reads needAimForDecisions afresh, so a later
    // change of the setting would reach the code but not the graph.
    if (BossFightConfigurations* config = d ? d->Config() : nullptr) {
        if (engine::Animator* a = anim.get()) a->SetBool("use_aim", config->needAimForDecisions);
    }
    if (BossFightGun* gun = Gun()) rovadDefaultHealth = gun->HealthPoint();
}

// The flag is raised even when the link was authored, so a link that goes empty later is not
// searched for again; callers must handle null.
RovadBossFightDecision* BossFightFSMController::Decisions() {
    if (!decisions && !soughtDecisions_) decisions = engine::FindFirst<RovadBossFightDecision>();
    soughtDecisions_ = true;
    if (!decisions) warnings_.Warn("decisions", "BossFightFSMController on ", gameObject().name, ": no RovadBossFightDecision");
    return decisions.get();
}

BossFightGun* BossFightFSMController::Gun() {
    // The gun interface is not a component type, so the cast crosses over to the component side of
    // the same object to store it in the Ref. Of() casts back on each call.
    if (!aimController && !soughtGun_) aimController = dynamic_cast<engine::Component*>(BossFightGun::FindInScene());
    soughtGun_ = true;
    return BossFightGun::Of(aimController.get());
}

bool BossFightFSMController::IsAimOnRovad() {
    RovadBossFightDecision* d = Decisions();
    // The companion's gun decides alone when it is there: if its laser is off Rovad, the boss gun
    // is not asked.
    if (const AimControllerNPC* companionGun = d ? d->aimControllerNPC.get() : nullptr) return companionGun->isOnRovad;
    BossFightGun* gun = Gun();
    return gun && gun->IsOnRovad();
}

// Looks for the health band that holds the current health, from the current stage on. With
// thresholds 70, 40, 10 and stage 0, health 65 lies in (40, 70] and gives true; at stage 1 the
// same 65 is above 40 and gives false. Health 35 at stage 0 matches the second band, so a heavy
// hit that skips a band still counts. The last band has no lower end, so zero or less matches it.
bool BossFightFSMController::CanChangeStage() {
    BossFightGun* gun = Gun();
    RovadBossFightDecision* d = Decisions();
    if (!gun || !d) return false;
    const std::vector<float>& t = gun->ChangeStageByHealthPoint();
    const float hp = gun->HealthPoint();
    const std::size_t count = t.size();
    // Must come before the cast below, which would turn a negative index into a huge unsigned one.
    if (d->stageIndex < 0) return false;
    for (std::size_t i = static_cast<std::size_t>(d->stageIndex); i < count; ++i) {
        const float below = i + 1 < count ? t[i + 1] : -std::numeric_limits<float>::infinity();
        if (below < hp && hp <= t[i]) return true;
    }
    return false;
}

void BossFightFSMController::StopCheckForDecision() { StopTimer(); }

void BossFightFSMController::StopTimer() {
    checkDecisionTimer = false;
    timer = 0;
}

void BossFightFSMController::SetGoNext(bool value) {
    if (engine::Animator* a = anim.get()) a->SetBool("go_next", value);
}

void BossFightFSMController::Trigger(const char* name) {
    if (engine::Animator* a = anim.get()) a->SetTrigger(name);
}

// ---- Each frame ----

void BossFightFSMController::OnFrame() {
    RovadBossFightDecision* d = Decisions();
    if (!d) return;
    if (engine::Animator* a = anim.get()) a->SetBool("hold", d->hold);
    // A hold drops the running delay but leaves `check` set, so a routine already being waited for
    // can still release the graph after the hold.
    if (d->hold) {
        SetGoNext(false);
        StopTimer();
        return;
    }
    // `check` is cleared with the release, so one started routine raises "go_next" once.
    if (check && d->next) {
        SetGoNext(true);
        check = false;
    }
    if (!checkDecisionTimer) return;
    BossFightConfigurations* config = d->Config();
    if (!config || !config->needAimForDecisions || IsAimOnRovad()) {
        CheckDecisionDelay();
    } else {
        // The laser left Rovad during the delay: the elapsed time is discarded and the graph is
        // sent back to the floor check.
        StopTimer();
        Trigger("check_floor");
    }
}

void BossFightFSMController::CheckDecisionDelay() {
    RovadBossFightDecision* d = Decisions();
    RovadControllerBossFight* rovad = d ? d->rovad.get() : nullptr;
    if (!rovad) {
        warnings_.Warn("rovad", "BossFightFSMController on ", gameObject().name, ": no Rovad to decide for");
        return;
    }
    // The stage change comes before the delay and the choice, but waits for canContinue, which
    // MakeDecision lowers when it starts an action. Setting `hold` first keeps OnFrame from
    // deciding further until something clears it.
    if (rovad->canContinue && CanChangeStage()) {
        d->hold = true;
        SetGoNext(false);
        StopTimer();
        d->GoToNextStage();
        return;
    }
    // With a delay of 2 and a timer at 1.99, a frame of 0.02 s brings 2.01 and decides at once. A
    // delay of 0 skips this block, and the level test with it.
    if (timer < delay) {
        if (d->IsOnSameLevelAsTarget()) {
            SetGoNext(false);
            Trigger("check_floor");
            StopTimer();
            return;
        }
        timer += engine::Time::deltaTime();
        // The decision comes in the frame the delay is reached, not one
        // frame later, so that it comes at the same time at any frame rate.
        if (timer < delay) return;
    }
    BossFightConfigurations* config = d->Config();
    if (config && config->needAimForDecisions) SetGoNext(true);
    // The timer is cleared before the choice, so a choice that comes to nothing is not repeated on
    // the next frame.
    StopTimer();
    MakeDecision();
}

void BossFightFSMController::MakeDecision() {
    RovadBossFightDecision* d = Decisions();
    BossFightConfigurations* config = d ? d->Config() : nullptr;
    RovadControllerBossFight* rovad = d ? d->rovad.get() : nullptr;
    if (!config || !rovad) {
        warnings_.Warn("decide", "BossFightFSMController on ", gameObject().name, ": no configuration or Rovad to decide with");
        return;
    }
    int pick = config->GetDecisionIndexBasedOnProbabilities(false);
    // Draws from 0.3 up take the ceiling, about 70 percent of them, whatever the configuration
    // picked.
    if (d->phase2 && engine::Random::value() >= kCeilingDraw) pick = 3;
    if (rovad->isInRange) {
        engine::Log::Debug("boss decision: none, Rovad is within grab reach");
        return;
    }
    if (pick < 0 || pick > 3) return;
    // Lowered only once a choice is certain; the returns above leave it untouched.
    rovad->canContinue = false;
    engine::Log::Debug("boss decision: ", kChoiceTriggers[pick], " at ", engine::Time::timeAsDouble(), " s");
    Trigger(kChoiceTriggers[pick]);
}

// ---- The graph's states ----

void BossFightFSMController::OnSameFloorEntered() {
    RovadBossFightDecision* d = Decisions();
    if (!d) return;
    // When the level has to change, the graph waits for `next` through `check`; otherwise there is
    // nothing to wait for and it may go on at once.
    if (d->IsOnSameLevelAsTarget()) {
        d->ChangeRovadLevelToTarget();
        check = true;
    } else {
        SetGoNext(true);
    }
}

void BossFightFSMController::OnAimOrDecisionsEntered() {
    RovadBossFightDecision* d = Decisions();
    if (!d) return;
    RovadControllerBossFight* rovad = d->rovad.get();
    if (rovad && rovad->ceiling) {
        StopTimer();
        Trigger("check_floor");
        return;
    }
    // Two states share this handler, so passing from one to the other keeps the delay already
    // running instead of drawing a new one.
    if (checkDecisionTimer) return;
    BossFightConfigurations* config = d->Config();
    if (!config || config->aimOnRovadTimes.empty()) {
        // Decides at once rather than never.
        warnings_.Warn("delays", "BossFightFSMController on ", gameObject().name,
                       ": no decision delays (aimOnRovadTimes); deciding without a delay");
        delay = 0;
    } else {
        const auto& times = config->aimOnRovadTimes;
        delay = static_cast<float>(times[static_cast<std::size_t>(engine::Random::RangeI(0, static_cast<int>(times.size())))]);
    }
    checkDecisionTimer = true;
}

void BossFightFSMController::OnCrouchEntered() {
    RovadBossFightDecision* d = Decisions();
    if (!d) return;
    if (RovadControllerBossFight* rovad = d->rovad.get()) rovad->Sit();
    BossFightConfigurations* config = d->Config();
    // Without a configuration the crouch ends in "crouch_normal", so Rovad is not left sitting for
    // lack of a draw.
    const int pick = config ? config->GetDecisionIndexBasedOnProbabilities(true) : 0;
    static const char* const kCrouchTriggers[] = {"crouch_normal", "crouch_tp", "crouch_fatal"};
    if (pick < 0 || pick > 2) return;
    engine::Log::Debug("boss crouch decision: ", kCrouchTriggers[pick]);
    Trigger(kCrouchTriggers[pick]);
}

void BossFightFSMController::OnCrouchNormalEntered() {
    if (RovadBossFightDecision* d = Decisions()) d->CrouchNormal();
    check = true;
}

void BossFightFSMController::OnCrouchFatalEntered() {
    if (RovadBossFightDecision* d = Decisions()) d->CrouchFatal();
    check = true;
}

void BossFightFSMController::OnCrouchTeleportEntered() {
    if (RovadBossFightDecision* d = Decisions()) d->CrouchTeleport();
    check = true;
}

// No routine starts here, so the graph is released directly rather than through `check`.
void BossFightFSMController::OnNormalEntered() { SetGoNext(true); }

void BossFightFSMController::OnTeleportEntered() {
    RovadBossFightDecision* d = Decisions();
    if (!d) return;
    BossFightConfigurations* config = d->Config();
    // Stage 0 gives a single teleport without drawing. From stage 1 on, a chance of 0.25 doubles
    // about one in four.
    const bool twice = d->stageIndex > 0 && config && engine::Random::value() <= config->doubleTpChance;
    if (twice) d->NormalTeleportDouble();
    else d->NormalTeleport();
    check = true;
}

// Unlike the other action states this one leaves `check` alone, so entering it does not arm
// "go_next".
void BossFightFSMController::OnCeilingEntered() {
    if (RovadBossFightDecision* d = Decisions()) d->StartPhase2();
}

void BossFightFSMController::OnFinishEntered() { SetGoNext(false); }

void BossFightFSMController::OnCheckStateExited() { SetGoNext(false); }

void BossFightFSMController::Describe(engine::TypeBuilder<BossFightFSMController>& t) {
    using M = BossFightFSMController;
    t.Base<engine::Component>();
    t.Field("decisions", &M::decisions);
    t.Field("aimController", &M::aimController);
    t.Field("anim", &M::anim);
    t.Field("check", &M::check);
    t.Field("checkDecisionTimer", &M::checkDecisionTimer);
    t.Field("timer", &M::timer);
    t.Field("delay", &M::delay);
    t.Field("rovadDefaultHealth", &M::rovadDefaultHealth);
    t.Method("StopCheckForDecision", &M::StopCheckForDecision);
}

}  // namespace game
