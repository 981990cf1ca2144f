/*
 * State names are compared exactly, and an unknown name returns false with no bool or status
 * touched, so the calling hook can treat the state as its own.
 */
#include "game/player/NPCMovementStates.h"

#include "engine/anim/Animator.h"
#include "game/player/PlayAsNPCController.h"

namespace game {

bool NPCMovementStates::Enter(engine::Animator& animator, std::string_view state, PlayAsNPCController* npc) {
    // Needs no initial value: each branch below assigns it or returns.
    NPCStatus status;
    if (state == "Idle") {
        animator.SetBool("Walk", false);
        animator.SetBool("Run", false);
        animator.SetBool("Idle", true);
        status = NPCStatus::idle;
    } else if (state == "Walk") {
        // "Run" is not lowered here; Exit does that when the run state is left.
        animator.SetBool("Idle", false);
        animator.SetBool("Walk", true);
        status = NPCStatus::walk;
    } else if (state == "Run") {
        animator.SetBool("Run", true);
        status = NPCStatus::run;
    } else if (state == "NoEnergy") {
        animator.SetBool("Idle", false);
        animator.SetBool("Walk", false);
        animator.SetBool("Run", false);
        status = NPCStatus::noEnergy;
    } else {
        return false;
    }
    if (npc) npc->status = status;
    return true;
}

// "Walk" is answered with false and its bool stays up; entering "Idle" or "NoEnergy" lowers it.
bool NPCMovementStates::Exit(engine::Animator& animator, std::string_view state) {
    if (state == "Idle") animator.SetBool("Idle", false);
    else if (state == "Run") animator.SetBool("Run", false);
    else if (state == "NoEnergy") animator.SetBool("NoEnergy", false);
    else return false;
    return true;
}

}  // namespace game
