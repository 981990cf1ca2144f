/*
 * Mirrors the boss's animation graph onto the boss component: each callback compares the state's
 * name and writes fields on the body. Entry sets the status, from the table or from the branches
 * below it, along with any flags and triggers the state needs. Exit never writes the status; it
 * sets a delay, a position or a flag and, after breaks and hits, calls Continue. Exit uses the
 * reference that an entry cached. Names are matched exactly, so a state renamed in the graph no
 * longer matches here.
 */
#include "game/combat/RovadControllerBossFightAnimatorBehaviour.h"

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/RovadBossFightDecision.h"
#include "game/combat/RovadControllerBossFight.h"

namespace game {
namespace {

using Status = RovadControllerBossFight::Status;

// The views point at string literals, which live as long as the program, so the table owns no
// text.
struct Entry {
    std::string_view state;
    Status status;
};

// The states whose entry sets his status and nothing else.
constexpr Entry kPlainEntries[] = {
    {"Walk", Status::walk},
    {"Walk_Guard", Status::walk_guard},
    {"UnDissolve", Status::teleport_undissolve},
    {"Sit_Idle", Status::crouch_idle},
    {"Ceiling_Walk", Status::ceiling_walk},
    {"Ceiling_Grab_1", Status::ceiling_grabbing},
    {"Ceiling_Grab_Idle", Status::ceiling_grab_idle},
    {"Ceiling_Grab_Break", Status::ceiling_grab_break},
    {"Ceiling_Fall", Status::ceiling_fall},
    {"Ceiling_Fatal", Status::ceiling_fatal},
    {"Stun_Idle", Status::stun_idle},
    {"Hit_Body", Status::take_damage_body},
    {"Hit_Body_2", Status::take_damage_body},
    {"Hit_Head", Status::take_damage_head},
};

}  // namespace

void RovadControllerBossFightAnimatorBehaviour::OnStateEnter(engine::Animator& animator,
                                                             const engine::AnimatorStateInfo& stateInfo, int) {
    // The lookup is repeated at each entry until a body is found; OnStateExit does no lookup of
    // its own.
    if (!rovad) rovad = animator.gameObject().GetComponent<RovadControllerBossFight>();
    RovadControllerBossFight* r = rovad.get();
    if (!r) return;
    const std::string_view state = stateInfo.name;
    // The table is searched first and a match returns at once, so a name listed there never
    // reaches the branches below. A state that needs more than a status belongs in a branch and
    // must be left out of the table.
    for (const Entry& e : kPlainEntries) {
        if (state == e.state) {
            r->rovadStatus = e.status;
            return;
        }
    }
    if (state == "Idle") {
        // Idle is the way back to normal: it undoes the kinematic mode set by a grab or a
        // dissolve, and the ceiling flag set by Go_To_Ceiling.
        r->rovadStatus = Status::idle;
        r->SetKinematic(false);
        r->ceiling = false;
    } else if (state == "Disappear" || state == "Dissolve") {
        r->rovadStatus = Status::teleport_dissolve;
        // Both teleport triggers are cleared whichever one led here, so a request still pending
        // does not carry over.
        animator.ResetTrigger("tp");
        animator.ResetTrigger("tp_ceiling");
        r->SetKinematic(true);
    } else if (state == "Sit_Kill") {
        r->rovadStatus = Status::crouch_fatal_hit;
        r->continueDelay = 1;
    } else if (state == "Grab_Idle") {
        r->rovadStatus = Status::grab;
        r->SetKinematic(true);
    } else if (state == "Grab_Break") {
        r->rovadStatus = Status::grab_break;
        r->continueDelay = 1;
    } else if (state == "Ceiling_Idle") {
        r->rovadStatus = Status::ceiling_idle;
        // Both halves of the guarded walk are switched off together: the parameter name kept on
        // the body and the bool in the animator.
        r->walkParameter = "Walk";
        animator.SetBool("Walk_Guard", false);
    } else if (state == "Stun") {
        // Shares its status with Stun_Idle but stays out of the table because it must also clear a
        // leftover "unstun".
        r->rovadStatus = Status::stun_idle;
        animator.ResetTrigger("unstun");
    } else if (state == "Sit_Up_To_Down") {
        // This state and Go_To_Ceiling leave rovadStatus as the previous state set it.
        animator.ResetTrigger("stop");
        animator.ResetTrigger("sit");
    } else if (state == "Go_To_Ceiling") {
        r->ceiling = true;
        animator.ResetTrigger("stop");
    }
}

void RovadControllerBossFightAnimatorBehaviour::OnStateExit(engine::Animator&,
                                                            const engine::AnimatorStateInfo& stateInfo, int) {
    RovadControllerBossFight* r = rovad.get();
    if (!r) return;
    const std::string_view state = stateInfo.name;
    if (state == "Grab_Break") {
        // The delay is written before Continue, here and in the branches below, so the call runs
        // with this state's value in place.
        r->continueDelay = 1;
        engine::Vector3 p = r->transform().position();
        // One unit along x, against the sign of the scale: from x = 4 he goes to 5 with scale -1
        // and to 3 with scale 1.
        p.x += r->transform().localScale().x < 0 ? 1.0f : -1.0f;
        r->transform().SetPosition(p);
        r->Continue(false);
    } else if (state == "Ceiling_Grab_Break") {
        r->continueDelay = 2;
        r->Continue(false);
    } else if (state == "Hit_Body" || state == "Hit_Body_2" || state == "Hit_Head") {
        r->continueDelay = 0.5f;
        r->Continue(true);
    } else if (state == "UnDissolve") {
        r->tpDone = true;
    } else if (state == "Ceiling_Fatal") {
        // The resume comes from the strike's animation event.
        r->continueDelay = 1;
    } else if (state == "Go_To_Ceiling") {
        RovadBossFightDecision* d = r->Decisions();
        engine::Vector3 p = r->transform().position();
        // The condition groups as (d && d->isRovadTopFloor), so with no decision component he
        // takes the bottom ceiling's height. Only y changes.
        p.y = d && d->isRovadTopFloor ? r->topCeilingY : r->bottomCeilingY;
        r->transform().SetPosition(p);
    }
}

void RovadControllerBossFightAnimatorBehaviour::Describe(
    engine::TypeBuilder<RovadControllerBossFightAnimatorBehaviour>& t) {
    t.Base<engine::StateHook>();
    t.Field("rovad", &RovadControllerBossFightAnimatorBehaviour::rovad);
}

}  // namespace game
