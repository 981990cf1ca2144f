#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

class InteractionController;
class SequentialEventBuilder;

// The hero reaches the crying Ridu: the red gem cutscene. The gem is shown
// but out of reach until the cutscene has ended; then the elevators return.
class ZedidRiduRedGemPostAction : public PostInteractionEventBase {
public:
    engine::Ref<SequentialEventBuilder> cutscene;
    engine::Ref<InteractionController> redGemPickUp;
    // Kept for authored data; nothing reads it.
    engine::Ref<engine::AudioSource> horrorMusicBasement;
    engine::Ref<engine::AudioSource> riduCrying;
    std::vector<engine::Ref<InteractionController>> elevators;

    void OnCreated() override;
    void DoAction() override;

    static void Describe(engine::TypeBuilder<ZedidRiduRedGemPostAction>& t);

private:
    engine::Routine RedGemCutscene();
    void SetGemReachable(bool reachable);
};

}  // namespace game
