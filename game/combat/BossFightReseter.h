#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/OnceWarnings.h"

namespace engine {
class Routine;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class RovadBossFightDecision;
class RovadControllerBossFight;

// The boss fight's watchdog: every `resetTime` seconds it resumes Rovad and
// unfreezes the decisions, so that a step whose ending was lost cannot stall
// the fight. It keeps still while a stage scene or the story holds Rovad,
// after the fight has ended, and once the hero's death has begun.
class BossFightReseter : public engine::Component {
public:
    float resetTime = 10;
    // The decision component and the body on this object, taken when created.
    engine::Ref<RovadBossFightDecision> fightDecision;
    engine::Ref<RovadControllerBossFight> bossFight;
    float timer = 0;

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<BossFightReseter>& t);

private:
    engine::Routine Watch();
    // True while nothing may be restarted.
    bool Held();

    OnceWarnings warnings_;
};

}  // namespace game
