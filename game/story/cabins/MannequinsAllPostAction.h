#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

class InteractionController;

// Every mannequin at once, between two blinks, close up; then back to the
// moved mannequins, and the doors out show.
class MannequinsAllPostAction : public PostInteractionEventBase {
public:
    std::vector<engine::Ref<engine::GameObject>> secondMannequins;
    std::vector<engine::Ref<engine::GameObject>> firstMannequins;
    std::vector<engine::Ref<engine::GameObject>> allManequins;
    int conditionStepIndex = 0;
    engine::Ref<engine::AudioSource> mannequinHorror;
    std::vector<engine::Ref<InteractionController>> loadLevels;

    void DoAction() override;

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<MannequinsAllPostAction>& t);

private:
    engine::Routine CutScene();

    bool playing_ = false;
};

}  // namespace game
