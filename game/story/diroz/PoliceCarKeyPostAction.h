#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class DialogueInteractionController;

// The car keys used on the police car end Diroz's chapter: a fade, the
// car's animated cutscene (whose animation events open its talk and finish
// it), then the next chapter's checkpoint with an empty inventory and a
// fresh HUD to come.
class PoliceCarKeyPostAction : public PostInteractionEventBase {
public:
    // The flag the story reads for Diroz riding on with the hero.
    static constexpr int kRidesOnFlag = 24;
    static constexpr int kNextRespawnPoint = 2;

    // The animated cutscene; its animator's bool "Part3" plays its last part.
    engine::Ref<engine::GameObject> cutsceneAnim;
    engine::Ref<engine::GameObject> policeCar;
    engine::Ref<DialogueInteractionController> cutsceneDialogue;
    std::string nextSceneName;
    // Authored, never set.
    bool part2Started = false;

    void DoAction() override;
    // Animation events of the cutscene.
    void OpenDialogue();
    void FinishCutscene();

    static void Describe(engine::TypeBuilder<PoliceCarKeyPostAction>& t);

private:
    engine::Routine IntoTheCar();
    engine::Routine Talk();
    engine::Routine Finish();
    bool started_ = false;
    bool finishing_ = false;
};

}  // namespace game
