#pragma once

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class GrabAndTossCutsceneController;
class InteractionController;
class PlayerController;

// The third jump across the arena's gap: the hero crouches to jump, a fade,
// and he stands at the gap with Rovad just behind him; Rovad shows and the
// grab and toss begins.
class ZedidJumpGrabTossCutscene : public PostInteractionEventBase {
public:
    // Where the grab happens: the hero, and Rovad 0.97 units to his right.
    static constexpr float kHeroX = -40;
    static constexpr float kRovadX = -39.03f;

    engine::Ref<engine::GameObject> _3rdJump;
    engine::Ref<InteractionController> _3rdJump2;
    engine::Ref<GrabAndTossCutsceneController> cutscene;
    engine::Ref<PlayerController> playerController;
    // The cutscene Rovad.
    engine::Ref<engine::GameObject> rovad;

    void OnCreated() override;
    // Runs once; later calls are ignored.
    void DoAction() override;

    static void Describe(engine::TypeBuilder<ZedidJumpGrabTossCutscene>& t);

private:
    engine::Routine PreCutscene();

    bool started_ = false;
};

}  // namespace game
