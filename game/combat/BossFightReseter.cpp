/*
 * Starts a frame-by-frame routine that counts the time in which the fight is not held, and on
 * reaching the limit resumes the body and resets the decision component's flags. Both components
 * must sit on this object, or the routine is not started.
 */
#include "game/combat/BossFightReseter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/task/Routine.h"
#include "game/combat/RovadBossFightDecision.h"
#include "game/combat/RovadControllerBossFight.h"
#include "game/player/ZedidDeathController.h"

namespace game {
namespace {


}  // namespace

void BossFightReseter::OnCreated() {
    fightDecision = gameObject().GetComponent<RovadBossFightDecision>();
    bossFight = gameObject().GetComponent<RovadControllerBossFight>();
    if (!fightDecision || !bossFight) {
        warnings_.Warn("fight", "BossFightReseter on ", gameObject().name,
                       ": needs RovadBossFightDecision and RovadControllerBossFight on its object");
        return;
    }
    StartRoutine(Watch());
}

// A missing body counts as held, which lets Watch use bossFight without a test of its own. A hero
// without a death controller does not hold the fight.
bool BossFightReseter::Held() {
    RovadControllerBossFight* rovad = bossFight.get();
    if (!rovad || rovad->isOnEvent || rovad->isDead) return true;
    engine::Transform* hero = rovad->target.get();
    const ZedidDeathController* death = hero ? hero->gameObject().GetComponent<ZedidDeathController>() : nullptr;
    return death && death->deathStarted;
}

// Runs for the whole fight: it is the fight's own keep-alive.
engine::Routine BossFightReseter::Watch() {
    for (;;) {
        RovadBossFightDecision* d = fightDecision.get();
        if (!d) co_return;
        // Held time is not counted but does not clear the timer either: 6 seconds gathered before
        // a stage scene are still there after it.
        if (!Held()) {
            if (timer >= resetTime) {
                bossFight->Continue(false);
                d->hold = false;
                // Raising `next` lets a decision machine that is waiting on `check` move on.
                if (!d->next) d->next = true;
                timer = 0;
            }
            timer += engine::Time::deltaTime();
        }
        co_await engine::NextFrame();
    }
}

void BossFightReseter::Describe(engine::TypeBuilder<BossFightReseter>& t) {
    using W = BossFightReseter;
    t.Base<engine::Component>();
    t.Field("resetTime", &W::resetTime);
    t.Field("fightDecision", &W::fightDecision);
    t.Field("bossFight", &W::bossFight);
    t.Field("timer", &W::timer);
}

}  // namespace game
