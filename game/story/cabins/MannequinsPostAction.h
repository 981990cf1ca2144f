#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

class InteractionController;

// The radio and the mannequins that move while the hero is away: one
// instance at the first trigger (the radio starts, the second trigger
// opens), one at the second (`isSecond`: the mannequins have moved, the
// doors show). Both hide once the all-mannequins moment (`allStepIndex`)
// is over.
class MannequinsPostAction : public PostInteractionEventBase {
public:
    int allStepIndex = 0;
    bool isSecond = false;
    std::vector<engine::Ref<engine::GameObject>> firstMannequins;
    std::vector<engine::Ref<engine::GameObject>> secondMannequins;
    engine::Ref<InteractionController> secondTrigger;
    engine::Ref<InteractionController> firstTrigger;
    // The doors out, shown once the mannequins have moved.
    std::vector<engine::Ref<InteractionController>> loadLevels;
    // The second instance's step flag as read when created, set when it has played.
    bool isActivated2 = false;
    engine::Ref<engine::AudioSource> radioPiano;
    engine::Ref<engine::AudioSource> horrorSfx;

    void DoAction() override;
    // The second instance's finished look.
    void DoAction2();

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<MannequinsPostAction>& t);

private:
    void FirstTrigger();
    void SecondTrigger();
    // The second trigger's zone collider on or off.
    void OpenSecondTrigger(bool open);
};

}  // namespace game
