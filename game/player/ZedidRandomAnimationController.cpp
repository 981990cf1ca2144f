/*
 * Plays the hero's idle clips in turn once enough counted idle time has built up. OnFrame does the
 * counting and playing, held back by the modal state, a threat or the lack of isIdle. Listen keeps
 * the two canvas subscriptions in step with the enabled switch, and their handlers do no more than
 * flip canContinue for OnFrame to read.
 */
#include "game/player/ZedidRandomAnimationController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/player/PlayerController.h"

namespace game {

void ZedidRandomAnimationController::OnCreated() {
    anim = gameObject().GetComponent<engine::Animator>();
    Listen(true);
}

// Listening follows the enabled switch, so a controller switched off and on
// again still hears the modal state come and go.
void ZedidRandomAnimationController::OnEnable() { Listen(true); }
void ZedidRandomAnimationController::OnDisable() { Listen(false); }

// The listening_ check lets OnCreated and OnEnable both ask for the subscriptions without a
// handler being added twice.
void ZedidRandomAnimationController::Listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    using Z = ZedidRandomAnimationController;
    if (on) {
        GameEventManager::IsOnCanvasEvent().Subscribe(this, &Z::Pause);
        GameEventManager::IsOffCanvasEvent().Subscribe(this, &Z::Resume);
    } else {
        GameEventManager::IsOnCanvasEvent().Unsubscribe(this, &Z::Pause);
        GameEventManager::IsOffCanvasEvent().Unsubscribe(this, &Z::Resume);
    }
}

void ZedidRandomAnimationController::OnFrame() {
    const auto* hero = gameObject().GetComponent<PlayerController>();
    if (!hero || !hero->enabled()) return;
    // These pauses keep the timer as it stands, whereas leaving the idle state just below sets it
    // back to 0.
    if (GameData::GetInstance()->isOnCanvas || !canContinue || hero->isThreatened) return;
    if (!isIdle) {
        timer = 0;
        return;
    }
    // The draw gates the play as well as the counting. At a chance of 0.45, an idleTime of 5 takes
    // about 11 seconds of real time.
    if (engine::Random::value() > chance) return;
    if (timer < idleTime) {
        timer += engine::Time::deltaTime();
        return;
    }
    if (!clips.empty()) {
        // Brings a negative counter, or one beyond a shortened list, back to 0 before it is used
        // as an index.
        if (animStateCounter < 0 || animStateCounter >= static_cast<int>(clips.size())) animStateCounter = 0;
        if (engine::Animator* animator = anim.get()) animator->Play(clips[static_cast<std::size_t>(animStateCounter)]);
        animStateCounter = (animStateCounter + 1) % static_cast<int>(clips.size());
    }
    timer = 0;
}

void ZedidRandomAnimationController::Describe(engine::TypeBuilder<ZedidRandomAnimationController>& t) {
    t.Base<engine::Component>();
    using Z = ZedidRandomAnimationController;
    t.Field("clips", &Z::clips);
    t.Field("idleTime", &Z::idleTime);
    t.Field("isIdle", &Z::isIdle);
    t.Field("chance", &Z::chance);
    t.Field("canContinue", &Z::canContinue);
    t.Field("timer", &Z::timer);
    t.Field("anim", &Z::anim);
    t.Field("animStateCounter", &Z::animStateCounter);
    t.Method("SetIsIdle", &Z::SetIsIdle);
}

}  // namespace game
