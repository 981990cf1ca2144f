/*
 * Carries out a lost grab in a single call: the boss's animator gets its kill trigger, then one
 * victim is handled, the hero if there is one and the companion otherwise. Links left empty are
 * filled by a search at creation, and a link is tested again when it is used, so a missing actor
 * or animator skips only its own part.
 */
#include "game/combat/FatalityPostAction.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/RovadControllerBossFight.h"
#include "game/player/PlayAsNPCController.h"
#include "game/player/PlayerController.h"
#include "game/player/ZedidDeathController.h"

namespace game {
namespace {

// The hero's death of a lost grab: no clip of its own, its length and the hurt's delay, seconds.
constexpr float kDeathSeconds = 2.5f;
constexpr float kHurtDelaySeconds = 0.8f;

}  // namespace

void FatalityPostAction::OnCreated() {
    PostInteractionEventBase::OnCreated();
    if (!rovad) rovad = engine::FindFirst<RovadControllerBossFight>();
    if (!player) player = engine::FindFirst<PlayerController>();
    if (!npc) npc = engine::FindFirst<PlayAsNPCController>();
}

void FatalityPostAction::DoAction() {
    if (RovadControllerBossFight* r = rovad.get())
        if (engine::Animator* a = r->Graph()) a->SetTrigger("grab_kill");
    if (PlayerController* hero = player.get()) {
        if (engine::Animator* a = hero->anim.get()) a->SetBool("Fatality", true);
        // The flag above only reaches the animator; the death itself belongs to the controller on
        // the hero's own object, and without one the call ends with a warning.
        if (auto* death = hero->gameObject().GetComponent<ZedidDeathController>()) death->Die("", kDeathSeconds, kHurtDelaySeconds);
        else engine::Log::Warning(gameObject().name, ": the hero has no death controller");
    } else if (PlayAsNPCController* companion = npc.get()) {
        if (engine::Animator* a = companion->anim.get()) a->SetBool("Fatality", true);
    }
    engine::Log::Debug("death");
}

void FatalityPostAction::Describe(engine::TypeBuilder<FatalityPostAction>& t) {
    using F = FatalityPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("rovad", &F::rovad);
    t.Field("player", &F::player);
    t.Field("npc", &F::npc);
}

}  // namespace game
