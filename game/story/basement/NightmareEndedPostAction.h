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

// The basement corridor after the nightmare: until the hero has reached
// Ridu, he crouches there crying by the red gem and the elevators are gone.
// Its flag is set where the nightmare ends; it has no moment of its own.
class NightmareEndedPostAction : public PostInteractionEventBase {
public:
    engine::Ref<engine::GameObject> ridu;
    // The flag of the moment at Ridu (the red gem's): once set, he is gone.
    int riduTriggerStepIndex = 0;
    engine::Ref<InteractionController> riduTrigger;
    engine::Ref<InteractionController> redGemItemPickUp;
    // The nightmare's hold on the chess room's doors, let go here.
    int nightareStepIndexForChessRoomLoadLevels = 0;
    engine::Ref<engine::AudioSource> horrorMusicBasement;
    engine::Ref<engine::AudioSource> riduCrying;
    std::vector<engine::Ref<InteractionController>> elevators;

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<NightmareEndedPostAction>& t);

private:
    engine::Routine StartSounds();
};

}  // namespace game
