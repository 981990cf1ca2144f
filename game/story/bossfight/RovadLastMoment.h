#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/OnceWarnings.h"

namespace engine {
class Animator;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class DirozRovadCrossbow;
class InteractionController;
class PlayerController;
class RovadBossFightDecision;
class RovadControllerBossFight;

// The end of the boss fight once Rovad's health is spent: Diroz's last
// shot, then Rovad left standing dazed with the punch interaction moved
// onto him.
class RovadLastMoment : public engine::Component {
public:
    // The last shot needs no input, so it ends within seconds; the bound
    // only keeps a broken cutscene from holding the end for good.
    static constexpr float kCrossbowWaitSeconds = 60;

    // ---- Authored, in the authored order ----

    // Rovad's dazed graph state.
    std::string rovadLastMomentIdle;
    engine::Ref<engine::Animator> rovadAnim;
    engine::Ref<PlayerController> playerController;
    engine::Ref<RovadControllerBossFight> rovadController;
    engine::Ref<RovadBossFightDecision> rovadDecision;
    // The punch interaction, authored hidden.
    engine::Ref<InteractionController> punchInteraction;
    engine::Ref<DirozRovadCrossbow> crossbow;

    // Called by the fight's last stage.
    void OnLastMoment();

    static void Describe(engine::TypeBuilder<RovadLastMoment>& t);

private:
    engine::Routine LastMoment();

    OnceWarnings warnings_;
};

}  // namespace game
