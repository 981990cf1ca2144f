/*
 * Turns the names of the animator's states into changes on the chaser: whether he follows, whether
 * an event holds him, and whether his body is kinematic. An entry mostly stops him or marks what
 * he is doing, and the matching exit gives the movement back. The chaser is looked up on an entry
 * and kept, and the exits use that kept reference. The exits of the chainsaw, hurt and damage
 * states also need a RovadBossFightDecision on the same object, whose flags they reset.
 */
#include "game/combat/RovadAnimationBehaviour.h"

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Body2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/RovadBossFightDecision.h"
#include "game/combat/RovadController.h"

namespace game {
namespace {

bool IsHurt(std::string_view state) { return state == "Rovad_Hurt01" || state == "Rovad_Hurt02"; }

// The comparison is exact, down to the space in "Rovad_Take_Damage_all body_01", so a state
// renamed in the graph has to be renamed here as well.
bool IsTakingDamage(std::string_view state) {
    return state == "Rovad_Take_Damage_body_01" || state == "Rovad_Take_Damage_head_01" ||
           state == "Rovad_Take_Damage_all body_01";
}

void SetKinematic(RovadController& rovad, bool kinematic) {
    if (auto* body = rovad.gameObject().GetComponent<engine::Body2D>()) body->isKinematic = kinematic;
}

// After a teleport or a broken grab: following again once the stillness is over.
void Resume(RovadController& rovad) {
    rovad.followTarget = true;
    rovad.timer = rovad.activationDelay;
    rovad.Idle();
}

}  // namespace

void RovadAnimationBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                           int) {
    // OnStateExit makes no lookup of its own, so an exit that comes before the first entry does
    // nothing.
    if (!rovad) rovad = animator.gameObject().GetComponent<RovadController>();
    RovadController* r = rovad.get();
    if (!r) return;
    const std::string_view state = stateInfo.name;
    if (state == "Idle_Rovad") {
        r->rovadStatus = RovadController::RovadStatus::idle;
    } else if (state == "Walk2") {
        r->followTarget = true;
    } else if (state == "UnDissolve") {
        if (engine::AudioSource* s = r->sfx.get()) s->Play();
    } else if (state == "Chainsaw Man") {
        r->followTarget = false;
        // Kinematic for the length of this state; the exit branch below sets it back when the
        // decision state is beside him.
        SetKinematic(*r, true);
        animator.SetBool("Crouch", false);
    } else if (IsHurt(state)) {
        r->followTarget = false;
    } else if (IsTakingDamage(state)) {
        r->followTarget = false;
        // About half of the hits raise the guard. Leaving Walk_Guard clears the bool again, so a
        // later guard needs a new draw.
        if (engine::Random::value() < 0.5f) animator.SetBool("Walk_Guard", true);
    } else if (state == "Rovad_Grab") {
        // This stays set through the grab and is cleared when he leaves one of the two grab break
        // states.
        r->isOnEvent = true;
        r->followTarget = false;
    } else if (state == "Ceiling_Fall") {
        animator.SetBool("Ceiling", false);
        animator.SetBool("Ceiling_Fall", false);
    }
}

void RovadAnimationBehaviour::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                          int) {
    RovadController* r = rovad.get();
    if (!r) return;
    const std::string_view state = stateInfo.name;
    if (state == "Dissolve") {
        // The move comes between fading out and fading in; he follows again only after UnDissolve
        // has ended too.
        r->TeleportRovadToPosition();
    } else if (state == "UnDissolve") {
        Resume(*r);
    } else if (state == "Grab Break" || state == "Ceiling_Grab_Break") {
        r->isOnEvent = false;
        Resume(*r);
    } else if (state == "Walk_Guard") {
        animator.SetBool("Walk_Guard", false);
    } else if (state == "Chainsaw Man" || IsHurt(state) || IsTakingDamage(state)) {
        // These exits belong to the boss fight: only with its decision state beside him.
        auto* decision = r->gameObject().GetComponent<RovadBossFightDecision>();
        if (!decision) return;
        if (state == "Chainsaw Man") {
            decision->hasCrouchDecisionScheduled = false;
            decision->startedToMakeDecision = false;
            SetKinematic(*r, false);
            r->followTarget = true;
            r->Idle();
            // While next is false the decision keeps him immune and holds Dirora's timer still, so
            // this ends both effects of the attack.
            decision->next = true;
        } else if (!decision->phase2) {
            // The older self-timed decision loop would be resumed here too,
            // but nothing starts that loop, so there is nothing to resume.
            r->followTarget = true;
        }
    }
}

void RovadAnimationBehaviour::Describe(engine::TypeBuilder<RovadAnimationBehaviour>& t) {
    t.Base<engine::StateHook>();
    t.Field("rovad", &RovadAnimationBehaviour::rovad);
}

}  // namespace game
