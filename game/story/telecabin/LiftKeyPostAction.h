#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class AudioSource;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class CameraController;
class NPCFollowController;
class PlayerController;

// The lift to the telecabin platform: once Diroz has stepped on beside the
// hero it climbs to just short of height 10, then the scene fades into
// the one above. It does not save: the next door or checkpoint does.
class LiftKeyPostAction : public PostInteractionEventBase {
public:
    // The height the lift climbs towards, and how near it stops.
    static constexpr float kTopHeight = 10;
    static constexpr float kStopShort = 1;
    // The whole climb from where the lift stands to kTopHeight would take this long.
    static constexpr float kClimbSeconds = 7;

    engine::Ref<engine::Transform> lift;
    engine::Ref<PlayerController> zedid;
    std::string nextSceneName;
    engine::Ref<engine::AudioSource> sfx;
    // Found when created.
    engine::Ref<CameraController> cam;
    // Found when it runs.
    engine::Ref<NPCFollowController> diroz;

    void OnCreated() override;
    void DoAction() override;

    static void Describe(engine::TypeBuilder<LiftKeyPostAction>& t);

private:
    engine::Routine LiftCutScene();
};

}  // namespace game
